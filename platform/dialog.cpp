/*
 * Creates dialogs from templates, runs them modally and moves values between controls and members.
 * DoModal, Create and CreateIndirect go through CreateFromTemplate, where the creation hook binds
 * the window to the object before WM_INITDIALOG, so that AfxDlgProc can find it and call
 * OnInitDialog. A modal run then pumps messages until EndDialog sets m_bEndModal or the window
 * goes away. OnOK and OnCancel reach EndDialog through the message map, and m_nModalResult carries
 * the answer back to DoModal.
 */
#include "platform/dialog.h"

#include "platform/app.h"

// RT_DIALOG follows UNICODE; the framework is 8-bit in every build.
static const LPCSTR kDialogResource = MAKEINTRESOURCEA(5);

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    // A missing control leaves value as it was, in both directions.
    HWND hCtrl = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC);
    if (!hCtrl)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(hCtrl, BM_GETCHECK, 0, 0));
        return;
    }
    WPARAM state = BST_UNCHECKED;
    if (value == BST_INDETERMINATE)
        state = BST_INDETERMINATE;
    else if (value != 0)
        state = BST_CHECKED;
    ::SendMessageA(hCtrl, BM_SETCHECK, state, 0);
}

// The dialog procedure only starts initialisation; every other message is
// handled by the object's message map before it gets here.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    CDialog* pDlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    // TRUE lets the system set the focus to the default control; an OnInitDialog that sets the
    // focus itself returns FALSE.
    return pDlg ? pDlg->OnInitDialog() : TRUE;
}

CDialog::CDialog()
    : m_nIDTemplate(0), m_lpDialogTemplate(NULL), m_pParentWnd(NULL),
      m_bModal(false), m_bEndModal(false), m_nModalResult(-1)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_lpDialogTemplate(NULL), m_pParentWnd(pParentWnd),
      m_bModal(false), m_bEndModal(false), m_nModalResult(-1)
{
}

CDialog::~CDialog()
{
    // Destroying the window here, before ~CWnd runs, keeps CDialog's message map in use for the
    // messages this sends; handlers of derived classes are out of reach by now.
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

HWND CDialog::OwnerFor(const CWnd* pParentWnd) const
{
    if (pParentWnd && pParentWnd->m_hWnd)
        return pParentWnd->m_hWnd;
    CWnd* pMain = AfxGetMainWnd();
    // A dialog that is itself the main window must not become its own owner.
    if (pMain && pMain != this && pMain->m_hWnd && ::IsWindow(pMain->m_hWnd))
        return pMain->m_hWnd;
    return NULL;
}

HWND CDialog::CreateFromTemplate(HWND hOwner)
{
    LPCDLGTEMPLATE pTemplate = m_lpDialogTemplate;
    HINSTANCE hInst = AfxGetInstanceHandle();
    if (!pTemplate) {
        LPCSTR pszName = MAKEINTRESOURCEA(m_nIDTemplate);
        hInst = AfxFindResourceHandle(pszName, kDialogResource);
        HRSRC hRes = ::FindResourceA(hInst, pszName, kDialogResource);
        HGLOBAL hData = hRes ? ::LoadResource(hInst, hRes) : NULL;
        pTemplate = hData ? static_cast<LPCDLGTEMPLATE>(::LockResource(hData)) : NULL;
        if (!pTemplate)
            return NULL;
    }
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamA(hInst, pTemplate, hOwner, AfxDlgProc, 0);
    if (!AfxUnhookWindowCreate() && hWnd)
        ::DestroyWindow(hWnd);      // created, but not through our hook
    // Returns m_hWnd and not hWnd: it is null again if the window was destroyed during
    // OnInitDialog.
    return m_hWnd;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_hWnd)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_lpDialogTemplate = NULL;
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    return CreateFromTemplate(OwnerFor(pParentWnd)) != NULL;
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE pTemplate, CWnd* pParentWnd)
{
    if (m_hWnd || !pTemplate)
        return FALSE;
    m_lpDialogTemplate = pTemplate;
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    return CreateFromTemplate(OwnerFor(pParentWnd)) != NULL;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE pTemplate, CWnd* pParentWnd)
{
    m_lpDialogTemplate = pTemplate;
    m_pParentWnd = pParentWnd;
    return pTemplate != NULL;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    HWND hOwner = OwnerFor(m_pParentWnd);
    if (!hOwner)
        hOwner = ::GetActiveWindow();
    // Remembered so that an owner that was already disabled stays so afterwards.
    bool bDisabledOwner = hOwner && ::IsWindowEnabled(hOwner);

    m_bModal = true;
    // Reset before creation, because OnInitDialog may already call EndDialog; the loop then ends
    // at once and the result stands.
    m_bEndModal = false;
    m_nModalResult = -1;
    if (bDisabledOwner)
        ::EnableWindow(hOwner, FALSE);

    if (CreateFromTemplate(hOwner)) {
        if (!m_bEndModal && !::IsWindowVisible(m_hWnd))
            ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        RunModalLoop();
    }

    // The order matters: the owner is enabled before the dialog is destroyed, since a disabled
    // window cannot take the activation and Windows would pick another one.
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (bDisabledOwner)
        ::EnableWindow(hOwner, TRUE);
    if (hOwner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hOwner);
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    m_bModal = false;
    return m_nModalResult;
}

void CDialog::RunModalLoop()
{
    MSG msg;
    // m_hWnd turns null when a dispatched message destroys the window; the result is then still -1
    // unless EndDialog ran.
    while (!m_bEndModal && m_hWnd) {
        BOOL got = ::GetMessageA(&msg, NULL, 0, 0);
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));   // for the outer loop
            break;
        }
        if (got == -1)
            break;
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bModal) {
        m_bEndModal = true;
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);     // wake the modal loop
    } else if (m_hWnd) {
        ::ShowWindow(m_hWnd, SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // Members are filled while the controls still exist, so the caller can read them after DoModal
    // returns.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
