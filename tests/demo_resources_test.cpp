// The resources of the built Tensilo.exe, read back from the file: dialog
// templates field by field, the string, the icon images, the version block
// and the manifest.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "demo/remote/tensilo_remote.h"
#include "demo/resource.h"
#include "kit/exe_file.h"

namespace {

// Checks the resource section of the built Tensilo.exe against values written out in the tests.
// The fixture maps the file as data, and Resource copies one block out of it as plain bytes. The
// dialog tests pass that block to ReadTemplate, which walks it with a TemplateReader and returns a
// Template whose items ExpectItems compares in order. The string, icon, version and manifest tests
// pick their blocks apart in place, the manifest ones by simple text search. A missing resource
// shows up as an empty block, so the tests assert on size or soundness before they look inside.
const WORD kChinesePrc = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

class DemoResourcesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // As a data file the image is mapped without running its entry point or loading its
        // imports, so the handle serves resource lookups and not GetProcAddress.
        m_hModule = ::LoadLibraryExA(tensilo_remote::WindowsPath(TENSILO_EXE).c_str(), NULL,
                                     LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, m_hModule);
    }
    void TearDown() override
    {
        // gtest calls TearDown even when the assertion in SetUp has failed, so the handle can
        // still be NULL here.
        if (m_hModule)
            ::FreeLibrary(m_hModule);
    }

    // The resource in the language Chinese (PRC), or an empty block.
    std::vector<BYTE> Resource(LPCWSTR pszType, int nID) const
    {
        HRSRC hRes = ::FindResourceExW(m_hModule, pszType, MAKEINTRESOURCEW(nID), kChinesePrc);
        if (!hRes)
            return {};
        // LockResource gives a pointer into the mapped module, which dies with FreeLibrary.
        // Copying the bytes lets the block outlive the lookup and gives callers a writable,
        // bounded buffer.
        const BYTE* p = static_cast<const BYTE*>(::LockResource(::LoadResource(m_hModule, hRes)));
        return std::vector<BYTE>(p, p + ::SizeofResource(m_hModule, hRes));
    }

    HMODULE m_hModule = NULL;
};

// Reads an extended dialog template in order.
class TemplateReader {
public:
    explicit TemplateReader(const std::vector<BYTE>& data) : m_data(data), m_pos(0) {}

    WORD Word() { return Read<WORD>(); }
    DWORD Dword() { return Read<DWORD>(); }
    short Short() { return Read<short>(); }
    BYTE Byte() { return Read<BYTE>(); }
    // A name or a number: numbers come back as "#<number>".
    std::wstring NameOrOrdinal()
    {
        // The word 0xFFFF marks an ordinal, which is the word after it. Anything else is the first
        // character of a string, so it is only peeked at and left for String to read. A lone 0
        // word, meaning no menu or the default class, comes back as an empty string.
        if (Peek() == 0xFFFF) {
            Word();
            return L"#" + std::to_wstring(Word());
        }
        return String();
    }
    std::wstring String()
    {
        std::wstring text;
        // Past the end Word returns 0, so a string without its terminator still ends the loop; the
        // missing bytes are then reported by Overrun.
        for (WORD c; (c = Word()) != 0 && !Overrun();)
            text += static_cast<wchar_t>(c);
        return text;
    }
    // Rounds up to a multiple of four counted from the start of the template: 5 becomes 8, and 8
    // stays 8.
    void AlignToDword() { m_pos = (m_pos + 3) & ~size_t(3); }
    void Skip(size_t bytes) { m_pos += bytes; }
    // A position equal to the size means that everything was read exactly; only going beyond it is
    // an overrun.
    bool Overrun() const { return m_pos > m_data.size(); }
    bool AtEnd() const { return m_pos >= m_data.size(); }

private:
    template <class T>
    T Read()
    {
        // A read that does not fit yields zero but still moves the position. That pushes it past
        // the end for good, so callers can read a whole template and ask Overrun once afterwards.
        T value = T();
        if (m_pos + sizeof value <= m_data.size())
            memcpy(&value, &m_data[m_pos], sizeof value);
        m_pos += sizeof value;
        return value;
    }
    WORD Peek() const
    {
        WORD value = 0;
        if (m_pos + 2 <= m_data.size())
            memcpy(&value, &m_data[m_pos], 2);
        return value;
    }

