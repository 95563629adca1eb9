// The preview's pure parts: the .res reader, the names from the script's
// headers, the rules file, the size list and the layout checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/layout_checks.h"
#include "preview/name_table.h"
#include "preview/res_file.h"
#include "preview/rules_file.h"
#include "preview/size_list.h"

namespace {

// ---- .res records ---------------------------------------------------------

void PutWord(std::vector<uint8_t>& out, uint16_t w)
{
    // Low byte first, so 0x1030 is stored as 30 10.
    out.push_back(static_cast<uint8_t>(w));
    out.push_back(static_cast<uint8_t>(w >> 8));
}

void PutDword(std::vector<uint8_t>& out, uint32_t d)
{
    // Low word first, which with PutWord's byte order makes the dword little-endian throughout.
    PutWord(out, static_cast<uint16_t>(d));
    PutWord(out, static_cast<uint16_t>(d >> 16));
}

void PutId(std::vector<uint8_t>& out, const char* pszName, uint16_t nId)
{
    // A null name selects the numeric form, the marker word 0xFFFF and then the number. Otherwise
    // the name is written as 16-bit characters with a closing zero word, each char simply widened,
    // which suits the ASCII names used here.
    if (!pszName) {
        PutWord(out, 0xFFFF);
        PutWord(out, nId);
        return;
    }
    for (const char* p = pszName; *p; ++p)
        PutWord(out, static_cast<uint16_t>(*p));
    PutWord(out, 0);
}

// One record as a resource compiler writes it.
void PutRecord(std::vector<uint8_t>& out, const char* pszType, uint16_t nType,
               const char* pszName, uint16_t nName, uint16_t nLanguage, const std::string& data)
{
    // The header is built apart from the output because its size has to be written in front of it.
    std::vector<uint8_t> header;
    PutId(header, pszType, nType);
    PutId(header, pszName, nName);
    // The 8 stands for the two size dwords that will precede these bytes. Type "T" and name "NN"
    // take 4 + 6 = 10 bytes; 18 is not a multiple of four, so two zeros follow and the fixed
    // fields start on a dword.
    while ((header.size() + 8) % 4)
        header.push_back(0);
    PutDword(header, 0);            // data version
    PutWord(header, 0x1030);        // memory flags
    PutWord(header, nLanguage);
    PutDword(header, 0);            // version
    PutDword(header, 0);            // characteristics
    // The data size leaves out the padding added at the end, while the header size includes both
    // size dwords. A reader has to round up by itself to reach the next record.
    PutDword(out, static_cast<uint32_t>(data.size()));
    PutDword(out, static_cast<uint32_t>(header.size() + 8));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), data.begin(), data.end());
    // Padding by the size of the whole output works because each record is appended at a multiple
    // of four.
    while (out.size() % 4)
        out.push_back(0);
}

std::vector<uint8_t> SampleResFile()
{
    std::vector<uint8_t> res;
    PutRecord(res, NULL, 0, NULL, 0, 0, "");                       // the opening empty record
    PutRecord(res, NULL, RES_TYPE_DIALOG, NULL, 102, 2052, "dialog 102");
    PutRecord(res, NULL, RES_TYPE_DIALOG, "ABOUT", 0, 1033, "about box");
    PutRecord(res, "PNG", 0, NULL, 7, 0, "odd");                    // padded to four
    // Repeats type and number of the first dialog under another language, so that a lookup by
    // number has two candidates.
    PutRecord(res, NULL, RES_TYPE_DIALOG, NULL, 102, 1033, "second language");
    return res;
}

std::string DataOf(const std::vector<uint8_t>& res, const ResourceRecord* pRecord)
{
    // A missing record becomes ordinary text, so a failed lookup shows up in the comparison
    // instead of as a null access.
    if (!pRecord)
        return "(none)";
    // Offsets count from the start of the whole file, not from the record.
    return std::string(res.begin() + pRecord->nDataOffset,
                       res.begin() + pRecord->nDataOffset + pRecord->nDataSize);
}

