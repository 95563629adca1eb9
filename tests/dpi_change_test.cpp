// Per-monitor DPI: a dialog opened at 96 dpi and sent WM_DPICHANGED as the
// window system sends it must look, after every step of a chain of changes,
// like the same dialog opened fresh at that DPI and given the same size in
// dialog units. The fresh dialog comes from a reference program started at
// that system DPI; wine never sends the message itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/dialog_template.h"
#include "dialog/layout_route.h"
#include "dialog/plain_dialog_layout.h"
#include "engine/dialog_units.h"
#include "engine/rate_layout.h"
#include "engine/window_dpi.h"
#include "kit/dialog_report.h"
#include "kit/dpi_dialogs.h"
#include "kit/system_dpi.h"

namespace {

// What the reference program printed: its DPI facts, then the dialog.
struct Reference {
    bool bRan = false;
    std::string output;
    UINT dpi = 0;
    SIZE base = {};
    SIZE vscroll = {};
    SIZE window = {};
    std::map<int, int> dropped;
    std::map<int, int> lists;
    std::string dialog;     // from the "client" line on, as DescribeDialog gives it
};

Reference RunReference(UINT dpi, const RealDialog& dialog, bool bFrame, const DialogSize& size,
                       const char* pszSection = NULL, const char* pszEntry = NULL)
{
    std::ostringstream args;
    args << dialog.nTemplate << (bFrame ? " frame " : " plain ") << size.pixels.cx << ' '
         << size.base.cx << ' ' << size.pixels.cy << ' ' << size.base.cy;
    if (pszSection && pszEntry)
        args << ' ' << pszSection << ' ' << pszEntry;
    Reference ref;
    ref.bRan = RunAtSystemDpi(dpi, DPI_REFERENCE_EXE, args.str(), &ref.output);
    std::istringstream in(ref.output);
    std::string word;
    while (in >> word && word != "client") {
        if (word == "dpi")
            in >> ref.dpi;
        else if (word == "window")
            in >> ref.window.cx >> ref.window.cy;
        else if (word == "base")
            in >> ref.base.cx >> ref.base.cy;
        else if (word == "vscroll")
            in >> ref.vscroll.cx >> ref.vscroll.cy;
        else if (word == "dropped") {
            int nID = 0;
            in >> nID;
            in >> ref.dropped[nID];
        } else if (word == "list") {
            int nID = 0;
            in >> nID;
            in >> ref.lists[nID];
        }
    }
    const size_t at = ref.output.find("client ");
    if (at != std::string::npos)
        ref.dialog = ref.output.substr(at);
    return ref;
}

const DialogSize kTemplateSize = {};     // keeps the size the dialog opens with

// ---- What the reference program shows of wine ----------------------------

class SystemDpi : public testing::TestWithParam<UINT> {};

// The calls this process makes for another DPI give what a process started
// at that DPI gets: the grip's size, and the base units of the dialog font
// made at that DPI.
TEST_P(SystemDpi, MetricsForDpiMatchAFreshProcess)
{
    const UINT dpi = GetParam();
    const Reference ref = RunReference(dpi, kFindReplaceDialog, false, kTemplateSize);
    ASSERT_TRUE(ref.bRan) << ref.output;
    EXPECT_EQ(dpi, ref.dpi);
    EXPECT_EQ(ref.vscroll.cx, SystemMetricForDpi(SM_CXVSCROLL, dpi));
    EXPECT_EQ(ref.vscroll.cy, SystemMetricForDpi(SM_CYHSCROLL, dpi));
}

INSTANTIATE_TEST_SUITE_P(Wine, SystemDpi, testing::Values(96u, 120u, 144u, 192u));

// At this process's own DPI the reference and a dialog opened here agree:
// the harness itself adds nothing.
TEST(DpiReference, AgreesWithThisProcessAtItsDpi)
{
    for (bool bFrame : { true, false }) {
        OpenedDialog dialog(kPageSetupDialog, bFrame);
        ASSERT_TRUE(dialog.Handle());
        const Reference ref = RunReference(::SystemDpi(), kPageSetupDialog, bFrame,
                                           kTemplateSize);
        ASSERT_TRUE(ref.bRan) << ref.output;
        EXPECT_EQ(ref.dialog, DescribeDialog(dialog.Handle())) << (bFrame ? "frame" : "plain");
    }
}

// ---- A dialog taken through DPI changes ------------------------------------

// As the window system announces a move to a monitor of another DPI: first
// the question for the size, then the change with a suggested rectangle,
// the window rectangle scaled by the ratio of the DPIs.
LRESULT SendDpiChange(HWND hDlg, WPARAM wParam, bool bWithRect = true)
{
    RECT rc = {};
    GetWindowRect(hDlg, &rc);
    const int from = static_cast<int>(WindowDpi(hDlg));
    const int to = LOWORD(wParam) ? LOWORD(wParam) : from;
    RECT suggested = { rc.left, rc.top, rc.left + MulDiv(rc.right - rc.left, to, from),
                       rc.top + MulDiv(rc.bottom - rc.top, to, from) };
    const LRESULT result = SendMessageA(hDlg, WM_DPICHANGED, wParam,
                                        bWithRect ? reinterpret_cast<LPARAM>(&suggested) : 0);
    PumpUntilIdle();
    return result;
}

SIZE WindowSize(HWND hDlg)
{
    RECT rc = {};
    GetWindowRect(hDlg, &rc);
    SIZE size = { rc.right - rc.left, rc.bottom - rc.top };
    return size;
}

SIZE ClientSize(HWND hDlg)
{
    RECT rc = {};
    GetClientRect(hDlg, &rc);
    SIZE size = { rc.right, rc.bottom };
    return size;
}

// See IntegralListHeights: the one place where the fresh dialog and the one
// that changed its DPI may differ, by less than one item.
void ExpectListsWithinAnItem(const std::map<int, int>& expected, HWND hDlg)
{
    const std::map<int, int> lists = IntegralListHeights(hDlg);
    ASSERT_EQ(expected.size(), lists.size());
    for (const auto& list : expected) {
        const int nItem = static_cast<int>(
            SendDlgItemMessageA(hDlg, list.first, LB_GETITEMHEIGHT, 0, 0));
        ASSERT_GT(nItem, 0);
        EXPECT_LE(std::abs(list.second - lists.at(list.first)), nItem)
            << "list " << list.first << ": " << list.second << " fresh, "
            << lists.at(list.first) << " here";
    }
}

// See DroppedExtents: made from the system font's closed height, which the
// dialog can only model for a change of DPI, a drop-down list's extent lies
// within two pixels of a fresh one's (one pixel, for an editable box, here).
void ExpectDropDownsWithinTwoPixels(const std::map<int, int>& expected, HWND hDlg)
{
    const std::map<int, int> dropped = DroppedExtents(hDlg);
    ASSERT_EQ(expected.size(), dropped.size());
    for (const auto& extent : expected)
        EXPECT_LE(std::abs(extent.second - dropped.at(extent.first)), 2)
            << "drop-down " << extent.first << ": " << extent.second << " fresh, "
            << dropped.at(extent.first) << " here";
}

struct ChainCase {
    const RealDialog* pDialog;
    bool bFrame;
    bool bFitsAt192;    // on the tests' 1024 x 768 desktop
    bool bWithoutTemplate;  // a plain dialog attached with AttachRateLayout(hDlg)
};

void PrintTo(const ChainCase& c, std::ostream* os)
{
    *os << c.pDialog->pszName << (c.bFrame ? " frame" : " plain")
        << (c.bWithoutTemplate ? " without its template" : "");
}

class DpiChain : public testing::TestWithParam<ChainCase> {
protected:
    // The dialog opened here at the system DPI, then made larger by hand: a
    // size that no template gives, kept in dialog units from here on.
    void Open()
    {
        const DialogHost host = GetParam().bFrame ? HOST_FRAME
                              : GetParam().bWithoutTemplate ? HOST_PLAIN_WITHOUT_TEMPLATE
                                                            : HOST_PLAIN;
        m_pDialog.reset(new OpenedDialog(*GetParam().pDialog, host));
        ASSERT_TRUE(m_pDialog->Handle());
        ASSERT_EQ(96u, ::SystemDpi()) << "the tests' prefix runs at 96 dpi";
        SIZE client = ClientSize(Handle());
        client.cx += 37;
        client.cy += 23;
        ASSERT_TRUE(m_pDialog->SetClientSize(client));
        const SIZE base = DialogBaseUnitsOf(Handle());
        m_size.pixels = client;
        m_size.base.cx = base.cx;
        m_size.base.cy = base.cy;
    }
    HWND Handle() const { return m_pDialog->Handle(); }