    // Held by reference: the block must outlive the reader. A temporary passed to ReadTemplate
    // does, since it lasts until that call's full expression ends.
    const std::vector<BYTE>& m_data;
    size_t m_pos;
};

// Serves both as the expected row in the tests' tables and as the control read from the file. The
// tables use brace initialisation, so the order of the fields matters.
struct Item {
    int id;
    std::wstring cls;       // "#128" for the button atom
    std::wstring text;
    short x, y, cx, cy;
    DWORD style;            // besides WS_CHILD | WS_VISIBLE
};

struct Template {
    DWORD style, exStyle;
    short x, y, cx, cy;
    std::wstring menu, cls, caption, font;
    WORD points, weight;
    BYTE italic, charset;
    std::vector<Item> items;
    bool sound;
};

// Follows the layout of an extended template, where the extended style comes before the style. The
// font fields are read unconditionally, so the template must have DS_SETFONT; without it those
// fields are absent and the items would be misread. An empty block fails the version check and
// comes back with sound false.
Template ReadTemplate(const std::vector<BYTE>& data)
{
    Template t = {};
    TemplateReader in(data);
    bool extended = in.Word() == 1 && in.Word() == 0xFFFF;
    DWORD helpId = in.Dword();
    t.exStyle = in.Dword();
    t.style = in.Dword();
    WORD count = in.Word();
    t.x = in.Short(); t.y = in.Short(); t.cx = in.Short(); t.cy = in.Short();
    t.menu = in.NameOrOrdinal();
    t.cls = in.NameOrOrdinal();
    t.caption = in.String();
    t.points = in.Word(); t.weight = in.Word(); t.italic = in.Byte(); t.charset = in.Byte();
    t.font = in.String();
    bool itemsSound = true;
    // Each item starts on a DWORD boundary, while the font name or the previous item's text may
    // end off one.
    for (WORD i = 0; i < count; i++) {
        in.AlignToDword();
        Item item = {};
        // Once a check has failed, these reads are short-circuited and the following fields shift.
        // The flag stays false, so the items mean something only when sound is true.
        itemsSound = itemsSound && in.Dword() == 0;     // help id
        itemsSound = itemsSound && in.Dword() == 0;     // extended style
        DWORD style = in.Dword();
        itemsSound = itemsSound && (style & (WS_CHILD | WS_VISIBLE)) == (WS_CHILD | WS_VISIBLE);
        // Both bits were checked just above, so they are dropped and the expected tables list just
        // the rest.
        item.style = style & ~(WS_CHILD | WS_VISIBLE);
        item.x = in.Short(); item.y = in.Short(); item.cx = in.Short(); item.cy = in.Short();
        // The id is 32 bits wide here, so 0xFFFFFFFF becomes the -1 of static controls.
        item.id = static_cast<int>(in.Dword());
        item.cls = in.NameOrOrdinal();
        item.text = in.NameOrOrdinal();
        // A count of creation data bytes ends the item. The count is read first, so the skip
        // starts behind it.
        in.Skip(in.Word());
        t.items.push_back(item);
    }
    // The overrun test comes last because it covers every read made above.
    t.sound = extended && helpId == 0 && itemsSound && !in.Overrun();
    return t;
}

// Predefined class atoms in decimal, as NameOrOrdinal prints them: 0x80 is the button, 0x82 the
// static control and 0x84 the scroll bar.
const wchar_t kButton[] = L"#128";
const wchar_t kStatic[] = L"#130";
const wchar_t kScrollBar[] = L"#132";

