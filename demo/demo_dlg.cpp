#include "demo/demo_dlg.h"

#include <new>

#include "demo/about_dlg.h"
#include "demo/layout_rules.h"
#include "demo/resource.h"
#include "platform/startup.h"

static const char kSection[] = "Placement";

// The button-face colour at start-up: the default of the stored colour and
// the colour that the colour button treats as "the default".
static COLORREF s_crDefaultBack;

AFX_STARTUP(DEMO_DLG_STARTUP_STEP) static void CaptureDefaultBack()
{
    s_crDefaultBack = GetSysColor(COLOR_BTNFACE);
    AfxNoteStartup(DEMO_DLG_STARTUP_STEP);
}

static const COLORREF kDarkRed = RGB(128, 0, 0);
static const char kTextToDarkRed[] = "Change BG Color";
static const char kTextToDefault[] = "Change Back";

CDemoDlg::CDemoDlg(CWnd* pParent)
    : CRateLayoutDlg(IDD_DEMO_DIALOG, pParent, kSection, "MainDialog"),
      m_hIcon(NULL), m_bRate(FALSE), m_pDialog2(NULL)
{
    LPCSTR pszIcon = MAKEINTRESOURCEA(IDR_MAINFRAME);
    m_hIcon = ::LoadIconA(AfxFindResourceHandle(pszIcon, RT_GROUP_ICON), pszIcon);
}

CDemoDlg::~CDemoDlg()
{
    delete m_pDialog2;      // only when the window never got its WM_DESTROY
}

void CDemoDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_RATE, m_bRate);
}

BEGIN_MESSAGE_MAP(CDemoDlg, CRateLayoutDlg)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_RATE, OnBnClickedRate)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_BKCOLOR, OnBnClickedBkColor)
    ON_BN_CLICKED(IDC_BUTTON1, OnBnClickedDialog2)
END_MESSAGE_MAP()

BOOL CDemoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CMenu* pSysMenu = CMenu::FromHandle(::GetSystemMenu(m_hWnd, FALSE));
    if (pSysMenu) {
        CString strAbout;
        strAbout.LoadStringA(IDS_ABOUTBOX);
        if (!strAbout.IsEmpty()) {
            pSysMenu->AppendMenuA(MF_SEPARATOR, 0, NULL);
            pSysMenu->AppendMenuA(MF_STRING, IDM_ABOUTBOX, strAbout);
        }
    }

    SendMessageA(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageA(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    m_bRate = AfxGetApp()->GetProfileInt(kSection, "bRate", 0);
    UpdateData(FALSE);
    ApplyRules();
    FillDemoList();

    // Rules are set at the size recorded at attach, so nothing moves yet:
    // the placement restore at the first show runs the first real pass.
    COLORREF crBack = AfxGetApp()->GetProfileInt(kSection, "BGColor",
                                                 static_cast<int>(s_crDefaultBack));
    if (crBack != s_crDefaultBack) {
        m_layout.SetBkColor(crBack);
        GetDlgItem(IDC_BKCOLOR)->SetWindowTextA(kTextToDefault);
    }
    return TRUE;
}

void CDemoDlg::ApplyRules()
{
    if (m_bRate)
        ApplyProportionalRule(*this);
    else
        ApplyLayoutScript();
}

// Names all 21 controls, so that switching from the proportional rule
// replaces every control's rates.
void CDemoDlg::ApplyLayoutScript()
{
    ApplyDemoRuleTable(*this);
}

void CDemoDlg::FillDemoList()
{
    CWnd* pList = GetDlgItem(IDC_DEMO_LIST);
    if (!pList)
        return;
    CListCtrl list;
    list.Attach(pList->m_hWnd);
    list.SendMessageA(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, "ID", LVCFMT_LEFT, 110, -1);
    list.InsertColumn(1, "Name", LVCFMT_LEFT, 110, -1);
    CString text;
    for (int i = 0; i < 20; i++) {
        list.InsertItem(LVIF_TEXT, i, "", 0, 0, 0, 0);
        text.Format("0000%d", i);
        list.SetItemText(i, 0, text);
        text.Format("Name%d", i);
        list.SetItemText(i, 1, text);
    }
    list.Detach();
}

void CDemoDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        Default();
    }
}

// Minimized, the dialog draws its icon in the middle of its client area.
void CDemoDlg::OnPaint()
{
    if (!::IsIconic(m_hWnd)) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessageA(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    int cxIcon = ::GetSystemMetrics(SM_CXICON);
    int cyIcon = ::GetSystemMetrics(SM_CYICON);
    RECT rect;
    GetClientRect(&rect);
    int x = (rect.right - rect.left - cxIcon + 1) / 2;
    int y = (rect.bottom - rect.top - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CDemoDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CDemoDlg::OnBnClickedRate()
{
    UpdateData(TRUE);
    ApplyRules();
    SendMessageA(WM_SIZE, SIZE_RESTORED, 0);   // a pass at the current size
    ::InvalidateRect(m_hWnd, NULL, TRUE);
}

void CDemoDlg::OnDestroy()
{
    // The second dialog's window, an owned window, is already gone.
    if (m_pDialog2) {
        delete m_pDialog2;
        m_pDialog2 = NULL;
    }
    CRateLayoutDlg::OnDestroy();
    CWinApp* pApp = AfxGetApp();
    pApp->WriteProfileInt(kSection, "bRate", m_bRate);
    pApp->WriteProfileInt(kSection, "BGColor", static_cast<int>(m_layout.GetBkColor()));
}

void CDemoDlg::OnBnClickedBkColor()
{
    const char* pszText;
    if (m_layout.GetBkColor() == s_crDefaultBack) {
        m_layout.SetBkColor(kDarkRed);
        pszText = kTextToDefault;
    } else {
        m_layout.SetBkColor(s_crDefaultBack);
        pszText = kTextToDarkRed;
    }
    GetDlgItem(IDC_BKCOLOR)->SetWindowTextA(pszText);
    ::InvalidateRect(m_hWnd, NULL, TRUE);
}

void CDemoDlg::OnBnClickedDialog2()
{
    if (m_pDialog2) {
        m_pDialog2->ShowWindow(m_pDialog2->IsWindowVisible() ? SW_HIDE : SW_SHOW);
        return;
    }
    m_pDialog2 = new (std::nothrow) CRateLayoutDlg(kSection, "Dialog2");
    if (!m_pDialog2)
        return;
    m_pDialog2->Create(IDD_DEMO_DIALOG);    // the main window becomes its owner
    m_pDialog2->SendMessageA(WM_SIZE, SIZE_RESTORED, 0);
    ::InvalidateRect(m_pDialog2->m_hWnd, NULL, TRUE);
}
