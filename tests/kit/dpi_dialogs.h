// The dialogs of the DPI tests, opened the same way in the test and in the
// reference process: a real dialog with its rule table and contents, either
// on the dialog frame or as a plain dialog with AttachRateLayout.
#ifndef TENSILO_TESTS_SUPPORT_DPI_DIALOGS_H
#define TENSILO_TESTS_SUPPORT_DPI_DIALOGS_H

// A small dialog of the usual controls, in dpi_change_test.rc: list boxes
// with and without integral height, edits, a drop-down list, a group box
// with a check box and radio buttons, push buttons.
#define IDD_DPI_MIX             330
#define IDC_DM_LABEL            3301
#define IDC_DM_NAME             3302
#define IDC_DM_KIND             3303
#define IDC_DM_LIST             3304
#define IDC_DM_FREE_LIST        3305
#define IDC_DM_GROUP            3306
#define IDC_DM_CHECK            3307
#define IDC_DM_RADIO1           3308
#define IDC_DM_RADIO2           3309
#define IDC_DM_NOTES            3310
#define IDC_DM_APPLY            3311
#define IDD_DPI_CLASSIC         331

#ifndef RC_INVOKED

#include <windows.h>

#include <string>

#include "kit/real_dialogs.h"

extern const RealDialog kDpiMixDialog;

class CRateLayout;
class CRateLayoutDlg;

const RealDialog* RealDialogByTemplate(UINT nTemplate);

// How a dialog gets its engine: the frame, AttachRateLayout with the
// template, or AttachRateLayout(hDlg) alone (the quick start's form).
enum DialogHost { HOST_FRAME, HOST_PLAIN, HOST_PLAIN_WITHOUT_TEMPLATE };

class OpenedDialog {
public:
    // bFrame: a CRateLayoutDlg keeping its placement under section and entry
    // (none when null); else a plain dialog keeping it with
    // RestoreDialogPlacement / SaveDialogPlacement in the same registry key
    // (the application's profile section) under the same value name. Shown,
    // and painted.
    OpenedDialog(const RealDialog& dialog, bool bFrame, const char* pszSection = NULL,
                 const char* pszEntry = NULL);
    OpenedDialog(const RealDialog& dialog, DialogHost host);
    ~OpenedDialog();        // destroys the window: the frame saves its placement
    OpenedDialog(const OpenedDialog&) = delete;
    OpenedDialog& operator=(const OpenedDialog&) = delete;

    HWND Handle() const { return m_hDlg; }
    CRateLayout* Layout() const { return m_pLayout; }
    CRateLayoutDlg* Frame() const { return m_pFrame; }
    // Gives the window the size that has that client size; true when the
    // client area has it afterwards.
    bool SetClientSize(SIZE client);
    void Close();

    // What a plain dialog's procedure needs: it restores its placement in
    // WM_INITDIALOG and saves it in WM_DESTROY.
    struct PlainStart {
        const RealDialog* pDialog;
        std::wstring key;       // empty: no placement
        std::wstring value;
    };

private:
    void Open(const RealDialog& dialog, DialogHost host, const char* pszSection,
              const char* pszEntry);

    HWND m_hDlg;
    CRateLayout* m_pLayout;
    CRateLayoutDlg* m_pFrame;
    PlainStart m_plain;
};

// Dispatches every queued message, twice with a pause between, so that the
// timers a resize starts have run.
void PumpUntilIdle();

#endif

#endif