void ExpectItems(const std::vector<Item>& expected, const std::vector<Item>& actual)
{
    // Guards actual[i] below. A failure leaves this function only; the calling test goes on.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); i++) {
        const Item& e = expected[i];
        const Item& a = actual[i];
        // The index is traced as well as the id, because several static controls share the id -1.
        SCOPED_TRACE(testing::Message() << "control " << i << ", id " << e.id);
        EXPECT_EQ(e.id, a.id);
        // Class names are case-insensitive; windres stores them upper-cased.
        EXPECT_EQ(0, _wcsicmp(e.cls.c_str(), a.cls.c_str())) << a.cls;
        EXPECT_EQ(e.text, a.text);
        EXPECT_EQ(e.x, a.x);
        EXPECT_EQ(e.y, a.y);
        EXPECT_EQ(e.cx, a.cx);
        EXPECT_EQ(e.cy, a.cy);
        EXPECT_EQ(e.style, a.style);
    }
}

TEST_F(DemoResourcesTest, MainDialogTemplateHoldsItsTwentyOneControls)
{
    // Type 5 is RT_DIALOG, spelled in the wide form that Resource takes whatever the UNICODE
    // setting.
    Template t = ReadTemplate(Resource(MAKEINTRESOURCEW(5), IDD_DEMO_DIALOG));
    // Stops here because the fields of an unsound template may be shifted, and comparing them
    // would only add noise.
    ASSERT_TRUE(t.sound);
    EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                 WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_SETFONT | DS_FIXEDSYS),
              t.style);
    EXPECT_EQ(static_cast<DWORD>(WS_EX_APPWINDOW), t.exStyle);
    EXPECT_EQ(0, t.x); EXPECT_EQ(0, t.y); EXPECT_EQ(238, t.cx); EXPECT_EQ(159, t.cy);
    EXPECT_EQ(L"", t.menu);
    EXPECT_EQ(L"", t.cls);
    EXPECT_EQ(L"Tensilo", t.caption);
    EXPECT_EQ(L"MS Shell Dlg", t.font);
    EXPECT_EQ(9, t.points); EXPECT_EQ(0, t.weight); EXPECT_EQ(0, t.italic); EXPECT_EQ(1, t.charset);

    const DWORD tab = WS_TABSTOP;
    // The rows are in template order, which is also the dialog's tab order, so moving a control
    // fails the test even if its own fields are unchanged.
    ExpectItems({
        { 1019, kButton, L"Resize all controls by rate", 7, 15, 94, 10, BS_AUTOCHECKBOX | tab },
        { 1026, kButton, L"Change BG Color", 164, 12, 67, 13, BS_PUSHBUTTON | tab },
        { 1020, kStatic, L"", 7, 28, 224, 1, SS_ETCHEDHORZ },
        { 1017, L"SysListView32", L"", 15, 36, 82, 50,
          LVS_REPORT | LVS_SHOWSELALWAYS | LVS_ALIGNLEFT | WS_BORDER | tab },
        { 1013, kButton, L"", 107, 36, 51, 50, BS_GROUPBOX },
        { 1001, kButton, L"Check1", 115, 46, 34, 10, BS_AUTOCHECKBOX | tab },
        { 1002, kButton, L"Check2", 115, 59, 34, 10, BS_AUTOCHECKBOX | tab },
        { 1003, kButton, L"Check3", 115, 72, 34, 10, BS_AUTOCHECKBOX | tab },
        { 1014, kButton, L"Static2", 168, 36, 51, 50, BS_GROUPBOX },
        { 1004, kButton, L"Radio1", 177, 46, 33, 10, BS_AUTORADIOBUTTON },
        { 1005, kButton, L"Radio2", 177, 59, 33, 10, BS_AUTORADIOBUTTON },
        { 1006, kButton, L"Radio3", 177, 72, 33, 10, BS_AUTORADIOBUTTON },
        { 1027, kStatic, L"", 7, 91, 224, 42, SS_ETCHEDFRAME },
        { 1007, kButton, L"Button1", 23, 98, 43, 13, BS_PUSHBUTTON | tab },
        { 1008, kButton, L"Button2", 96, 98, 43, 13, BS_PUSHBUTTON | tab },
        { 1009, kButton, L"Button3", 169, 98, 43, 13, BS_PUSHBUTTON | tab },
        { 1010, kButton, L"Button4", 23, 114, 43, 13, BS_PUSHBUTTON | tab },
        { 1011, kButton, L"Button5", 96, 114, 43, 13, BS_PUSHBUTTON | tab },
        { 1012, kButton, L"Button6", 169, 114, 43, 13, BS_PUSHBUTTON | tab },
        { 1, kButton, L"OK", 136, 139, 43, 13, BS_DEFPUSHBUTTON | tab },
        { 2, kButton, L"Cancel", 183, 139, 43, 13, BS_PUSHBUTTON | tab },
    }, t.items);
}