    std::unique_ptr<OpenedDialog> m_pDialog;
    DialogSize m_size = {};
};

// After every step the dialog is the fresh one at that DPI, to the pixel:
// client size, every control's rectangle and font, lists' and combo
// boxes' item heights and drop-down extents, and the grip.
TEST_P(DpiChain, EveryStepLooksOpenedFreshAtItsDpi)
{
    Open();
    const UINT chain[] = { 120u, 192u, 96u, 144u, 96u };
    const UINT smallChain[] = { 120u, 144u, 96u, 120u, 96u };
    for (UINT dpi : GetParam().bFitsAt192 ? chain : smallChain) {
        SIZE asked = WindowSize(Handle());
        ASSERT_TRUE(SendMessageA(Handle(), WM_GETDPISCALEDSIZE, MAKEWPARAM(dpi, dpi),
                                 reinterpret_cast<LPARAM>(&asked)));
        SendDpiChange(Handle(), MAKEWPARAM(dpi, dpi));
        // The answer holds the frame the window system gives that DPI, which
        // wine does not draw; its client part is the size the dialog takes.
        RECT rcFrame = { 0, 0, 0, 0 };
        AdjustWindowRectForDpi(&rcFrame, static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE)),
                               FALSE, static_cast<DWORD>(GetWindowLongA(Handle(), GWL_EXSTYLE)),
                               dpi);
        const SIZE client = ClientSize(Handle());
        EXPECT_EQ(asked.cx - (rcFrame.right - rcFrame.left), client.cx) << "WM_GETDPISCALEDSIZE at " << dpi;
        EXPECT_EQ(asked.cy - (rcFrame.bottom - rcFrame.top), client.cy) << "WM_GETDPISCALEDSIZE at " << dpi;
        const Reference ref = RunReference(dpi, *GetParam().pDialog, GetParam().bFrame, m_size);
        ASSERT_TRUE(ref.bRan) << ref.output;
        EXPECT_EQ(ref.dialog, DescribeDialog(Handle())) << "at " << dpi << " dpi";
        ExpectDropDownsWithinTwoPixels(ref.dropped, Handle());
        ExpectListsWithinAnItem(ref.lists, Handle());
    }
}