TEST(ResFile, FindsRecordsByNumberAndNameTheFirstOfEachLanguage)
{
    const std::vector<uint8_t> res = SampleResFile();
    std::vector<ResourceRecord> records;
    ASSERT_TRUE(ReadResourceRecords(res.data(), res.size(), records));
    ASSERT_EQ(4u, records.size());      // the empty one is left out
    const ResourceId dialog = ResourceId::Number(RES_TYPE_DIALOG);
    // Two records carry 102; the one that comes first in the file is returned, which the language
    // 2052 confirms.
    EXPECT_EQ("dialog 102", DataOf(res, FindResourceRecord(records, dialog, ResourceId::Number(102))));
    EXPECT_EQ(2052, FindResourceRecord(records, dialog, ResourceId::Number(102))->nLanguage);
    // Names match without regard to case, but only as a whole: "about" finds "ABOUT", while
    // "ABOUTX" below finds nothing.
    EXPECT_EQ("about box", DataOf(res, FindResourceRecord(records, dialog, ResourceId::Name("about"))));
    // The size is that of the data alone, so the padding byte after "odd" is not part of it.
    EXPECT_EQ("odd", DataOf(res, FindResourceRecord(records, ResourceId::Name("PNG"), ResourceId::Number(7))));
    // Number 7 exists, but under type "PNG"; type and name must both match.
    EXPECT_EQ("(none)", DataOf(res, FindResourceRecord(records, dialog, ResourceId::Number(7))));
    EXPECT_EQ("(none)", DataOf(res, FindResourceRecord(records, dialog, ResourceId::Name("ABOUTX"))));
}

// Every cut of the file inside a record's header or data is refused; a cut
// between records, or in the padding after a record's data, reads the
// records before it.
TEST(ResFile, TruncatedFilesReadNothingPastTheirEnd)
{
    const std::vector<uint8_t> res = SampleResFile();
    // Collects the cut lengths at which reading should succeed, by walking the size fields
    // independently of the reader under test. Length 0 is among them, so an empty file is expected
    // to read.
    std::vector<size_t> boundaries;
    for (size_t pos = 0; pos < res.size();) {
        boundaries.push_back(pos);
        // The two low bytes are enough because the sizes in the sample stay far below 65536.
        const uint32_t data = res[pos] | (res[pos + 1] << 8);
        const uint32_t header = res[pos + 4] | (res[pos + 5] << 8);
        // Adds the end of the data and each padding position after it. "about box" has 9 bytes, so
        // cuts after 9, 10 and 11 of them count; the next multiple of four is the next record's
        // start and is added by the next round.
        for (size_t end = pos + header + data; end % 4; ++end)
            boundaries.push_back(end);
        pos += (header + data + 3) & ~3u;
    }
    for (size_t n = 0; n < res.size(); ++n) {
        std::vector<uint8_t> cut(res.begin(), res.begin() + n);    // its own storage
        std::vector<ResourceRecord> records;
        const bool bRead = ReadResourceRecords(cut.data(), cut.size(), records);
        bool bAtBoundary = false;
        for (size_t b : boundaries)
            bAtBoundary = bAtBoundary || b == n;
        EXPECT_EQ(bAtBoundary, bRead) << "cut at " << n;
        // Checked after a refusal as well: records gathered before the reader gave up must also
        // lie within the cut.
        for (const ResourceRecord& r : records)
            EXPECT_LE(r.nDataOffset + r.nDataSize, n);
    }
}

TEST(ResFile, HeadersThatDoNotHoldTogetherAreRefused)
{
    // The record has a 32-byte header and 4 bytes of data. A header size of 8 covers just the two
    // size fields. The data size 0xFFFFFFF0 added to 32 in 32 bits would wrap to 16 and seem to
    // fit, so the end must be checked without overflow.
    struct Case {
        const char* pszName;
        size_t nOffset;     // where a dword is overwritten
        uint32_t value;
    } const cases[] = {
        { "header size below the fixed fields", 4, 8 },
        { "header size past the end", 4, 0x7FFFFFF0u },
        { "data size past the end", 0, 0xFFFFFFF0u },
        { "name never ended", 8, 0x00410041u },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> res;
        PutRecord(res, "T", 0, "N", 0, 0, "data");
        // Overwrites the dword low byte first, as PutDword wrote it.
        for (int i = 0; i < 4; ++i)
            res[c.nOffset + i] = static_cast<uint8_t>(c.value >> (8 * i));
        // The 24 bytes after the sizes are type, name and fixed fields. Filling them all with 'A'
        // removes every zero word up to the header's end at 32, and the data behind it has none
        // either.
        if (c.nOffset == 8)     // the type string runs on into the name
            for (size_t i = 8; i + 1 < 8 + 24; i += 2)
                res[i] = 'A', res[i + 1] = 0;
        std::vector<ResourceRecord> records;
        EXPECT_FALSE(ReadResourceRecords(res.data(), res.size(), records)) << c.pszName;
    }
}