TEST_F(DemoResourcesTest, AboutTemplateHoldsItsSixControls)
{
    Template t = ReadTemplate(Resource(MAKEINTRESOURCEW(5), IDD_ABOUTBOX));
    ASSERT_TRUE(t.sound);
    EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                 DS_SETFONT | DS_FIXEDSYS), t.style);
    EXPECT_EQ(0u, t.exStyle);
    EXPECT_EQ(258, t.cx); EXPECT_EQ(152, t.cy);
    EXPECT_EQ(L"\u5173\u4E8E Tensilo", t.caption);     // "关于 Tensilo"
    EXPECT_EQ(L"MS Shell Dlg", t.font);
    EXPECT_EQ(9, t.points); EXPECT_EQ(1, t.charset);
    // Must hold before items[2] is touched.
    ASSERT_EQ(6u, t.items.size());
    // The text is taken from the file and put back into the expected row, so for this control the
    // text comparison passes by construction. Its position, size and style are still checked.
    std::wstring notice = t.items[2].text;      // the maker's notice is ours to word
    EXPECT_FALSE(notice.empty());
    // The "#128" in the first row is the text field, an ordinal naming the icon to show, and not
    // the button class.
    ExpectItems({
        { -1, kStatic, L"#128", 11, 17, 20, 20, SS_ICON },
        { -1, kStatic, L"Tensilo Version 1.0", 40, 10, 119, 8, SS_LEFT | SS_NOPREFIX | WS_GROUP },
        { -1, kStatic, notice, 40, 25, 119, 8, SS_LEFT | WS_GROUP },
        { 1, kButton, L"\u786E\u5B9A", 201, 7, 50, 16, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP },
        { 1021, kScrollBar, L"", 129, 51, 42, 59, SBS_VERT },
        { 1022, kScrollBar, L"", 27, 74, 47, 20, SBS_HORZ },
    }, t.items);
}

TEST_F(DemoResourcesTest, AboutItemStringIsInTheChineseStringTable)
{
    // String 101 lives in block 101 / 16 + 1, entry 101 % 16.
    std::vector<BYTE> block = Resource(MAKEINTRESOURCEW(6), IDS_ABOUTBOX / 16 + 1);
    ASSERT_FALSE(block.empty());
    // A block is a run of counted strings without terminators, each a length word followed by that
    // many characters. An unused entry is a single 0 word.
    const WORD* p = reinterpret_cast<const WORD*>(block.data());
    // Steps over the length word and its characters; for string 101 that is five entries, 0 to 4.
    for (int i = 0; i < IDS_ABOUTBOX % 16; i++)
        p += 1 + *p;
    // The length has to be given explicitly, since the next entry's length word follows the last
    // character directly.
    std::wstring text(reinterpret_cast<const wchar_t*>(p + 1), *p);
    EXPECT_EQ(L"\u5173\u4E8E Tensilo(&A)...", text);
}