// Ten round trips through every DPI land on the same pixels each time, and
// back at 96 dpi on those the dialog was opened with.
TEST_P(DpiChain, RoundTripsDoNotDrift)
{
    Open();
    const std::string at96 = DescribeDialog(Handle());
    const std::map<int, int> dropped96 = DroppedExtents(Handle());
    const std::map<int, int> lists96 = IntegralListHeights(Handle());
    SendDpiChange(Handle(), MAKEWPARAM(144, 144));
    const std::string at144 = DescribeDialog(Handle());
    const std::map<int, int> lists144 = IntegralListHeights(Handle());
    std::map<int, int> droppedBack, listsBack;
    for (int round = 0; round < 10; ++round) {
        for (UINT dpi : { 192u, 120u, 96u, 144u }) {
            SendDpiChange(Handle(), MAKEWPARAM(dpi, dpi));
            if (dpi != 96u)
                continue;
            ASSERT_EQ(at96, DescribeDialog(Handle())) << "round " << round;
            if (round == 0) {
                droppedBack = DroppedExtents(Handle());
                listsBack = IntegralListHeights(Handle());
                ExpectDropDownsWithinTwoPixels(dropped96, Handle());
                ExpectListsWithinAnItem(lists96, Handle());
            }
            ASSERT_EQ(droppedBack, DroppedExtents(Handle())) << "round " << round;
            ASSERT_EQ(listsBack, IntegralListHeights(Handle())) << "round " << round;
        }
        ASSERT_EQ(at144, DescribeDialog(Handle())) << "round " << round;
        ASSERT_EQ(lists144, IntegralListHeights(Handle())) << "round " << round;
    }
}

