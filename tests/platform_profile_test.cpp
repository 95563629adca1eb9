// The profile in the registry of the tests' own wine prefix.
#include <gtest/gtest.h>

#include "platform/framework.h"
#include "runner/test_app.h"

#include <string.h>

#include <string>

namespace {

// Writes integers and byte records to an application's profile and reads them back, checking the
// results against the registry itself. The fixture deletes the section's key before and after each
// test, so no test sees another's values. Where a value of the wrong type or size is needed, the
// test plants it with direct registry calls and then reads it through the framework.
const char kSection[] = "Profile Test";

// Builds the path independently of the framework: for an application named "A" and a section "S"
// it ends in "\\A\\S", below Software and the test registry key.
std::string SectionPath(const char* section)
{
    return std::string("Software\\") + kTestRegistryKey + "\\" + TestApp().m_pszAppName + "\\" + section;
}

class Profile : public testing::Test {
protected:
    // The result is ignored because the key is often not there yet, which is no error here.
    void SetUp() override { ::RegDeleteKeyA(HKEY_CURRENT_USER, SectionPath(kSection).c_str()); }
    void TearDown() override { SetUp(); }
};

TEST_F(Profile, IntRoundTripAndDefaults)
{
    CWinApp& app = TestApp();
    EXPECT_EQ(77u, app.GetProfileIntA(kSection, "missing", 77));
    EXPECT_TRUE(app.WriteProfileInt(kSection, "bRate", 1));
    EXPECT_TRUE(app.WriteProfileInt(kSection, "BGColor", 0x80));
    EXPECT_TRUE(app.WriteProfileInt(kSection, "negative", -5));
    EXPECT_EQ(1u, app.GetProfileIntA(kSection, "bRate", 0));
    EXPECT_EQ(0x80u, app.GetProfileIntA(kSection, "BGColor", 0));
    // The sign is lost but the bits are kept: -5 comes back as 4294967291.
    EXPECT_EQ(static_cast<UINT>(-5), app.GetProfileIntA(kSection, "negative", 0));
}

TEST_F(Profile, ValuesLiveUnderRegistryKeyApplicationAndSection)
{
    ASSERT_TRUE(TestApp().WriteProfileInt(kSection, "where", 42));
    HKEY hKey;
    // Opening the key by its full path catches a value stored in the wrong place, which a round
    // trip alone would not notice.
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, SectionPath(kSection).c_str(), 0,
                                             KEY_READ, &hKey));
    // On input the size tells how much room the value has; the call replaces it with the size of
    // the data.
    DWORD value = 0, size = sizeof value, type = 0;
    EXPECT_EQ(ERROR_SUCCESS, ::RegQueryValueExA(hKey, "where", NULL, &type,
                                                reinterpret_cast<LPBYTE>(&value), &size));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
    EXPECT_EQ(42u, value);
    ::RegCloseKey(hKey);
}

TEST_F(Profile, BinaryRoundTripOfAPlacementRecord)
{
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    wp.flags = WPF_RESTORETOMAXIMIZED;
    wp.showCmd = SW_SHOWMINIMIZED;
    wp.rcNormalPosition = { 10, 20, 310, 220 };
    // Three 4-byte fields, two 8-byte points and a 16-byte rectangle: 12 + 16 + 16 = 44.
    ASSERT_EQ(44u, sizeof wp);
    ASSERT_TRUE(TestApp().WriteProfileBinary(kSection, "MainDialog",
                                             reinterpret_cast<LPBYTE>(&wp), sizeof wp));
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    ASSERT_TRUE(TestApp().GetProfileBinary(kSection, "MainDialog", &pData, &nBytes));
    ASSERT_EQ(44u, nBytes);
    EXPECT_EQ(0, memcmp(pData, &wp, sizeof wp));
    // A successful read hands over an array that the caller must free with delete[].
    delete[] pData;
}

