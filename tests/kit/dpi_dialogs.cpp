/*
 * Opens a test dialog by one of three hosts, fills it with the same contents and applies its rule
 * table, so that the hosts differ only in how the layout gets attached. OpenedDialog::Open picks
 * the host; the filling and the rules run inside WM_INITDIALOG, before the window is shown and its
 * messages are pumped. A plain dialog reaches its start data through a pointer to the
 * OpenedDialog's own m_plain, which therefore has to live as long as the window.
 */
#include "kit/dpi_dialogs.h"

#include <commctrl.h>
#include <string.h>

#include "dialog/plain_dialog_layout.h"
#include "dialog/plain_dialog_placement.h"
#include "dialog/rate_layout_dlg.h"

namespace {

const RealDialogRule kDpiMixRules[] = {
    { IDC_DM_NAME, IDC_DM_KIND, 0, 1, 0, 0 },
    { IDC_DM_LIST, IDC_DM_LIST, 0, 0.5, 0, 1 },
    { IDC_DM_FREE_LIST, IDC_DM_FREE_LIST, 0.5, 1, 0, 1 },
    { IDC_DM_GROUP, IDC_DM_GROUP, 0, 1, 1, 1 },
    { IDC_DM_CHECK, IDC_DM_RADIO2, 0.333, 0.333, 1, 1 },
    { IDC_DM_NOTES, IDC_DM_NOTES, 0, 1, 1, 1 },
    { IDC_DM_APPLY, IDCANCEL, 1, 1, 1, 1 },
};

void FillLists(HWND hDlg)
{
    static const char* const kItems[] = { "Alpha", "Beta", "Gamma", "Delta", "Epsilon" };
    for (int nID : { IDC_DM_LIST, IDC_DM_FREE_LIST, IDC_DM_KIND }) {
        HWND hCtrl = GetDlgItem(hDlg, nID);
        // List boxes and combo boxes use different message numbers for adding a string.
        const UINT add = nID == IDC_DM_KIND ? CB_ADDSTRING : LB_ADDSTRING;
        for (const char* pszItem : kItems)
            SendMessageA(hCtrl, add, 0, reinterpret_cast<LPARAM>(pszItem));
    }
}

// The frame host: applies the rule table to the inherited m_layout and makes that layout reachable
// from outside. It keeps a reference to the RealDialog, which must still exist when OnInitDialog
// runs.
class RuleTableDialog : public CRateLayoutDlg {
public:
    RuleTableDialog(const RealDialog& dialog, const char* pszSection, const char* pszEntry)
        : CRateLayoutDlg(pszSection, pszEntry), m_dialog(dialog) {}
    CRateLayout& Layout() { return m_layout; }

protected:
    BOOL OnInitDialog() override
    {
        CRateLayoutDlg::OnInitDialog();
        FillRealDialog(m_hWnd);
        FillLists(m_hWnd);
        ApplyRuleTable(m_layout, m_dialog);
        return TRUE;
    }

private:
    const RealDialog& m_dialog;
};

INT_PTR CALLBACK PlainProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        // DWLP_USER is zero until WM_INITDIALOG has stored the pointer, so a window destroyed
        // earlier saves nothing.
        const OpenedDialog::PlainStart* pStart = reinterpret_cast<const OpenedDialog::PlainStart*>(
            GetWindowLongPtrA(hDlg, DWLP_USER));
        if (pStart && !pStart->key.empty())
            SaveDialogPlacement(hDlg, pStart->key.c_str(), pStart->value.c_str());
        return FALSE;
    }
    if (message != WM_INITDIALOG)
        return FALSE;
    const OpenedDialog::PlainStart* pStart =
        reinterpret_cast<const OpenedDialog::PlainStart*>(lParam);
    // The creation parameter arrives only with WM_INITDIALOG; it is stored here because WM_DESTROY
    // needs it again.
    SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
    FillRealDialog(hDlg);
    FillLists(hDlg);
    if (CRateLayout* pLayout = AttachRateLayout(hDlg, GetModuleHandleA(NULL),
                                                MAKEINTRESOURCEA(pStart->pDialog->nTemplate)))
        ApplyRuleTable(*pLayout, *pStart->pDialog);
    // Restoring comes after the rules, so a restored size meets a layout that already has them.
    if (!pStart->key.empty())
        RestoreDialogPlacement(hDlg, pStart->key.c_str(), pStart->value.c_str());
    return TRUE;
}

// Keeps no placement: the constructor that can choose this host passes no section or entry, so the
// key stays empty.
INT_PTR CALLBACK WithoutTemplateProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    const OpenedDialog::PlainStart* pStart =
        reinterpret_cast<const OpenedDialog::PlainStart*>(lParam);
    FillRealDialog(hDlg);
    FillLists(hDlg);
    if (CRateLayout* pLayout = AttachRateLayout(hDlg))
        ApplyRuleTable(*pLayout, *pStart->pDialog);
    return TRUE;
}