TEST_F(DemoResourcesTest, IconGroupHoldsNineImages)
{
    std::vector<BYTE> group = Resource(MAKEINTRESOURCEW(14), IDR_MAINFRAME);
    // The header is 6 bytes with the image count at offset 4, so the size is checked before the
    // count is read.
    ASSERT_GE(group.size(), 6u);
    WORD count;
    memcpy(&count, &group[4], 2);
    ASSERT_EQ(9, count);
    // The 6-byte header and nine 14-byte entries make 132 bytes, which also keeps the entry reads
    // below in bounds.
    ASSERT_EQ(6u + 14u * 9u, group.size());
    std::vector<std::pair<int, int>> images;    // (pixels, bits per pixel)
    for (int i = 0; i < count; i++) {
        const BYTE* entry = &group[6 + 14 * i];
        WORD bits, id;
        // Within an entry the bit depth is at offset 6 and the id of the image's own resource at
        // offset 12; byte 0 is the width.
        memcpy(&bits, entry + 6, 2);
        memcpy(&id, entry + 12, 2);
        images.push_back({ entry[0], bits });
        // Type 3 is RT_ICON: the group only lists the images, so each one is looked up to prove
        // that it is there.
        EXPECT_FALSE(Resource(MAKEINTRESOURCEW(3), id).empty()) << "image " << id;
    }
    std::vector<std::pair<int, int>> expected = {
        { 48, 4 }, { 48, 8 }, { 48, 24 }, { 32, 4 }, { 32, 8 }, { 32, 24 },
        { 16, 4 }, { 16, 8 }, { 16, 24 },
    };
    EXPECT_EQ(expected, images);
}

TEST_F(DemoResourcesTest, VersionBlockNamesChineseCodePage936)
{
    std::vector<BYTE> version = Resource(MAKEINTRESOURCEW(16), 1);
    ASSERT_FALSE(version.empty());
    VS_FIXEDFILEINFO* pFixed = NULL;
    UINT size = 0;
    // The root path yields the fixed block. The pointer leads into version, which must stay alive
    // and unchanged while it is used.
    ASSERT_TRUE(::VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&pFixed), &size));
    // MAKELONG takes the low word first, so (0, 1) is 1.0 and (1, 0) below is 0.1, together
    // 1.0.0.1.
    EXPECT_EQ(MAKELONG(0, 1), pFixed->dwFileVersionMS);
    EXPECT_EQ(MAKELONG(1, 0), pFixed->dwFileVersionLS);
    EXPECT_EQ(pFixed->dwFileVersionMS, pFixed->dwProductVersionMS);
    EXPECT_EQ(pFixed->dwFileVersionLS, pFixed->dwProductVersionLS);
    EXPECT_EQ(0x3Fu, pFixed->dwFileFlagsMask);
    EXPECT_EQ(0u, pFixed->dwFileFlags);
    EXPECT_EQ(static_cast<DWORD>(VOS__WINDOWS32), pFixed->dwFileOS);
    EXPECT_EQ(static_cast<DWORD>(VFT_APP), pFixed->dwFileType);

    WORD* pTranslation = NULL;
    ASSERT_TRUE(::VerQueryValueW(version.data(), L"\\VarFileInfo\\Translation",
                                 reinterpret_cast<void**>(&pTranslation), &size));
    // Four bytes are exactly one pair of language and code page, so a second translation would
    // fail here.
    ASSERT_EQ(4u, size);
    EXPECT_EQ(0x804, pTranslation[0]);
    EXPECT_EQ(936, pTranslation[1]);

    struct Field { const wchar_t* name; const wchar_t* value; };
    const Field fields[] = {
        { L"FileVersion", L"1.0.0.1" }, { L"ProductVersion", L"1.0.0.1" },
        { L"InternalName", L"Tensilo.exe" }, { L"OriginalFilename", L"Tensilo.exe" },
        { L"CompanyName", L"TODO: <\u516C\u53F8\u540D>" },
        { L"FileDescription", L"TODO: <\u6587\u4EF6\u8BF4\u660E>" },
        { L"ProductName", L"TODO: <\u4EA7\u54C1\u540D>" },
    };
    for (const Field& field : fields) {
        // The table's key is the language and code page in hex: 0804 as in the translation above,
        // and 03a8, which is 936.
        std::wstring path = std::wstring(L"\\StringFileInfo\\080403a8\\") + field.name;
        wchar_t* pValue = NULL;
        ASSERT_TRUE(::VerQueryValueW(version.data(), path.c_str(),
                                     reinterpret_cast<void**>(&pValue), &size)) << path;
        // Wrapping one side in a wstring compares the characters; two bare pointers would be
        // compared by address.
        EXPECT_EQ(std::wstring(field.value), pValue) << path;
    }
}