TEST_F(Profile, MissingOrMistypedValuesGiveDefaultsAndFalse)
{
    CWinApp& app = TestApp();
    // Both start with values that a failed read has to replace, so the null and the zero below are
    // seen to be set by the call. The pointer is never dereferenced.
    LPBYTE pData = reinterpret_cast<LPBYTE>(1);
    UINT nBytes = 99;
    EXPECT_FALSE(app.GetProfileBinary(kSection, "absent", &pData, &nBytes));
    EXPECT_EQ(nullptr, pData);
    EXPECT_EQ(0u, nBytes);

    // An integer entry stored as text, and a binary read of an integer.
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath(kSection).c_str(), 0,
                                               NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
    ::RegSetValueExA(hKey, "bRate", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
    ::RegCloseKey(hKey);
    // The text "1" is not converted: that would give 1 instead of the default 0.
    EXPECT_EQ(0u, app.GetProfileIntA(kSection, "bRate", 0));
    ASSERT_TRUE(app.WriteProfileInt(kSection, "number", 5));
    EXPECT_FALSE(app.GetProfileBinary(kSection, "number", &pData, &nBytes));

    // Integers of another size are no integers, whatever their first bytes.
    const DWORD sizes[] = { 0, 2, 3, 5, 8, 4096 };
    std::string bytes(4096, '\x01');
    for (DWORD size : sizes) {
        ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath(kSection).c_str(),
                                                   0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
        ::RegSetValueExA(hKey, "sized", 0, REG_DWORD, reinterpret_cast<const BYTE*>(bytes.data()), size);
        ::RegCloseKey(hKey);
        EXPECT_EQ(77u, app.GetProfileIntA(kSection, "sized", 77)) << size << " bytes";
    }
}

TEST_F(Profile, BinaryOfSizeReadsOnlyABinaryValueOfExactlyThatSize)
{
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath(kSection).c_str(), 0,
                                               NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
    // Holds 48 bytes so that the 45-byte case stays within it. The bytes run from 1 to 48, so none
    // equals the 0xEE fill used below.
    BYTE stored[48];
    for (size_t i = 0; i < sizeof stored; ++i)
        stored[i] = static_cast<BYTE>(i + 1);
    // The first case alone matches in both type and size; 43 and 45 miss the size by one byte on
    // either side, and the last three have the right size but another type.
    struct Case { DWORD type; DWORD nBytes; bool bRead; } const cases[] = {
        { REG_BINARY, 44, true }, { REG_BINARY, 43, false }, { REG_BINARY, 45, false },
        { REG_BINARY, 0, false }, { REG_DWORD, 44, false }, { REG_SZ, 44, false },
        { REG_NONE, 44, false },
    };
    for (const Case& c : cases) {
        ::RegSetValueExA(hKey, "value", 0, c.type, stored, c.nBytes);
        BYTE read[44];
        // The fill shows that a refused read leaves the caller's buffer untouched, with no partial
        // copy.
        memset(read, 0xEE, sizeof read);
        EXPECT_EQ(c.bRead ? TRUE : FALSE,
                  TestApp().GetProfileBinaryOfSize(kSection, "value", read, sizeof read))
            << "type " << c.type << ", " << c.nBytes << " bytes";
        for (size_t i = 0; i < sizeof read; ++i)
            ASSERT_EQ(c.bRead ? stored[i] : 0xEE, read[i]) << "byte " << i << ", type " << c.type;
    }
    ::RegCloseKey(hKey);
    BYTE read[44];
    EXPECT_FALSE(TestApp().GetProfileBinaryOfSize(kSection, "absent", read, sizeof read));
}

TEST_F(Profile, WithoutARegistryKeyThereIsNoProfile)
{
    // No registry key is set for this application, so reads give the default and writes report
    // failure.
    CWinApp bare("bare");
    EXPECT_EQ(9u, bare.GetProfileIntA(kSection, "anything", 9));
    EXPECT_FALSE(bare.WriteProfileInt(kSection, "anything", 1));
    // Constructing the local application made it the current one, so the shared one is put back.
    AfxGetModuleState()->m_pCurrentWinApp = &TestApp();
}

}  // namespace
