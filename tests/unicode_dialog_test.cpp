// Unicode plain dialogs under whatever ANSI code page the test was started
// with (ctest runs this program under 936 and under 1252): a dialog keeps
// its character set after AttachRateLayout, texts of no single code page
// survive the caption, an edit and a group box before and after a drag, the
// engine measures a group-box caption as the box paints it, and a drag
// leaves no stale pixel. Then a plain dialog's placement under a key and
// value of wide names: saved, restored, and hostile stored values.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "dialog/placement_record.h"
#include "dialog/plain_dialog_layout.h"
#include "dialog/plain_dialog_placement.h"
#include "engine/rate_layout.h"
#include "engine/rate_layout_internals.h"
#include "engine/window_dpi.h"
#include "kit/engine_fixture.h"
#include "kit/memory_dialog_template.h"
#include "kit/message_pump.h"
#include "kit/placement.h"
#include "kit/process_memory.h"
#include "kit/repaint_comparison.h"

namespace {

enum { IDC_EDIT = 201, IDC_GROUP = 202, IDC_LIST = 203, IDC_CHECK = 204 };

// Korean, Cyrillic, Latin-1 and U+1F600 (a surrogate pair), alone and mixed.
const wchar_t* const kTexts[] = {
    L"한국어 대화 상자",
    L"Диалоговое окно",
    L"Ünïcödé ÿ ß Å ©",
    L"\U0001F600",
    L"메모 · Заметки · Ñandú \U0001F600",
};

const wchar_t kGroupCaption[] = L"한국어 · Ελληνικά · Ünïcödé \U0001F600";

// What the dialog's own procedure saw: the texts WM_SETTEXT brought it.
struct DialogRun {
    std::vector<std::wstring> setTexts;
};

HWND AddChildW(HWND hDlg, const wchar_t* pszClass, DWORD style, int x, int y, int cx, int cy,
               int nID, DWORD exStyle = 0)
{
    HWND hChild = CreateWindowExW(exStyle, pszClass, L"", WS_CHILD | WS_VISIBLE | style, x, y, cx,
                                  cy, hDlg, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nID)),
                                  NULL, NULL);
    SendMessageW(hChild, WM_SETFONT, SendMessageW(hDlg, WM_GETFONT, 0, 0), FALSE);
    return hChild;
}

// One procedure for both character sets: a Unicode dialog hands it wide
// texts, an ANSI one 8-bit texts; only the Unicode ones are recorded.
INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    DialogRun* pRun = reinterpret_cast<DialogRun*>(GetWindowLongPtrW(hDlg, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        AddChildW(hDlg, L"Edit", ES_AUTOHSCROLL, 10, 10, 280, 24, IDC_EDIT, WS_EX_CLIENTEDGE);
        AddChildW(hDlg, L"Button", BS_GROUPBOX, 10, 44, 280, 150, IDC_GROUP);
        AddChildW(hDlg, L"ListBox", LBS_NOINTEGRALHEIGHT, 20, 70, 260, 80, IDC_LIST,
                  WS_EX_CLIENTEDGE);
        AddChildW(hDlg, L"Button", BS_AUTOCHECKBOX, 20, 160, 200, 20, IDC_CHECK);
        AddChildW(hDlg, L"Button", BS_PUSHBUTTON, 200, 210, 90, 26, IDOK);
        if (CRateLayout* pLayout = AttachRateLayout(hDlg)) {
            pLayout->SetControlRule(IDC_EDIT, L"SX");
            pLayout->SetRangeRule(IDC_GROUP, IDC_LIST, L"SXY");
            pLayout->SetControlRule(IDC_CHECK, L"Y");
            pLayout->SetControlRule(IDOK, L"XY");
        }
        return FALSE;
    case WM_SETTEXT:
        if (pRun && IsWindowUnicode(hDlg) && lParam)
            pRun->setTexts.push_back(reinterpret_cast<const wchar_t*>(lParam));
        return FALSE;
    default:
        return FALSE;
    }
}

std::wstring TextOf(HWND hWnd)
{
    wchar_t sz[512];
    const int n = GetWindowTextW(hWnd, sz, 512);
    return std::wstring(sz, static_cast<size_t>(n > 0 ? n : 0));
}