// A header whose size is not a multiple of four would put the data, a
// dialog template among them, off its DWORD alignment.
TEST(ResFile, UnalignedHeadersAreRefused)
{
    std::vector<uint8_t> res;
    PutRecord(res, "T", 0, "NN", 0, 0, "datadata");
    std::vector<ResourceRecord> records;
    // The untouched record must read first, so that the refusals below are due to the shifted
    // size.
    ASSERT_TRUE(ReadResourceRecords(res.data(), res.size(), records));
    const uint32_t nHeader = res[4] | (res[5] << 8);
    for (uint32_t nShift : { 1u, 2u, 3u }) {
        std::vector<uint8_t> shifted = res;
        // The header is 36 bytes and the file 44. With the original 8 bytes of data a header of 37
        // would end at 45 and be refused for its length. With 4 the worst case ends at 39 + 4 =
        // 43, so only the alignment can be the reason.
        shifted[0] = 4;     // data that still fits after the longer header
        // One byte is enough to change, as the size stays below 256.
        shifted[4] = static_cast<uint8_t>(nHeader + nShift);
        EXPECT_FALSE(ReadResourceRecords(shifted.data(), shifted.size(), records)) << nShift;
    }
}

// ---- names ----------------------------------------------------------------

TEST(NameTable, IntegerLiteralsAsMacroBodiesSpellThem)
{
    // The value is compared only for text that is a number; the zeros in the other rows just fill
    // the column. 2147483647 is the largest value accepted, and one more is refused instead of
    // wrapping.
    struct Case {
        const char* pszText;
        bool bNumber;
        long value;
    } const cases[] = {
        { "102", true, 102 }, { " 0x0010 ", true, 16 }, { "(1001)", true, 1001 },
        { "((7L))", true, 7 }, { "-1", true, -1 }, { "(-2)", true, -2 }, { "40000U", true, 40000 },
        { "0XFF", true, 255 }, { "2147483647", true, 2147483647 },
        { "2147483648", false, 0 }, { "99999999999999999999", false, 0 },
        { "", false, 0 }, { "IDOK", false, 0 }, { "1+1", false, 0 }, { "0x", false, 0 },
        { "12abc", false, 0 }, { "\"text\"", false, 0 }, { "1.5", false, 0 },
        // Octal, as C and the resource compiler read a leading 0.
        { "010", true, 8 }, { "0100", true, 64 }, { "(017)", true, 15 }, { "0", true, 0 },
        { "00", true, 0 }, { "08", false, 0 }, { "0x1g", false, 0 },
    };
    for (const Case& c : cases) {
        long value = 0;
        EXPECT_EQ(c.bNumber, ParseIntegerLiteral(c.pszText, value)) << "'" << c.pszText << "'";
        if (c.bNumber) {
            EXPECT_EQ(c.value, value) << c.pszText;
        }
    }
}

// Parentheses are peeled in place: a token as large as a file, which once
// took seconds a megabyte, reads like any other.
TEST(NameTable, DeeplyParenthesisedLiteralsRead)
{
    // A reader that called itself once per parenthesis would need 400000 nested calls here.
    const size_t nDepth = 400000;
    long value = 0;
    EXPECT_TRUE(ParseIntegerLiteral(std::string(nDepth, '(') + "0x7F" + std::string(nDepth, ')'), value));
    EXPECT_EQ(127, value);
    // One closing parenthesis short: the pairs are matched, not merely skipped.
    EXPECT_FALSE(ParseIntegerLiteral(std::string(nDepth, '(') + "1" + std::string(nDepth - 1, ')'), value));
}

