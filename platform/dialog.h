// CDialog: modal and modeless dialogs from templates, and data exchange.
#ifndef TENSILO_PLATFORM_DIALOG_H
#define TENSILO_PLATFORM_DIALOG_H

#include "platform/wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;    // TRUE: controls to members
    CWnd* m_pDlgWnd;
};

// A check box and an int: 0 unchecked, 1 checked, 2 indeterminate. On the
// way to the control any other non-zero value shows as checked.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~CDialog();

    // Runs the dialog in a modal loop of its own; the owner (the parent, else
    // the application's main window) is disabled meanwhile. Returns the
    // EndDialog result, or -1 when the dialog could not be created.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless; with no parent the application's main
    // window becomes its owner.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    BOOL CreateIndirect(LPCDLGTEMPLATE pTemplate, CWnd* pParentWnd = NULL);
    // Modal run of an in-memory template.
    BOOL InitModalIndirect(LPCDLGTEMPLATE pTemplate, CWnd* pParentWnd = NULL);

    virtual BOOL OnInitDialog();
    // Ends a modal dialog; hides a modeless one.
    void EndDialog(int nResult);
    BOOL IsModal() const { return m_bModal; }

protected:
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_nIDTemplate;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
    HWND CreateFromTemplate(HWND hOwner);
    HWND OwnerFor(const CWnd* pParentWnd) const;
    void RunModalLoop();

    bool m_bModal;
    bool m_bEndModal;
    INT_PTR m_nModalResult;
};

#endif