// A modeless dialog of the given character set, shown and painted, its
// focus on OK (a blinking caret would differ between two pictures).
class TestDialog {
public:
    explicit TestDialog(bool bUnicode) : m_hDlg(NULL)
    {
        const MemoryDialogTemplate dialogTemplate(DialogUnitsForWidth(300),
                                                  DialogUnitsForHeight(246), "Unicode");
        m_hDlg = bUnicode
            ? CreateDialogIndirectParamW(GetModuleHandleW(NULL), dialogTemplate.Get(), NULL,
                                         DialogProc, reinterpret_cast<LPARAM>(&m_run))
            : CreateDialogIndirectParamA(GetModuleHandleA(NULL), dialogTemplate.Get(), NULL,
                                         DialogProc, reinterpret_cast<LPARAM>(&m_run));
        if (!m_hDlg)
            return;
        SetWindowPos(m_hDlg, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        SetFocus(GetDlgItem(m_hDlg, IDOK));
        RedrawWindow(m_hDlg, NULL, NULL,
                     RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PauseDragging();
        GetWindowRect(m_hDlg, &m_rcStart);
        m_initialClient = ClientSize(m_hDlg);
    }
    ~TestDialog()
    {
        if (m_hDlg)
            DestroyWindow(m_hDlg);
    }
    TestDialog(const TestDialog&) = delete;
    TestDialog& operator=(const TestDialog&) = delete;

    HWND Handle() const { return m_hDlg; }
    HWND Item(int nID) const { return GetDlgItem(m_hDlg, nID); }
    DialogRun& Run() { return m_run; }
    SIZE InitialClient() const { return m_initialClient; }

    // From the current size to the start size plus (dx, dy), a step per
    // mouse move, painting as it goes.
    void DragBy(int dx, int dy, int nSteps = 8)
    {
        RECT rc;
        GetWindowRect(m_hDlg, &rc);
        const SIZE from = { rc.right - rc.left, rc.bottom - rc.top };
        const SIZE to = { m_rcStart.right - m_rcStart.left + dx,
                          m_rcStart.bottom - m_rcStart.top + dy };
        for (int i = 1; i <= nSteps; ++i) {
            SetWindowPos(m_hDlg, NULL, 0, 0, from.cx + (to.cx - from.cx) * i / nSteps,
                         from.cy + (to.cy - from.cy) * i / nSteps,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            PumpMessages();
        }
    }

private:
    HWND m_hDlg;
    RECT m_rcStart = {};
    SIZE m_initialClient = {};
    DialogRun m_run;
};

// ---- The code page ------------------------------------------------------

// ctest starts the program under each of these locales; wine takes the code
// page from LC_ALL.
TEST(CodePage, IsTheOneOfTheLocaleTheTestWasStartedUnder)
{
    struct Locale {
        const char* pszName;
        UINT codePage;
    };
    const Locale locales[] = { { "zh_CN.UTF-8", 936 }, { "en_US.UTF-8", 1252 } };
    const char* pszLocale = getenv("LC_ALL");
    ASSERT_TRUE(pszLocale != NULL) << "no LC_ALL; code page " << GetACP();
    const Locale* pFound = NULL;
    for (const Locale& locale : locales)
        if (strcmp(pszLocale, locale.pszName) == 0)
            pFound = &locale;
    ASSERT_TRUE(pFound != NULL) << "LC_ALL " << pszLocale << " is none of the test's locales";
    EXPECT_EQ(pFound->codePage, GetACP()) << pszLocale;
}

// ---- Character set, texts and pixels --------------------------------------

TEST(UnicodeDialog, KeepsItsCharacterSetAfterAttach)
{
    for (bool bUnicode : { true, false }) {
        SCOPED_TRACE(bUnicode ? "Unicode dialog" : "ANSI dialog");
        TestDialog dlg(bUnicode);
        ASSERT_TRUE(dlg.Handle());
        EXPECT_EQ(bUnicode, IsWindowUnicode(dlg.Handle()) != FALSE);
        EXPECT_EQ(dlg.Item(IDC_EDIT), GetWindow(AttachRateLayout(dlg.Handle())->GetSizeGrip(),
                                                 GW_HWNDNEXT)) << "attached, grip first";
        dlg.DragBy(60, 40);
        EXPECT_EQ(bUnicode, IsWindowUnicode(dlg.Handle()) != FALSE);
        RECT rcEdit;
        CRateLayout::GetChildRect(dlg.Handle(), dlg.Item(IDC_EDIT), &rcEdit);
        EXPECT_EQ(MakeRect(10, 10, 350, 34), rcEdit) << "laid out by its rule";
    }
}

// Each text through the dialog's caption, the edit and the group box, read
// back before and after a drag; the dialog's own procedure sees the caption
// unconverted.
TEST(UnicodeDialog, TextsOfNoCodePageSurviveTheCaptionAnEditAndAGroupBox)
{
    TestDialog dlg(true);
    ASSERT_TRUE(dlg.Handle());
    const HWND targets[] = { dlg.Handle(), dlg.Item(IDC_EDIT), dlg.Item(IDC_GROUP) };
    for (const wchar_t* pszText : kTexts) {
        SCOPED_TRACE(testing::Message() << "text of " << wcslen(pszText) << " units");
        dlg.Run().setTexts.clear();
        for (HWND hTarget : targets)
            EXPECT_TRUE(SetWindowTextW(hTarget, pszText));
        EXPECT_EQ(std::vector<std::wstring>(1, pszText), dlg.Run().setTexts);
        for (HWND hTarget : targets)
            EXPECT_EQ(std::wstring(pszText), TextOf(hTarget));

        dlg.DragBy(80, 50);
        dlg.DragBy(-20, -10);
        PauseDragging();
        for (HWND hTarget : targets)
            EXPECT_EQ(std::wstring(pszText), TextOf(hTarget)) << "after a drag";
        wchar_t sz[128] = {};
        SendMessageW(dlg.Handle(), WM_GETTEXT, 128, reinterpret_cast<LPARAM>(sz));
        EXPECT_EQ(std::wstring(pszText), std::wstring(sz));
    }
}

// The caption box that the engine's repaint follows is the one the group box
// paints: the caption measured in UTF-16 in the box's font, plus 4 and 2.
TEST(UnicodeDialog, AGroupBoxCaptionIsMeasuredAsItIsPainted)
{
    TestDialog dlg(true);
    ASSERT_TRUE(dlg.Handle());
    HWND hGroup = dlg.Item(IDC_GROUP);
    for (const wchar_t* pszText : kTexts) {
        SCOPED_TRACE(testing::Message() << "text of " << wcslen(pszText) << " units");
        SetWindowTextW(hGroup, pszText);
        HDC hDC = GetDC(hGroup);
        HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hGroup, WM_GETFONT, 0, 0));
        HGDIOBJ hOld = SelectObject(hDC, hFont);
        SIZE painted = {};
        GetTextExtentPoint32W(hDC, pszText, static_cast<int>(wcslen(pszText)), &painted);
        SelectObject(hDC, hOld);
        ReleaseDC(hGroup, hDC);
        SIZE measured = {};
        MeasureCaption(hGroup, &measured);
        EXPECT_EQ(painted.cx + 4, measured.cx);
        EXPECT_EQ(painted.cy + 2, measured.cy);
    }
}

// Growing, shrinking below the start size, growing back and home; after each
// leg the dialog is what a complete repaint paints.
TEST(UnicodeDialog, ADragLeavesNoStalePixel)
{
    TestDialog dlg(true);
    ASSERT_TRUE(dlg.Handle());
    SetWindowTextW(dlg.Handle(), kTexts[4]);
    SetWindowTextW(dlg.Item(IDC_GROUP), kGroupCaption);
    SetWindowTextW(dlg.Item(IDC_CHECK), kTexts[0]);
    SendMessageW(dlg.Item(IDC_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kTexts[1]));
    RedrawWindow(dlg.Handle(), NULL, NULL,
                 RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PauseDragging();
    const char kFolder[] = "unicode_dialog_failures";
    CreateDirectoryA(kFolder, NULL);
    struct Leg {
        int dx, dy;
        const char* pszName;
    };
    const Leg legs[] = {
        { 160, 110, "after_growing" }, { -40, 110, "after_narrowing" },
        { -40, -30, "after_shortening" }, { 160, -30, "after_widening" }, { 0, 0, "back_home" },
    };
    for (const Leg& leg : legs) {
        dlg.DragBy(leg.dx, leg.dy, 12);
        const std::string stem =
            std::string(kFolder) + "\\cp" + std::to_string(GetACP()) + "_" + leg.pszName;
        const StaleComparison c = CompareWithFullRepaint(dlg.Handle(), stem);
        ASSERT_TRUE(c.bCaptured);
        EXPECT_EQ(0, c.nStale) << DescribeStale(c, leg.pszName) << "; images in "
                               << FullPath(kFolder);
    }
    EXPECT_EQ(std::wstring(kGroupCaption), TextOf(dlg.Item(IDC_GROUP)));
}

// ---- The dialog font across a change of DPI -------------------------------

// Hangul and Greek: outside both code pages the test runs under, and a face
// that wine does not have, so that no font mapping can bring the name back.
const wchar_t kFaceOfNoCodePage[] = L"\uB9D1\uC740 \uACE0\uB515 \u0395\u03BB\u03BB\u03B7\u03BD";

INT_PTR CALLBACK FontDialogProc(HWND hDlg, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    AddChildW(hDlg, L"Edit", ES_AUTOHSCROLL, 10, 10, 120, 24, IDC_EDIT, WS_EX_CLIENTEDGE);
    AttachRateLayout(hDlg);
    return FALSE;
}

LOGFONTW FontOf(HWND hWnd)
{
    LOGFONTW lf = {};
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0));
    if (!hFont || !GetObjectW(hFont, sizeof lf, &lf))
        ADD_FAILURE() << "no font to read";
    return lf;
}

