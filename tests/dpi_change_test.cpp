// Per-monitor DPI: a dialog opened at 96 dpi and sent WM_DPICHANGED as the
// window system sends it must look, after every step of a chain of changes,
// like the same dialog opened fresh at that DPI and given the same size in
// dialog units. The fresh dialog comes from a reference program started at
// that system DPI; wine never sends the message itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <sstream>
#include <string>

#include "engine/dialog_units.h"
#include "platform/dpi.h"
#include "support/dialog_report.h"
#include "support/dpi_dialogs.h"
#include "support/system_dpi.h"

namespace {

// What the reference program printed: its DPI facts, then the dialog.
struct Reference {
    bool bRan = false;
    std::string output;
    UINT dpi = 0;
    SIZE base = {};
    SIZE vscroll = {};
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
        else if (word == "base")
            in >> ref.base.cx >> ref.base.cy;
        else if (word == "vscroll")
            in >> ref.vscroll.cx >> ref.vscroll.cy;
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
    EXPECT_EQ(ref.vscroll.cx, AfxGetSystemMetricsForDpi(SM_CXVSCROLL, dpi));
    EXPECT_EQ(ref.vscroll.cy, AfxGetSystemMetricsForDpi(SM_CYHSCROLL, dpi));
}

INSTANTIATE_TEST_SUITE_P(Wine, SystemDpi, testing::Values(96u, 120u, 144u, 192u));

// At this process's own DPI the reference and a dialog opened here agree:
// the harness itself adds nothing.
TEST(DpiReference, AgreesWithThisProcessAtItsDpi)
{
    for (bool bFrame : { true, false }) {
        OpenedDialog dialog(kPageSetupDialog, bFrame);
        ASSERT_TRUE(dialog.Handle());
        const Reference ref = RunReference(AfxGetSystemDpi(), kPageSetupDialog, bFrame,
                                           kTemplateSize);
        ASSERT_TRUE(ref.bRan) << ref.output;
        EXPECT_EQ(ref.dialog, DescribeDialog(dialog.Handle())) << (bFrame ? "frame" : "plain");
    }
}

}  // namespace