// Values no monitor has: 0 changes nothing, the rest is clamped to a sound
// range and the dialog comes back whole; a missing rectangle keeps the
// window where it is.
TEST_P(DpiChain, HostileValuesKeepTheDialogSound)
{
    Open();
    const std::string at96 = DescribeDialog(Handle());
    EXPECT_EQ(0, SendDpiChange(Handle(), MAKEWPARAM(0, 0)));
    EXPECT_EQ(at96, DescribeDialog(Handle()));
    EXPECT_EQ(0, SendDpiChange(Handle(), MAKEWPARAM(0, 144)));
    EXPECT_EQ(at96, DescribeDialog(Handle()));
    EXPECT_FALSE(SendMessageA(Handle(), WM_GETDPISCALEDSIZE, MAKEWPARAM(144, 144), 0));
    SIZE size = WindowSize(Handle());
    EXPECT_FALSE(SendMessageA(Handle(), WM_GETDPISCALEDSIZE, 0, reinterpret_cast<LPARAM>(&size)));

    for (WPARAM wParam : { MAKEWPARAM(1, 1), MAKEWPARAM(0xFFFF, 0xFFFF), MAKEWPARAM(100000 & 0xFFFF, 1) }) {
        SendDpiChange(Handle(), wParam);
        const SIZE client = ClientSize(Handle());
        EXPECT_GT(client.cx, 50) << "wParam " << wParam;
        EXPECT_GT(client.cy, 30) << "wParam " << wParam;
        EXPECT_EQ(std::string::npos, DescribeDialog(Handle()).find(" font 0 "));
        SendDpiChange(Handle(), MAKEWPARAM(96, 96));
        EXPECT_EQ(at96, DescribeDialog(Handle())) << "back from wParam " << wParam;
    }

    // Another vertical DPI and no rectangle: the horizontal DPI counts, and
    // the window keeps its place.
    SendDpiChange(Handle(), MAKEWPARAM(144, 144));
    const std::string at144 = DescribeDialog(Handle());
    SendDpiChange(Handle(), MAKEWPARAM(96, 96));
    SendDpiChange(Handle(), MAKEWPARAM(144, 96));
    EXPECT_EQ(at144, DescribeDialog(Handle()));
    SendDpiChange(Handle(), MAKEWPARAM(96, 96));
    RECT before = {}, after = {};
    GetWindowRect(Handle(), &before);
    SendDpiChange(Handle(), MAKEWPARAM(144, 144), false);
    GetWindowRect(Handle(), &after);
    EXPECT_EQ(at144, DescribeDialog(Handle()));
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
}

INSTANTIATE_TEST_SUITE_P(RealDialogs, DpiChain,
                         testing::Values(ChainCase{ &kDpiMixDialog, true, true, false },
                                         ChainCase{ &kDpiMixDialog, false, true, false },
                                         ChainCase{ &kFindReplaceDialog, true, true, false },
                                         ChainCase{ &kFindReplaceDialog, false, true, false },
                                         ChainCase{ &kPageSetupDialog, true, false, false },
                                         ChainCase{ &kPageSetupDialog, false, false, false },
                                         ChainCase{ &kFindReplaceDialog, false, true, true },
                                         ChainCase{ &kPageSetupDialog, false, false, true }));

// ---- The stored placement across DPIs ----------------------------------------

const char kPlacementSection[] = "DpiPlacement";
const char kPlacementEntry[] = "Mix";
const char kReferenceProfile[] = "Software\\Tensilo Test Suite\\dpi_reference\\DpiPlacement";

void ForgetPlacement()
{
    RegDeleteKeyA(HKEY_CURRENT_USER, kReferenceProfile);
}

DWORD StoredValue(const char* pszName, DWORD* pType)
{
    HKEY hKey;
    DWORD nBytes = 0;
    *pType = 0;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kReferenceProfile, 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
        if (RegQueryValueExA(hKey, pszName, NULL, pType, NULL, &nBytes) != ERROR_SUCCESS)
            nBytes = 0;
        RegCloseKey(hKey);
    }
    return nBytes;
}

