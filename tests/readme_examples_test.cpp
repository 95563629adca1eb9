// The README quotes the example programs whole: every file of every folder
// under examples/ appears in it as a code block right below a line that
// names the file in backticks, and the block is the file, byte for byte.
// Its snippets are quoted the same way from tests/readme_snippets/, where
// the tests build them (tab_pages_test, the Unicode build).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "demo/remote/tensilo_remote.h"

namespace {

std::string SourcePath(const std::string& relative)
{
    return tensilo_remote::WindowsPath(std::string(TENSILO_SOURCE_DIR) + "/" + relative);
}

// The text with line ends as LF, or empty when the file cannot be read.
std::string ReadText(const std::string& relative, bool* pRead = NULL)
{
    std::ifstream in(SourcePath(relative).c_str(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (pRead)
        *pRead = static_cast<bool>(in);
    std::string result;
    for (char c : text.str())
        if (c != '\r')
            result += c;
    return result;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool StartsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Quoted files: a line "`<folder>...`" and then a fenced block.
std::map<std::string, std::string> QuotedFiles(const std::string& readme,
                                               const std::string& folder = "examples/")
{
    std::map<std::string, std::string> quoted;
    const std::vector<std::string> lines = Lines(readme);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& label = lines[i];
        if (!StartsWith(label, "`" + folder) || label.size() < 3 || label.back() != '`' ||
            !StartsWith(lines[i + 1], "```"))
            continue;
        std::string block;
        size_t j = i + 2;
        for (; j < lines.size() && !StartsWith(lines[j], "```"); ++j)
            block += lines[j] + "\n";
        quoted[label.substr(1, label.size() - 2)] = block;
        i = j;
    }
    return quoted;
}

std::vector<std::string> Entries(const std::string& relativeDir, bool bDirectories)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA((SourcePath(relativeDir) + "\\*").c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return names;
    do {
        const bool bDirectory = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const std::string name = fd.cFileName;
        if (bDirectory == bDirectories && name != "." && name != "..")
            names.push_back(relativeDir + "/" + name);
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    return names;
}

TEST(ReadmeExamples, EveryExampleFileIsQuotedAsItIs)
{
    bool bRead = false;
    const std::map<std::string, std::string> quoted = QuotedFiles(ReadText("README.md", &bRead));
    ASSERT_TRUE(bRead);
    const std::vector<std::string> examples = Entries("examples", true);
    ASSERT_FALSE(examples.empty());

    size_t nFiles = 0;
    for (const std::string& dir : examples) {
        for (const std::string& file : Entries(dir, false)) {
            ++nFiles;
            const auto it = quoted.find(file);
            if (it == quoted.end()) {
                ADD_FAILURE() << file << " is not quoted in the README";
                continue;
            }
            EXPECT_EQ(ReadText(file), it->second) << file << " differs from its README quote";
        }
    }
    EXPECT_EQ(nFiles, quoted.size()) << "the README quotes a file that examples/ does not have";
}

TEST(ReadmeExamples, EverySnippetIsQuotedAsItIs)
{
    bool bRead = false;
    const std::map<std::string, std::string> quoted =
        QuotedFiles(ReadText("README.md", &bRead), "tests/readme_snippets/");
    ASSERT_TRUE(bRead);
    const std::vector<std::string> snippets = Entries("tests/readme_snippets", false);
    ASSERT_FALSE(snippets.empty());
    for (const std::string& file : snippets) {
        const auto it = quoted.find(file);
        if (it == quoted.end()) {
            ADD_FAILURE() << file << " is not quoted in the README";
            continue;
        }
        EXPECT_EQ(ReadText(file), it->second) << file << " differs from its README quote";
    }
    EXPECT_EQ(snippets.size(), quoted.size()) << "the README quotes a snippet that is not kept";
}

// The README says every example, and the demo, is per-monitor aware.
TEST(ReadmeExamples, EveryManifestDeclaresPerMonitorAwareness)
{
    std::vector<std::string> manifests = { "demo/tensilo.manifest" };
    for (const std::string& dir : Entries("examples", true))
        for (const std::string& file : Entries(dir, false))
            if (file.size() > 9 && file.compare(file.size() - 9, 9, ".manifest") == 0)
                manifests.push_back(file);
    ASSERT_GE(manifests.size(), 4u);
    for (const std::string& file : manifests) {
        bool bRead = false;
        const std::string text = ReadText(file, &bRead);
        ASSERT_TRUE(bRead) << file;
        EXPECT_NE(std::string::npos, text.find(">PerMonitorV2, PerMonitor</dpiAwareness>")) << file;
        EXPECT_NE(std::string::npos, text.find(">true/pm</dpiAware>")) << file;
    }
}

// A quoted program is one the suite builds and runs: every folder is added
// by examples/CMakeLists.txt, and nothing else is.
TEST(ReadmeExamples, EveryExampleFolderIsBuilt)
{
    bool bRead = false;
    const std::string lists = ReadText("examples/CMakeLists.txt", &bRead);
    ASSERT_TRUE(bRead);
    std::vector<std::string> added;
    for (const std::string& line : Lines(lists)) {
        const std::string call = "add_subdirectory(";
        if (StartsWith(line, call) && line.back() == ')')
            added.push_back("examples/" + line.substr(call.size(), line.size() - call.size() - 1));
    }
    std::vector<std::string> folders = Entries("examples", true);
    std::sort(folders.begin(), folders.end());
    std::sort(added.begin(), added.end());
    EXPECT_EQ(folders, added);
    EXPECT_NE(folders.end(), std::find(folders.begin(), folders.end(), "examples/unicode_dialog"));
}

}  // namespace