TEST(NameTable, DefinesFromLineMarkedOutputKnowTheirOrigin)
{
    // In these line markers a trailing 1 enters a file, 2 returns to one and 3 marks a system
    // header. The marker last seen decides where a #define comes from, so the order of the lines
    // matters here.
    const char kOutput[] =
        "# 1 \"script.rc\"\n"
        "# 1 \"<built-in>\"\n"
        "#define __SIZEOF_INT__ 4\n"
        "# 1 \"script.rc\"\n"
        "# 1 \"/usr/include/windows.h\" 1 3\n"
        "#define IDOK 1\n"
        "#define WM_SIZE 0x0005\n"
        "#define MAKEWORD(a,b) ((a)|(b))\n"
        "# 5 \"script.rc\" 2\n"
        "# 1 \"resource.h\" 1\n"
        "#define IDD_MAIN 102\n"
        "#define IDC_NAME (1001)\n"
        "#define IDC_ALIAS 1001\n"
        "#define TITLE \"Main\"\n"
        "# 7 \"script.rc\" 2\n"
        "IDD_MAIN DIALOGEX 0, 0, 100, 50\n";
    NameTable names;
    ReadDefines(kOutput, names);
    long value = 0;
    EXPECT_TRUE(names.Resolve("IDOK", value));
    EXPECT_EQ(1, value);
    EXPECT_TRUE(names.Resolve("IDC_ALIAS", value));
    EXPECT_EQ(1001, value);
    // Resolve also takes a literal that no macro defines: 0x66 is 102.
    EXPECT_TRUE(names.Resolve("0x66", value));
    EXPECT_EQ(102, value);
    // A macro with a text body, one with parameters and an unknown name all have no number to
    // give.
    EXPECT_FALSE(names.Resolve("TITLE", value));
    EXPECT_FALSE(names.Resolve("MAKEWORD", value));
    EXPECT_FALSE(names.Resolve("IDC_MISSING", value));

    // Describe goes the other way, from number to name, and falls back to the bare number when no
    // suitable name has it.
    EXPECT_EQ("IDD_MAIN (102)", names.Describe(102));
    EXPECT_EQ("IDC_NAME (1001)", names.Describe(1001));    // the first own name
    EXPECT_EQ("IDOK (1)", names.Describe(1));               // a system header's id
    EXPECT_EQ("4", names.Describe(4));                      // the compiler's own
    EXPECT_EQ("5", names.Describe(5));                      // a system name, not an id
}

// ---- rules file -------------------------------------------------------------

NameTable DemoNames()
{
    NameTable names;
    names.Add("IDOK", 1, true);
    names.Add("IDCANCEL", 2, true);
    names.Add("IDC_LIST", 1017, false);
    // The number between the two checks, 1002, has no name here, so a range has to be read from
    // its ends alone.
    names.Add("IDC_CHECK1", 1001, false);
    names.Add("IDC_CHECK3", 1003, false);
    return names;
}

TEST(RulesFile, EachFormReadsAsTheEngineCallItStandsFor)
{
    const char kRules[] =
        "# the demo\n"
        "\n"
        "IDC_LIST   SXY        # grows\n"
        "1017 x + sy\n"
        "*  R\n"
        "IDOK..IDCANCEL XY\n"
        "IDC_LIST 0 0.5 0 1\n"
        "IDC_LIST 0 0.5 zero 1\n"
        "even IDC_CHECK1..IDC_CHECK3 0 1 down X\n"
        "even 1001..0x3EB 0.333 0\n"
        "min template\n";
    RulesFile rules;
    std::string error;
    ASSERT_TRUE(ParseRulesFile(kRules, DemoNames(), rules, error)) << error;
    // Eleven lines less the comment, the blank line and the min line, which goes to rules.minimum
    // and not into the list.
    ASSERT_EQ(8u, rules.lines.size());

    struct Expected {
        int nLine;
        RuleKind kind;
        long nFirst;
        long nLast;
        bool bRates;
        const char* pszText;
    } const expected[] = {
        { 3, RULE_CONTROL, 1017, 0, false, "SXY" },
        { 4, RULE_CONTROL, 1017, 0, false, "x + sy" },
        { 5, RULE_CONTROL, 0, 0, false, "R" },
        { 6, RULE_RANGE, 1, 2, false, "XY" },
        { 7, RULE_CONTROL, 1017, 0, true, "" },
        { 8, RULE_CONTROL, 1017, 0, false, "0 0.5 zero 1" },
        { 9, RULE_EVEN, 1001, 1003, false, "X" },
        { 10, RULE_EVEN, 1001, 1003, false, "0.0" },
    };
    for (size_t i = 0; i < rules.lines.size(); ++i) {
        const RuleLine& got = rules.lines[i];
        const Expected& want = expected[i];
        EXPECT_EQ(want.nLine, got.nLine) << i;
        EXPECT_EQ(want.kind, got.kind) << i;
        EXPECT_EQ(want.nFirst, got.nFirst) << i;
        // A rule for a single control has no last number to rely on, so nLast is compared only for
        // ranges.
        if (want.kind != RULE_CONTROL) {
            EXPECT_EQ(want.nLast, got.nLast) << i;
        }
        EXPECT_EQ(want.bRates, got.bRates) << i;
        EXPECT_EQ(want.pszText, got.text) << i;
    }
    EXPECT_EQ(0.5, rules.lines[4].rates.rateRight);
    EXPECT_EQ(1.0, rules.lines[4].rates.rateBottom);
    EXPECT_FALSE(rules.lines[6].bHorizontal);
    EXPECT_EQ(1.0, rules.lines[6].gap);
    EXPECT_TRUE(rules.lines[7].bHorizontal);
    EXPECT_EQ(0.333, rules.lines[7].span);
    EXPECT_TRUE(rules.minimum.bSet);
    EXPECT_TRUE(rules.minimum.bTemplate);
}