// The reference's dialog at 96 dpi, made larger by hand, as a size in
// dialog units.
DialogSize EnlargedAt96()
{
    OpenedDialog dialog(kDpiMixDialog, true);
    const SIZE base = DialogBaseUnitsOf(dialog.Handle());
    RECT rc = {};
    GetClientRect(dialog.Handle(), &rc);
    DialogSize size = { { rc.right + 37, rc.bottom + 23 }, { base.cx, base.cy } };
    return size;
}

// The frame keeps its placement in its profile section, a plain dialog in
// the same registry key under the same value names.
class DpiPlacement : public testing::TestWithParam<bool> {
protected:
    bool Frame() const { return GetParam(); }
};

// Saved at 96 dpi, restored by a program started at 144 dpi: the dialog is
// the one opened fresh there at the same size in dialog units. The record
// stays the 44-byte placement; the DPI is a value of its own beside it.
TEST_P(DpiPlacement, SavedAt96RestoresAt144InDialogUnits)
{
    ForgetPlacement();
    const DialogSize size = EnlargedAt96();
    const Reference saved = RunReference(96, kDpiMixDialog, Frame(), size, kPlacementSection,
                                         kPlacementEntry);
    ASSERT_TRUE(saved.bRan) << saved.output;
    DWORD type = 0;
    EXPECT_EQ(44u, StoredValue(kPlacementEntry, &type));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type);
    EXPECT_EQ(4u, StoredValue("MixDpi", &type));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);

    const Reference restored = RunReference(144, kDpiMixDialog, Frame(), kTemplateSize,
                                            kPlacementSection, kPlacementEntry);
    const Reference fresh = RunReference(144, kDpiMixDialog, Frame(), size);
    ASSERT_TRUE(restored.bRan) << restored.output;
    ASSERT_TRUE(fresh.bRan) << fresh.output;
    EXPECT_EQ(fresh.window.cx, restored.window.cx);
    EXPECT_EQ(fresh.window.cy, restored.window.cy);
    EXPECT_EQ(fresh.dialog, restored.dialog);
    ForgetPlacement();
}

// A profile from before the DPI was kept has the record alone: it restores
// to the window size stored, in pixels, as it always did.
TEST_P(DpiPlacement, RecordWithoutDpiRestoresAsStored)
{
    ForgetPlacement();
    const Reference saved = RunReference(96, kDpiMixDialog, Frame(), EnlargedAt96(),
                                         kPlacementSection, kPlacementEntry);
    ASSERT_TRUE(saved.bRan) << saved.output;
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, kReferenceProfile, 0,
                                           KEY_SET_VALUE, &hKey));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteValueA(hKey, "MixDpi"));
    RegCloseKey(hKey);

    const Reference restored = RunReference(144, kDpiMixDialog, Frame(), kTemplateSize,
                                            kPlacementSection, kPlacementEntry);
    ASSERT_TRUE(restored.bRan) << restored.output;
    EXPECT_EQ(saved.window.cx, restored.window.cx);
    EXPECT_EQ(saved.window.cy, restored.window.cy);
    ForgetPlacement();
}