// The manifest's first element with that tag from position from on, up to
// its closing '>'; empty when there is none.
std::string ManifestElement(const std::string& text, const char* pszTag, size_t from = 0)
{
    // The space after the tag keeps a longer tag name with the same beginning from matching, and
    // means that the tag must be followed by an attribute on the same line.
    const size_t begin = text.find(std::string("<") + pszTag + " ", from);
    if (begin == std::string::npos)
        return std::string();
    const size_t end = text.find('>', begin);
    // The + 1 takes in the closing '>': from 10 to 25 the element has 16 characters.
    return end == std::string::npos ? std::string() : text.substr(begin, end + 1 - begin);
}

std::string AttributeValue(const std::string& element, const char* pszName)
{
    // The leading space keeps the name from matching the tail of a longer attribute name. Values
    // must be in double quotes; a missing attribute and an empty one both give an empty string.
    const std::string opening = std::string(" ") + pszName + "=\"";
    const size_t begin = element.find(opening);
    if (begin == std::string::npos)
        return std::string();
    const size_t valueBegin = begin + opening.size();
    const size_t end = element.find('"', valueBegin);
    return end == std::string::npos ? std::string() : element.substr(valueBegin, end - valueBegin);
}

// An assembly architecture that the loader accepts for an exe of that
// machine: "*" or the machine's own name. One that names another machine
// keeps the exe from loading its dependencies.
bool ArchitectureFits(const std::string& architecture, WORD machine)
{
    const char* pszOwn = machine == IMAGE_FILE_MACHINE_AMD64 ? "amd64"
                       : machine == IMAGE_FILE_MACHINE_I386  ? "x86" : NULL;
    // For a machine other than these two pszOwn is NULL and only "*" fits. A missing attribute
    // arrives as an empty string and does not fit.
    return architecture == "*" || (pszOwn && lstrcmpiA(architecture.c_str(), pszOwn) == 0);
}

TEST_F(DemoResourcesTest, ManifestAsksForCommonControlsVersion6)
{
    std::vector<BYTE> manifest = Resource(MAKEINTRESOURCEW(24), 1);
    std::string text(manifest.begin(), manifest.end());
    // The search takes the first identity in the text, so the application's own must stand before
    // the dependency.
    const std::string own = ManifestElement(text, "assemblyIdentity");
    const size_t dependency = text.find("<dependentAssembly>");
    ASSERT_NE(std::string::npos, dependency);
    // Starting from the dependency skips the application's own identity, which a search from the
    // beginning would return again.
    const std::string controls = ManifestElement(text, "assemblyIdentity", dependency);

    EXPECT_EQ("5.1.0.0", AttributeValue(own, "version"));
    EXPECT_EQ("Microsoft.Windows.Common-Controls", AttributeValue(controls, "name"));
    EXPECT_EQ("6.0.0.0", AttributeValue(controls, "version"));
    EXPECT_EQ("6595b64144ccf1df", AttributeValue(controls, "publicKeyToken"));

    const WORD machine = ExeMachine(TENSILO_EXE);
    // Either build passes; the machine found here decides which architecture name both identities
    // may carry.
    ASSERT_TRUE(machine == IMAGE_FILE_MACHINE_I386 || machine == IMAGE_FILE_MACHINE_AMD64)
        << "machine 0x" << std::hex << machine;
    EXPECT_TRUE(ArchitectureFits(AttributeValue(own, "processorArchitecture"), machine))
        << own;
    EXPECT_TRUE(ArchitectureFits(AttributeValue(controls, "processorArchitecture"), machine))
        << controls;
}

}  // namespace