TEST(RulesFile, AnUnreadableLineNamesItsNumber)
{
    // The expected messages are compared whole, number included. "IDOK.." leaves an empty last
    // end, which is quoted as ''. "inf" is refused although number parsers often accept it, and
    // the blank after "*" does not count as a rule.
    struct Case {
        const char* pszRules;
        const char* pszError;
    } const cases[] = {
        { "IDC_LIST SX\nIDC_LIST\n", "line 2: a rule is missing" },
        { "IDC_MISSING SX\n", "line 1: 'IDC_MISSING' is neither a number nor a name from the script's headers" },
        { "\n\n1..IDC_NONE X\n", "line 3: 'IDC_NONE' is neither a number nor a name from the script's headers" },
        { "IDOK.. X\n", "line 1: '' is neither a number nor a name from the script's headers" },
        { "even IDC_CHECK1 0 1\n", "line 1: 'IDC_CHECK1' is not a range FIRST..LAST" },
        { "even IDC_CHECK1..IDC_CHECK3 0\n", "line 1: even needs FIRST..LAST SPAN GAP" },
        { "even IDC_CHECK1..IDC_CHECK3 half 1\n", "line 1: SPAN and GAP must be numbers" },
        { "even IDC_CHECK1..IDC_CHECK3 0 inf\n", "line 1: SPAN and GAP must be numbers" },
        { "min\n", "line 1: min takes 'template' or WIDTHxHEIGHT" },
        { "min 300x\n", "line 1: min takes 'template' or WIDTHxHEIGHT" },
        { "# IDC_LIST\n* \n", "line 2: a rule is missing" },
    };
    for (const Case& c : cases) {
        RulesFile rules;
        std::string error;
        EXPECT_FALSE(ParseRulesFile(c.pszRules, DemoNames(), rules, error)) << c.pszRules;
        EXPECT_EQ(c.pszError, error) << c.pszRules;
    }
}