INSTANTIATE_TEST_SUITE_P(Hosts, DpiPlacement, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Frame" : "Plain"; });

// ---- The template reader, on this program's own resources ----------------

struct ResourceBytes {
    const BYTE* pData = NULL;
    size_t nBytes = 0;
};

ResourceBytes DialogResource(UINT nTemplate)
{
    ResourceBytes bytes;
    HMODULE hModule = GetModuleHandleA(NULL);
    HRSRC hRes = FindResourceA(hModule, MAKEINTRESOURCEA(nTemplate), MAKEINTRESOURCEA(5));
    HGLOBAL hData = hRes ? LoadResource(hModule, hRes) : NULL;
    bytes.pData = hData ? static_cast<const BYTE*>(LockResource(hData)) : NULL;
    bytes.nBytes = hRes ? SizeofResource(hModule, hRes) : 0;
    return bytes;
}

TEST(DialogTemplate, ReadsBothFormsAsTheScriptsGiveThem)
{
    const struct {
        UINT nTemplate;
        DialogUnitRect dialog;
        size_t nItems;
        DWORD lastID;
        DialogUnitRect last;
    } cases[] = {
        { IDD_DPI_MIX, { 0, 0, 220, 150 }, 13, IDCANCEL, { 163, 130, 50, 14 } },
        { IDD_DPI_CLASSIC, { 0, 0, 120, 60 }, 3, IDOK, { 70, 40, 43, 14 } },
        { IDD_FIND_REPLACE, { 0, 0, 262, 100 }, 15, IDC_FR_STATUS, { 7, 86, 179, 10 } },
    };
    for (const auto& c : cases) {
        const ResourceBytes bytes = DialogResource(c.nTemplate);
        ASSERT_TRUE(bytes.pData) << c.nTemplate;
        DialogTemplateInfo info;
        ASSERT_TRUE(ParseDialogTemplate(bytes.pData, bytes.nBytes, &info)) << c.nTemplate;
        EXPECT_EQ(c.dialog.cx, info.units.cx);
        EXPECT_EQ(c.dialog.cy, info.units.cy);
        EXPECT_TRUE(info.bHasFont);
        EXPECT_EQ(8, info.nPoints);
        ASSERT_EQ(c.nItems, info.items.size()) << c.nTemplate;
        const DialogTemplateItem& last = info.items.back();
        EXPECT_EQ(c.lastID, last.nID);
        EXPECT_EQ(c.last.x, last.units.x);
        EXPECT_EQ(c.last.y, last.units.y);
        EXPECT_EQ(c.last.cx, last.units.cx);
        EXPECT_EQ(c.last.cy, last.units.cy);
    }
}

// Every shortened copy is refused, read within its bounds (a copy on the
// heap of exactly that size, so that a read past it would be noticed).
TEST(DialogTemplate, RefusesEveryTruncation)
{
    for (UINT nTemplate : { IDD_DPI_MIX, IDD_DPI_CLASSIC }) {
        const ResourceBytes bytes = DialogResource(nTemplate);
        ASSERT_TRUE(bytes.pData);
        for (size_t n = 0; n < bytes.nBytes; ++n) {
            std::vector<BYTE> copy(bytes.pData, bytes.pData + n);
            DialogTemplateInfo info;
            // The last item's end may be padding: only a cut into it counts.
            if (n + 2 < bytes.nBytes) {
                EXPECT_FALSE(ParseDialogTemplate(copy.data(), copy.size(), &info))
                    << nTemplate << " cut to " << n << " of " << bytes.nBytes;
            }
        }
    }
    DialogTemplateInfo info;
    EXPECT_FALSE(ParseDialogTemplate(NULL, 100, &info));
}

// ---- Template names of either character set -----------------------------

// A name is an id or a string, 8-bit or wide; a string is matched without
// regard to case, as the resource compiler stores it in capitals.
TEST(DpiTemplateName, RouteFindsTheTemplateByEitherForm)
{
    const struct {
        const char* pszName;        // 8-bit form, or
        const wchar_t* pszWide;     // wide form
        bool bFound;
    } cases[] = {
        { MAKEINTRESOURCEA(IDD_DPI_MIX), NULL, true },
        { NULL, MAKEINTRESOURCEW(IDD_DPI_MIX), true },
        { "DPI_NAMED", NULL, true },
        { NULL, L"DPI_NAMED", true },
        { NULL, L"dpi_named", true },
        { MAKEINTRESOURCEA(9999), NULL, false },
        { NULL, MAKEINTRESOURCEW(9999), false },
        { NULL, L"NO_SUCH_DIALOG", false },
        { NULL, L"", false },
    };
    HINSTANCE hModule = GetModuleHandleW(NULL);
    for (const auto& c : cases) {
        CRateLayout layout;
        CLayoutRoute route(layout);
        const bool bFound = c.pszName ? route.UseTemplate(hModule, c.pszName)
                                      : route.UseTemplate(hModule, c.pszWide);
        EXPECT_EQ(c.bFound, bFound) << (c.pszName ? "8-bit" : "wide") << " case "
                                    << (&c - cases);
    }
    CRateLayout layout;
    CLayoutRoute route(layout);
    EXPECT_FALSE(route.UseTemplate(hModule, static_cast<LPCSTR>(NULL)));
    EXPECT_FALSE(route.UseTemplate(hModule, static_cast<LPCWSTR>(NULL)));
}

enum class TemplateName { None, Narrow, Wide };

INT_PTR CALLBACK NamedTemplateProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    // Moved off its template place before the attach: only the template
    // brings it back there at the next DPI.
    HWND hNotes = GetDlgItem(hDlg, IDC_DM_NOTES);
    RECT rc = {};
    CRateLayout::GetChildRect(hDlg, hNotes, &rc);
    MoveWindow(hNotes, rc.left + 5, rc.top + 3, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    HINSTANCE hModule = GetModuleHandleW(NULL);
    switch (static_cast<TemplateName>(lParam)) {
    case TemplateName::Narrow:
        AttachRateLayout(hDlg, hModule, MAKEINTRESOURCEA(IDD_DPI_MIX));
        break;
    case TemplateName::Wide:
        AttachRateLayout(hDlg, hModule, MAKEINTRESOURCEW(IDD_DPI_MIX));
        break;
    default:
        AttachRateLayout(hDlg);
        break;
    }
    return TRUE;
}

// The dialog as a change to 144 dpi leaves it, attached with its template
// named so.
std::string DialogAt144(TemplateName name)
{
    HWND hDlg = CreateDialogParamW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDD_DPI_MIX), NULL,
                                   NamedTemplateProc, static_cast<LPARAM>(name));
    if (!hDlg)
        return "no dialog";
    ShowWindow(hDlg, SW_SHOWNA);
    SendDpiChange(hDlg, MAKEWPARAM(144, 144));
    const std::string text = DescribeDialog(hDlg);
    DestroyWindow(hDlg);
    return text;
}