// The font a change of DPI gives the controls is the dialog's, made again
// for the new DPI: its face name stays whole, whatever the code page.
TEST(UnicodeDialogFont, FaceNameOfNoCodePageSurvivesADpiChange)
{
    const MemoryDialogTemplate dialogTemplate(100, 60, "Font", 9, kFaceOfNoCodePage);
    HWND hDlg = CreateDialogIndirectParamW(GetModuleHandleW(NULL), dialogTemplate.Get(), NULL,
                                           FontDialogProc, 0);
    ASSERT_TRUE(hDlg);
    HWND hEdit = GetDlgItem(hDlg, IDC_EDIT);
    const HFONT hBefore = reinterpret_cast<HFONT>(SendMessageW(hEdit, WM_GETFONT, 0, 0));
    ASSERT_STREQ(kFaceOfNoCodePage, FontOf(hDlg).lfFaceName) << "the dialog manager's font";

    RECT rc = {};
    GetWindowRect(hDlg, &rc);
    RECT suggested = { rc.left, rc.top, rc.left + (rc.right - rc.left) * 3 / 2,
                       rc.top + (rc.bottom - rc.top) * 3 / 2 };
    SendMessageW(hDlg, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    PumpMessages();

    EXPECT_NE(hBefore, reinterpret_cast<HFONT>(SendMessageW(hEdit, WM_GETFONT, 0, 0)))
        << "the control has a font made for 144 dpi";
    const LOGFONTW lf = FontOf(hEdit);
    EXPECT_STREQ(kFaceOfNoCodePage, lf.lfFaceName);
    EXPECT_EQ(-MulDiv(9, 144, 72), lf.lfHeight);
    DestroyWindow(hDlg);
}

// ---- Placement of a plain dialog ------------------------------------------

// A key of a name that no single code page holds.
const wchar_t kParentKey[] = L"Software\\Tensilo Tests";
const wchar_t kKey[] = L"Software\\Tensilo Tests\\배치 Размещение \U0001F600";
const wchar_t kValue[] = L"창 \U0001F600";
const RECT kStoredRect = { 60, 50, 460, 350 };

void DeleteKeyW(const wchar_t* pszKey)
{
    RegDeleteKeyW(HKEY_CURRENT_USER, pszKey);
}

LONG StoreValue(HKEY hRoot, const wchar_t* pszKey, DWORD type, const void* pData, DWORD nBytes,
                DWORD options = REG_OPTION_NON_VOLATILE)
{
    HKEY hKey;
    LONG rc = RegCreateKeyExW(hRoot, pszKey, 0, NULL, options, KEY_SET_VALUE, NULL, &hKey, NULL);
    if (rc != ERROR_SUCCESS)
        return rc;
    rc = RegSetValueExW(hKey, kValue, 0, type, static_cast<const BYTE*>(pData), nBytes);
    RegCloseKey(hKey);
    return rc;
}

DWORD StoredBytes(DWORD* pType)
{
    HKEY hKey;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return 0;
    DWORD nBytes = 0;
    if (RegQueryValueExW(hKey, kValue, NULL, pType, NULL, &nBytes) != ERROR_SUCCESS)
        nBytes = 0;
    RegCloseKey(hKey);
    return nBytes;
}

class PlainPlacement : public testing::Test {
protected:
    void SetUp() override { DeleteKeyW(kKey); }
    void TearDown() override { DeleteKeyW(kKey); }
};

TEST_F(PlainPlacement, IsSavedUnderItsWideNamesAndRestored)
{
    RECT rcSaved;
    {
        TestDialog dlg(true);
        ASSERT_TRUE(dlg.Handle());
        SetWindowPos(dlg.Handle(), NULL, 70, 60, 420, 330, SWP_NOZORDER | SWP_NOACTIVATE);
        PumpMessages();
        rcSaved = PlacementOf(dlg.Handle()).rcNormalPosition;
        EXPECT_TRUE(SaveDialogPlacement(dlg.Handle(), kKey, kValue));
    }
    DWORD type = 0;
    EXPECT_EQ(static_cast<DWORD>(PLACEMENT_RECORD_BYTES), StoredBytes(&type));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type);

    TestDialog dlg(true);
    ASSERT_TRUE(dlg.Handle());
    EXPECT_TRUE(RestoreDialogPlacement(dlg.Handle(), kKey, kValue));
    PumpMessages();
    const WINDOWPLACEMENT wp = PlacementOf(dlg.Handle());
    EXPECT_EQ(rcSaved, wp.rcNormalPosition);
    EXPECT_EQ(static_cast<UINT>(SW_SHOWNORMAL), wp.showCmd);
    RECT rcEdit;
    CRateLayout::GetChildRect(dlg.Handle(), dlg.Item(IDC_EDIT), &rcEdit);
    EXPECT_EQ(290 + ClientSize(dlg.Handle()).cx - dlg.InitialClient().cx, rcEdit.right)
        << "the restored size is laid out";
}

