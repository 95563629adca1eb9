// Entry point of every test program: common controls, the test application
// object (its profile lives under its own registry key) and GoogleTest.
#include <gtest/gtest.h>

#include "platform/framework.h"
#include "runner/test_app.h"

CWinApp& TestApp()
{
    static CWinApp app;
    return app;
}

int main(int argc, char** argv)
{
    InitCommonControls();
    TestApp().SetRegistryKey(kTestRegistryKey);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