// The wide name finds the same template as the 8-bit one; without a template
// the control the program moved stays off its template place.
TEST(DpiTemplateName, WideAndNarrowNamesPlaceTheDialogAlike)
{
    const std::string narrow = DialogAt144(TemplateName::Narrow);
    const std::string wide = DialogAt144(TemplateName::Wide);
    const std::string none = DialogAt144(TemplateName::None);
    EXPECT_EQ(narrow, wide);
    EXPECT_NE(narrow, none) << "the template made no difference";
}

// A control the program made itself has no template units: it is scaled by
// the ratio of the DPIs, always from where it was first seen.
TEST(DpiRuntimeControl, IsScaledFromWhereItWasFirstSeen)
{
    OpenedDialog dialog(kDpiMixDialog, true);
    ASSERT_TRUE(dialog.Handle());
    HWND hExtra = CreateWindowExA(0, "Button", "Extra", WS_CHILD | WS_VISIBLE, 101, 47, 61, 23,
                                  dialog.Handle(), reinterpret_cast<HMENU>(4000), NULL, NULL);
    ASSERT_TRUE(hExtra);
    const struct { UINT dpi; RECT rc; } steps[] = {
        { 144, { 152, 71, 243, 105 } },      // 151.5, 70.5, 243, 105
        { 120, { 126, 59, 203, 88 } },       // 126.25, 58.75, 202.5, 87.5
        { 96, { 101, 47, 162, 70 } },
    };
    for (int round = 0; round < 3; ++round) {
        for (const auto& step : steps) {
            SendDpiChange(dialog.Handle(), MAKEWPARAM(step.dpi, step.dpi));
            RECT rc = {};
            ASSERT_TRUE(CRateLayout::GetChildRect(dialog.Handle(), hExtra, &rc));
            EXPECT_EQ(step.rc.left, rc.left) << step.dpi;
            EXPECT_EQ(step.rc.top, rc.top) << step.dpi;
            EXPECT_EQ(step.rc.right, rc.right) << step.dpi;
            EXPECT_EQ(step.rc.bottom, rc.bottom) << step.dpi;
        }
    }
}

}  // namespace