// Every blank splits words and begins the rule text alike; a lone CR ends a
// line as LF and CR LF do.
TEST(RulesFile, BlanksAndLineEndsOfEveryKind)
{
    // The vertical tab, form feed and tab each stand where a space would. The fourth case ends
    // without a line end and its last rule must still be read. bHorizontal is compared only for
    // even rules; elsewhere it fills the column.
    struct Case {
        const char* pszRules;
        size_t nLines;
        bool bRates;            // of the last line
        const char* pszText;
        bool bHorizontal;
    } const cases[] = {
        { "IDC_LIST\v0 0.5 0 1\n", 1, true, "", false },
        { "even IDC_CHECK1..IDC_CHECK3 0 1\fdown X\n", 1, false, "X", false },
        { "IDC_LIST SX\rIDOK XY\r", 2, false, "XY", false },
        { "# note\rIDC_LIST SX\r\nIDOK\tXY", 2, false, "XY", false },
        { "\r\r\rIDOK X\r", 1, false, "X", false },
    };
    for (const Case& c : cases) {
        RulesFile rules;
        std::string error;
        ASSERT_TRUE(ParseRulesFile(c.pszRules, DemoNames(), rules, error)) << c.pszRules << error;
        ASSERT_EQ(c.nLines, rules.lines.size()) << c.pszRules;
        const RuleLine& last = rules.lines.back();
        EXPECT_EQ(c.bRates, last.bRates) << c.pszRules;
        EXPECT_EQ(c.pszText, last.text) << c.pszRules;
        if (last.kind == RULE_EVEN) {
            EXPECT_EQ(c.bHorizontal, last.bHorizontal) << c.pszRules;
        }
    }
    RulesFile rules;
    std::string error;
    ASSERT_TRUE(ParseRulesFile("IDC_LIST\v0 0.5 0 1", DemoNames(), rules, error));
    // The values are checked too, so that a vertical tab before the first number cannot upset the
    // reading of the rates.
    EXPECT_EQ(0.5, rules.lines[0].rates.rateRight);
    // The number of a line after lone CRs.
    EXPECT_FALSE(ParseRulesFile("IDOK X\r\rIDC_NONE X\r", DemoNames(), rules, error));
    // The empty line between the two CRs is counted, which makes the bad one the third.
    EXPECT_EQ("line 3: 'IDC_NONE' is neither a number nor a name from the script's headers", error);
}

TEST(RulesFile, MinimumWindowSizeInPixels)
{
    RulesFile rules;
    std::string error;
    ASSERT_TRUE(ParseRulesFile("min 300x240\n", DemoNames(), rules, error)) << error;
    EXPECT_TRUE(rules.minimum.bSet);
    // The pixel form sets cx and cy and leaves bTemplate off, which is how a user of the minimum
    // tells the two forms apart.
    EXPECT_FALSE(rules.minimum.bTemplate);
    EXPECT_EQ(300, rules.minimum.cx);
    EXPECT_EQ(240, rules.minimum.cy);
}

// ---- sizes ------------------------------------------------------------------

TEST(SizeList, EntriesResolveAgainstTheTemplateAndTheMinimum)
{
    const SIZE templateSize = { 425, 305 };
    const SIZE minimum = { 281, 217 };
    // An empty list stands for template, 150%, 200% and min. Percentages apply to the template and
    // round to the nearest pixel, halves upward: 150% of 425 is 637.5, giving 638, and 1% of 305
    // is 3.05, giving 3.
    struct Case {
        const char* pszList;
        std::vector<SIZE> sizes;
    } const cases[] = {
        { "", { { 425, 305 }, { 638, 458 }, { 850, 610 }, { 281, 217 } } },
        { "template", { { 425, 305 } } },
        { "min,50%,640x480", { { 281, 217 }, { 213, 153 }, { 640, 480 } } },
        { "1%", { { 4, 3 } } },
    };
    for (const Case& c : cases) {
        std::vector<SizeEntry> entries;
        std::string error;
        ASSERT_TRUE(ParseSizeList(c.pszList, entries, error)) << c.pszList << ": " << error;
        ASSERT_EQ(c.sizes.size(), entries.size()) << c.pszList;
        for (size_t i = 0; i < entries.size(); ++i) {
            const SIZE got = ResolveSize(entries[i], templateSize, minimum);
            EXPECT_EQ(c.sizes[i].cx, got.cx) << c.pszList << " #" << i;
            EXPECT_EQ(c.sizes[i].cy, got.cy) << c.pszList << " #" << i;
        }
    }
    // One bad entry refuses the whole list, and an empty entry before or after a comma is a bad
    // one. A bare number without a percent sign is no size, and neither a zero percentage nor a
    // zero width is accepted.
    for (const char* pszBad : { "big", "150", "0%", "%", "640x", "x480", "0x480", "640x480,",
                                ",min", "1234567x2", "-5%" }) {
        std::vector<SizeEntry> entries;
        std::string error;
        EXPECT_FALSE(ParseSizeList(pszBad, entries, error)) << pszBad;
        EXPECT_NE(std::string::npos, error.find("is not a size")) << pszBad;
    }
}