TEST_F(PlainPlacement, StoredRecordsAreFittedAsTheFramesAre)
{
    RECT rcWork;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    const int workWidth = rcWork.right - rcWork.left;
    const int workHeight = rcWork.bottom - rcWork.top;
    struct Case {
        const char* pszName;
        WINDOWPLACEMENT stored;
        UINT showCmd;       // restored with
        RECT rcNormal;      // restored to
    };
    const WINDOWPLACEMENT restoreToMax =
        PlacementRecord(SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED, kStoredRect);
    const RECT rcNear = kStoredRect;
    const RECT rcFar = MakeRect(100000, -90000, 100400, -89700);
    const RECT rcHuge = MakeRect(0, 0, 3 * workWidth, 3 * workHeight);
    const Case cases[] = {
        { "Normal", PlacementRecord(SW_SHOWNORMAL, 0, rcNear), SW_SHOWNORMAL, rcNear },
        { "Maximized", PlacementRecord(SW_SHOWMAXIMIZED, 0, rcNear), SW_SHOWMAXIMIZED, rcNear },
        { "MinimizedComesBackNormal", PlacementRecord(SW_SHOWMINIMIZED, 0, rcNear),
          SW_SHOWNORMAL, rcNear },
        { "MinimizedToMaximized", restoreToMax, SW_SHOWMAXIMIZED, rcNear },
        { "HiddenComesBackNormal", PlacementRecord(SW_HIDE, 0, rcNear), SW_SHOWNORMAL, rcNear },
        { "FarOffScreenIsBroughtBack", PlacementRecord(SW_SHOWNORMAL, 0, rcFar), SW_SHOWNORMAL,
          MakeRect(workWidth - 400, 0, workWidth, 300) },
        { "LargerThanTheWorkArea", PlacementRecord(SW_SHOWNORMAL, 0, rcHuge), SW_SHOWNORMAL,
          MakeRect(0, 0, workWidth, workHeight) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_EQ(ERROR_SUCCESS, StoreValue(HKEY_CURRENT_USER, kKey, REG_BINARY, &c.stored,
                                            sizeof c.stored));
        TestDialog dlg(true);
        ASSERT_TRUE(dlg.Handle());
        EXPECT_TRUE(RestoreDialogPlacement(dlg.Handle(), kKey, kValue));
        PumpMessages();
        const WINDOWPLACEMENT wp = PlacementOf(dlg.Handle());
        EXPECT_EQ(c.showCmd, wp.showCmd);
        EXPECT_EQ(c.rcNormal, wp.rcNormalPosition);
        EXPECT_TRUE(IsWindowVisible(dlg.Handle()) && !IsIconic(dlg.Handle()));
    }
}

// Every type at every size around a record's, each holding a sound maximized
// record: only a REG_BINARY of exactly 44 bytes is one; and a record of that
// size that is no placement (its length field, a normal rectangle without
// area) is none either. Nothing else changes the dialog.
TEST_F(PlainPlacement, OnlyABinaryPlacementRecordOfExactlyItsSizeIsRestored)
{
    const WINDOWPLACEMENT wp = PlacementRecord(SW_SHOWMAXIMIZED, 0, kStoredRect);
    const std::vector<BYTE> bytes = RepeatedRecord(wp);
    TestDialog dlg(true);
    ASSERT_TRUE(dlg.Handle());
    const WINDOWPLACEMENT before = PlacementOf(dlg.Handle());
    for (const StoredValueCase& c : HostileStoredValueCases()) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.nBytes << " bytes");
        ASSERT_EQ(ERROR_SUCCESS, StoreValue(HKEY_CURRENT_USER, kKey, c.type, bytes.data(), c.nBytes));
        const bool bRecord = c.type == REG_BINARY && c.nBytes == sizeof wp;
        EXPECT_EQ(bRecord, RestoreDialogPlacement(dlg.Handle(), kKey, kValue) != FALSE);
        const WINDOWPLACEMENT after = PlacementOf(dlg.Handle());
        EXPECT_EQ(bRecord ? kStoredRect : before.rcNormalPosition, after.rcNormalPosition);
        EXPECT_EQ(static_cast<UINT>(bRecord ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL), after.showCmd);
        if (bRecord)
            SetWindowPlacement(dlg.Handle(), &before);
    }

    WINDOWPLACEMENT wrongLength = wp;
    wrongLength.length = sizeof wp + 1;
    const WINDOWPLACEMENT noArea =
        PlacementRecord(SW_SHOWMAXIMIZED, 0, MakeRect(60, 50, 60, 350));
    for (const WINDOWPLACEMENT& bad : { wrongLength, noArea }) {
        ASSERT_EQ(ERROR_SUCCESS, StoreValue(HKEY_CURRENT_USER, kKey, REG_BINARY, &bad, sizeof bad));
        EXPECT_FALSE(RestoreDialogPlacement(dlg.Handle(), kKey, kValue));
        EXPECT_EQ(static_cast<UINT>(SW_SHOWNORMAL), PlacementOf(dlg.Handle()).showCmd);
    }
}