// The key of a profile section, where the frame keeps its values.
std::wstring SectionKey(const char* pszSection)
{
    const CWinApp* pApp = AfxGetApp();
    // The empty result tells PlainProc to neither restore nor save.
    if (!pApp || !pApp->m_pszRegistryKey || !pApp->m_pszProfileName)
        return std::wstring();
    const std::string path = std::string("Software\\") + pApp->m_pszRegistryKey + "\\"
                           + pApp->m_pszProfileName + "\\" + pszSection;
    // Widens char by char, which suits plain ASCII names. Registry key K, profile name P and
    // section S give Software\K\P\S, the path MFC's profile functions use.
    return std::wstring(path.begin(), path.end());
}

}  // namespace

const RealDialog kDpiMixDialog = {
    "DpiMix", IDD_DPI_MIX, kDpiMixRules, sizeof kDpiMixRules / sizeof kDpiMixRules[0] };

// Returns null for a template number that is not in the list; a new dialog has to be added here to
// be found.
const RealDialog* RealDialogByTemplate(UINT nTemplate)
{
    const RealDialog* dialogs[] = { &kAllControlsDialog, &kFindReplaceDialog, &kPageSetupDialog,
                                    &kDpiMixDialog };
    for (const RealDialog* pDialog : dialogs)
        if (pDialog->nTemplate == nTemplate)
            return pDialog;
    return NULL;
}

OpenedDialog::OpenedDialog(const RealDialog& dialog, bool bFrame, const char* pszSection,
                           const char* pszEntry)
    : m_hDlg(NULL), m_pLayout(NULL), m_pFrame(NULL), m_plain()
{
    Open(dialog, bFrame ? HOST_FRAME : HOST_PLAIN, pszSection, pszEntry);
}

OpenedDialog::OpenedDialog(const RealDialog& dialog, DialogHost host)
    : m_hDlg(NULL), m_pLayout(NULL), m_pFrame(NULL), m_plain()
{
    Open(dialog, host, NULL, NULL);
}

void OpenedDialog::Open(const RealDialog& dialog, DialogHost host, const char* pszSection,
                        const char* pszEntry)
{
    // A dialog template that names an unregistered window class can't be created, so the common
    // control classes are registered first.
    INITCOMMONCONTROLSEX classes = { sizeof(classes), ICC_WIN95_CLASSES | ICC_DATE_CLASSES };
    InitCommonControlsEx(&classes);
    if (host == HOST_FRAME) {
        RuleTableDialog* pFrame = new RuleTableDialog(dialog, pszSection, pszEntry);
        // Stored before Create, so that the destructor deletes the frame even when no window comes
        // of it.
        m_pFrame = pFrame;
        if (pFrame->Create(dialog.nTemplate)) {
            m_hDlg = pFrame->m_hWnd;
            m_pLayout = &pFrame->Layout();
        }
    } else {
        // Filled in before the window is created, because WM_INITDIALOG is sent from inside
        // CreateDialogParamA.
        m_plain.pDialog = &dialog;
        if (pszSection && pszEntry) {
            m_plain.key = SectionKey(pszSection);
            m_plain.value.assign(pszEntry, pszEntry + strlen(pszEntry));
        }
        m_hDlg = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(dialog.nTemplate),
                                    NULL, host == HOST_PLAIN ? PlainProc : WithoutTemplateProc,
                                    reinterpret_cast<LPARAM>(&m_plain));
        m_pLayout = m_hDlg ? AttachRateLayout(m_hDlg) : NULL;
    }
    if (m_hDlg) {
        ShowWindow(m_hDlg, SW_SHOWNORMAL);
        UpdateWindow(m_hDlg);
        PumpUntilIdle();
    }
}

OpenedDialog::~OpenedDialog()
{
    // The window goes first, while the frame object that handles its last messages still exists.
    Close();
    delete m_pFrame;
}

void OpenedDialog::Close()
{
    // The dialog may have been destroyed by other means already, and Close may be called twice:
    // the destructor calls it again.
    if (m_hDlg && IsWindow(m_hDlg))
        DestroyWindow(m_hDlg);
    m_hDlg = NULL;
    // The frame object stays until the destructor, so Frame() is still non-null after Close.
    m_pLayout = NULL;
}

bool OpenedDialog::SetClientSize(SIZE client)
{
    RECT rcWindow, rcClient;
    if (!GetWindowRect(m_hDlg, &rcWindow) || !GetClientRect(m_hDlg, &rcClient))
        return false;
    // Adds the present border and caption to the wanted client size. A window of 316 by 339 with a
    // client area of 300 by 300 has 16 and 39 extra, so a client size of 400 by 200 needs a window
    // of 416 by 239.
    const int cx = client.cx + (rcWindow.right - rcWindow.left) - rcClient.right;
    const int cy = client.cy + (rcWindow.bottom - rcWindow.top) - rcClient.bottom;
    SetWindowPos(m_hDlg, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpUntilIdle();
    GetClientRect(m_hDlg, &rcClient);
    return rcClient.right == client.cx && rcClient.bottom == client.cy;
}

void PumpUntilIdle()
{
    // A timer that expires during the first pause is dispatched in the second round.
    for (int nRound = 0; nRound < 2; ++nRound) {
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(30);
    }
}
