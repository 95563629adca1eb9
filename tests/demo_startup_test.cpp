// The modules' start-up constants and the application object come up in
// their fixed order whatever the link order: this program links the
// application's objects after the test kit, unlike Tensilo.exe.
#include <gtest/gtest.h>

#include <vector>

#include "demo/demo_app.h"
#include "demo/demo_dlg.h"
#include "platform/startup.h"

namespace {

TEST(DemoStartupTest, ModulesStartInTheirOrderBeforeMain)
{
    const AfxStartupNotes& notes = AfxGetStartupNotes();
    std::vector<int> steps(notes.steps, notes.steps + notes.nCount);
    std::vector<int> expected = {
        DEMO_APP_STARTUP_STEP, DEMO_APP_OBJECT_STARTUP_STEP, DEMO_DLG_STARTUP_STEP,
        RATE_LAYOUT_DLG_STARTUP_STEP,
    };
    EXPECT_EQ(expected, steps);
}

TEST(DemoStartupTest, TheApplicationObjectExistsBeforeMain)
{
    // The framework names it after the executable: it has no title string.
    EXPECT_STREQ("demo_startup_test", theApp.m_pszAppName);
    EXPECT_EQ(nullptr, theApp.m_pszRegistryKey);    // set only by InitInstance
}

}  // namespace