// The value is made of pages that were never written, so storing it costs
// the program no memory of its own; reading it would cost its whole size.
// Volatile, so that it never reaches the prefix's registry file.
TEST_F(PlainPlacement, AHugeBinaryValueIsNotRead)
{
    const DWORD kHuge = 48u << 20;
    HKEY hParent;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, kParentKey, 0, NULL,
                                             REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &hParent,
                                             NULL));
    RegCloseKey(hParent);
    void* pHuge = VirtualAlloc(NULL, kHuge, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    ASSERT_TRUE(pHuge != NULL);
    ASSERT_EQ(ERROR_SUCCESS,
              StoreValue(HKEY_CURRENT_USER, kKey, REG_BINARY, pHuge, kHuge, REG_OPTION_VOLATILE));
    VirtualFree(pHuge, 0, MEM_RELEASE);

    TestDialog dlg(true);
    ASSERT_TRUE(dlg.Handle());
    const RECT rcBefore = PlacementOf(dlg.Handle()).rcNormalPosition;
    const SIZE_T nPeakBefore = PeakWorkingSetBytes(GetCurrentProcess());
    ASSERT_NE(0u, nPeakBefore);
    EXPECT_FALSE(RestoreDialogPlacement(dlg.Handle(), kKey, kValue));
    const SIZE_T nPeakAfter = PeakWorkingSetBytes(GetCurrentProcess());
    EXPECT_EQ(rcBefore, PlacementOf(dlg.Handle()).rcNormalPosition);
    EXPECT_LT(nPeakAfter - nPeakBefore, kHuge / 4)
        << "peak working set grew from " << nPeakBefore << " to " << nPeakAfter;
}

TEST_F(PlainPlacement, NoWindowOrNoNameKeepsNothing)
{
    TestDialog dlg(true);
    ASSERT_TRUE(dlg.Handle());
    EXPECT_FALSE(SaveDialogPlacement(NULL, kKey, kValue));
    EXPECT_FALSE(SaveDialogPlacement(dlg.Handle(), NULL, kValue));
    EXPECT_FALSE(SaveDialogPlacement(dlg.Handle(), L"", kValue));
    EXPECT_FALSE(SaveDialogPlacement(dlg.Handle(), kKey, NULL));
    DWORD type = 0;
    EXPECT_EQ(0u, StoredBytes(&type));
    EXPECT_FALSE(RestoreDialogPlacement(dlg.Handle(), kKey, kValue)) << "nothing stored";
    EXPECT_FALSE(RestoreDialogPlacement(NULL, kKey, kValue));
    EXPECT_FALSE(RestoreDialogPlacement(dlg.Handle(), NULL, NULL));
}

}  // namespace