// ---- layout checks ----------------------------------------------------------

TEST(LayoutChecks, SmallestSafeExtentStopsAtTheFirstControlThatBreaks)
{
    // A control is given as near edge, far edge and the rate at which each follows the change in
    // extent. nExtent is the smallest extent at which everything still holds; nControl and fault
    // tell what breaks one pixel below it, or are -1 and FAULT_NONE when the walk ends unbroken.
    struct Case {
        const char* pszName;
        std::vector<AxisEdges> controls;
        int floor;
        int nExtent;
        int nControl;
        AxisFault fault;
    } const cases[] = {
        // Initial extent 100 throughout.
        { "moves with the far side: its near edge leaves at 89",
          { { 10, 50, 1.0, 1.0 } }, 0, 90, 0, FAULT_BEFORE_START },
        { "stretches: no width left below 60", { { 10, 50, 0.0, 1.0 } }, 0, 60, 0, FAULT_NEGATIVE },
        { "stays still: its far edge leaves below 50", { { 10, 50, 0.0, 0.0 } }, 0, 50, 0, FAULT_PAST_END },
        { "half a change, truncated toward zero: 10 + trunc(-21 x 0.5) = 0",
          { { 10, 50, 0.5, 0.5 } }, 0, 79, 0, FAULT_BEFORE_START },
        { "scales with the client area: nothing breaks", { { 10, 50, 0.1, 0.5 } }, 0, 0, -1, FAULT_NONE },
        { "the floor ends the walk", { { 10, 50, 0.0, 0.0 } }, 70, 70, -1, FAULT_NONE },
        { "floor above the initial extent", { { 10, 50, 0.0, 0.0 } }, 150, 100, -1, FAULT_NONE },
        { "the larger limit of two controls", { { 10, 50, 0.0, 0.0 }, { 10, 20, 1.0, 1.0 } }, 0, 90, 1,
          FAULT_BEFORE_START },
        { "outside already at the template: not counted", { { -5, 120, 0.0, 0.0 } }, 0, 0, -1, FAULT_NONE },
        { "empty already at the template: only its leaving counts", { { 30, 20, 0.0, 0.0 } }, 0, 20, 0,
          FAULT_PAST_END },
    };
    // For the stretching control at 60 the change is -40, so its far edge is 50 - 40 = 10 and its
    // width 0, which still passes; at 59 the far edge would be 9, left of the near one. With rate
    // 0.5, extent 78 gives 10 - 11 = -1, so 79 is the last good one.
    for (const Case& c : cases) {
        const AxisLimit limit = SmallestSafeExtent(c.controls, 100, c.floor);
        EXPECT_EQ(c.nExtent, limit.nExtent) << c.pszName;
        EXPECT_EQ(c.nControl, limit.nControl) << c.pszName;
        EXPECT_EQ(c.fault, limit.fault) << c.pszName;
    }
}

TEST(LayoutChecks, OnlyOverlapsThatTheTemplateDidNotHaveAreNew)
{
    // Rectangles leave out their right and bottom edges, so 0 and 1 touch at x = 10 without
    // overlapping. An empty rectangle overlaps nothing, which makes each later overlap of 4 a new
    // one.
    const std::vector<RECT> initial = {
        { 0, 0, 10, 10 },       // 0: beside 1
        { 10, 0, 20, 10 },      // 1
        { 0, 20, 40, 60 },      // 2: a group box holding 3
        { 5, 25, 15, 35 },      // 3
        { 50, 50, 50, 60 },     // 4: empty
    };
    const std::vector<RECT> now = {
        { 0, 0, 11, 10 },       // one pixel into 1
        { 10, 0, 20, 10 },
        { 0, 20, 40, 60 },
        { 5, 25, 15, 35 },      // still inside 2: not new
        { 0, 0, 60, 60 },       // grown over everything
    };
    // Pairs name the smaller index first and come in ascending order. The pair 2 and 3 is absent
    // because it overlapped from the start.
    const std::vector<std::pair<int, int> > expected = { { 0, 1 }, { 0, 4 }, { 1, 4 }, { 2, 4 }, { 3, 4 } };
    EXPECT_EQ(expected, NewOverlaps(initial, now));
    EXPECT_TRUE(NewOverlaps(initial, initial).empty());
}

}  // namespace
