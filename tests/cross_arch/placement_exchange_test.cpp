// The profile is shared by the 32- and 64-bit builds of Tensilo: a placement
// that one of them saves, the other restores, and saves back byte for byte.
// Runs in a 64-bit prefix, which runs both exes and gives them one registry.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "demo/remote/tensilo_remote.h"
#include "demo/resource.h"
#include "kit/engine_fixture.h"
#include "kit/exe_file.h"
#include "kit/placement.h"
#include "kit/stored_value.h"

namespace remote = tensilo_remote;

namespace {

const wchar_t kAppName[] = L"Tensilo";      // both exes are named Tensilo.exe
const DWORD kWaitMs = 20000;

// The stored bytes of a binary value; empty when there is none.
std::vector<BYTE> StoredRecord(const wchar_t* pszEntry)
{
    StoredValue value = {};
    if (!ReadStoredValue(remote::ProfileKeyPath(kAppName) + L"\\Placement", pszEntry, &value) ||
        value.type != REG_BINARY)
        return {};
    return value.data;
}

struct Session {
    std::unique_ptr<remote::Process> process;
    HWND hMain = NULL;
};

// Starts the exe with the profile as it is and waits for its main dialog.
void Start(const char* pszExe, Session* pSession)
{
    pSession->process.reset(new remote::Process(pszExe));
    ASSERT_TRUE(pSession->process->Started()) << pszExe;
    pSession->hMain = pSession->process->WaitForMainDialog(kWaitMs);
    ASSERT_NE(nullptr, pSession->hMain) << pszExe;
    remote::Sync(pSession->hMain);
}

void CloseWithOk(Session* pSession)
{
    ::PostMessageW(pSession->hMain, WM_COMMAND, IDOK, 0);
    DWORD code = 1;
    ASSERT_TRUE(pSession->process->WaitForExit(kWaitMs, &code));
    EXPECT_EQ(0u, code);
}

// The second dialog: the Tensilo dialog that the main one owns, once shown.
HWND ShowSecondDialog(const Session& session)
{
    remote::Click(session.hMain, IDC_BUTTON1);
    for (HWND hWnd : remote::FindDialogs(session.process->Id(), remote::kMainCaption))
        if (::GetWindow(hWnd, GW_OWNER) == session.hMain)
            return hWnd;
    return NULL;
}

class PlacementExchange : public testing::Test {
protected:
    void SetUp() override
    {
        // Without two architectures the exchange would prove nothing.
        const WORD thisMachine = ExeMachine(TENSILO_EXE);
        const WORD peerMachine = ExeMachine(TENSILO_PEER_EXE);
        ASSERT_NE(0, thisMachine) << TENSILO_EXE;
        ASSERT_NE(0, peerMachine) << TENSILO_PEER_EXE;
        ASSERT_NE(thisMachine, peerMachine);
        ASSERT_TRUE(remote::DeleteProfile(kAppName));
    }
    void TearDown() override { remote::DeleteProfile(kAppName); }
};

TEST_F(PlacementExchange, OneBuildRestoresWhatTheOtherSavedAndSavesItBackUnchanged)
{
    struct Case {
        const char* name;
        const char* pszWriter;
        const char* pszReader;
        bool bMaximized;
    };
    const Case cases[] = {
        { "other build saves, this one restores", TENSILO_PEER_EXE, TENSILO_EXE, false },
        { "this build saves, the other restores", TENSILO_EXE, TENSILO_PEER_EXE, false },
        { "other build saves maximized", TENSILO_PEER_EXE, TENSILO_EXE, true },
        { "this build saves maximized", TENSILO_EXE, TENSILO_PEER_EXE, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(remote::DeleteProfile(kAppName));

        WINDOWPLACEMENT saved;
        RECT rcSecond;
        {
            Session writer;
            ASSERT_NO_FATAL_FAILURE(Start(c.pszWriter, &writer));
            ::SetWindowPos(writer.hMain, NULL, 40, 30, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            remote::ResizeClientBy(writer.hMain, 100, 80);
            HWND hSecond = ShowSecondDialog(writer);
            ASSERT_NE(nullptr, hSecond);
            ::SetWindowPos(hSecond, NULL, 500, 300, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            remote::Sync(hSecond);
            ::GetWindowRect(hSecond, &rcSecond);
            if (c.bMaximized) {
                ::ShowWindowAsync(writer.hMain, SW_MAXIMIZE);
                remote::Sync(writer.hMain);
            }
            saved = PlacementOf(writer.hMain);
            ASSERT_EQ(c.bMaximized, ::IsZoomed(writer.hMain) != FALSE);
            ASSERT_NO_FATAL_FAILURE(CloseWithOk(&writer));
        }
        const std::vector<BYTE> mainRecord = StoredRecord(L"MainDialog");
        const std::vector<BYTE> secondRecord = StoredRecord(L"Dialog2");
        ASSERT_EQ(sizeof(WINDOWPLACEMENT), mainRecord.size());
        ASSERT_EQ(sizeof(WINDOWPLACEMENT), secondRecord.size());

        Session reader;
        ASSERT_NO_FATAL_FAILURE(Start(c.pszReader, &reader));
        const WINDOWPLACEMENT restored = PlacementOf(reader.hMain);
        EXPECT_EQ(saved.rcNormalPosition, restored.rcNormalPosition);
        EXPECT_EQ(saved.showCmd, restored.showCmd);
        EXPECT_EQ(c.bMaximized, ::IsZoomed(reader.hMain) != FALSE);
        HWND hSecond = ShowSecondDialog(reader);
        ASSERT_NE(nullptr, hSecond);
        RECT rcRestoredSecond;
        ::GetWindowRect(hSecond, &rcRestoredSecond);
        EXPECT_EQ(rcSecond, rcRestoredSecond);
        ASSERT_NO_FATAL_FAILURE(CloseWithOk(&reader));

        EXPECT_EQ(mainRecord, StoredRecord(L"MainDialog"));
        EXPECT_EQ(secondRecord, StoredRecord(L"Dialog2"));
    }
}

}  // namespace
