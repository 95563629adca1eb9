// The layout a dialog keeps in its resource file, read from bytes: the line
// language both the resource and the preview's rules file write, Tensilo's
// records and the dialog editor's percentages, whole, cut and bad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout_line.h"
#include "engine/layout_resource.h"

namespace {

// ---- the line language -------------------------------------------------------

TEST(LayoutLine, EveryBlankSplitsWordsAndStartsTheRestOfTheLine)
{
    struct Case {
        const char* pszText;
        std::vector<std::string> words;
        // How many leading words TextAfterWords passes over. In the "even 1..2 0 1" case, 4 skips
        // the keyword, the range and both numbers and leaves "down X". Skipping more words than
        // there are gives an empty text.
        size_t nSkip;
        const char* pszRest;
    } const cases[] = {
        { "a b", { "a", "b" }, 1, "b" },
        { "IDC_LIST\v0 0.5 0 1", { "IDC_LIST", "0", "0.5", "0", "1" }, 1, "0 0.5 0 1" },
        { "even 1..2 0 1\fdown X", { "even", "1..2", "0", "1", "down", "X" }, 4, "down X" },
        { "\t x\r\ny \f", { "x", "y" }, 1, "y" },
        { "  ", {}, 0, "" },
        { "one", { "one" }, 1, "" },
        { "one two", { "one", "two" }, 3, "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.words, LineWords(c.pszText)) << c.pszText;
        // Blanks at the end are dropped from the rest as well: after skipping x, the text "y \f"
        // must come back as "y".
        EXPECT_EQ(c.pszRest, TextAfterWords(c.pszText, c.nSkip)) << c.pszText;
    }
}

TEST(LayoutLine, EachFormReadsAsItsEngineCall)
{
    struct Case {
        const char* pszText;
        bool bRead;
        // Checked for refused lines too: "even 1" fails but is still expected to report LINE_EVEN,
        // so the kind is settled before the rest of the line is judged.
        LayoutLineKind kind;
        // True only when the line is exactly four numbers, and the rule text is then empty. With a
        // word among them, or a fifth number, the line still reads but is handed on as text for
        // the rule itself to be judged later.
        bool bRates;
        // Holds the reason instead when bRead is false. For an even line it is what follows the
        // numbers and the direction, or "0.0" when nothing does.
        const char* pszRule;        // the text handed on, or the why
        double span, gap;
        // An even line runs across unless it says down: both "even 1 0.5" and "even 1 1 X+Y" give
        // true.
        bool bHorizontal;
        int cx, cy;
        bool bTemplate;
    } const cases[] = {
        { "SX", true, LINE_RULE, false, "SX", 0, 0, false, 0, 0, false },
        { " x + sy ", true, LINE_RULE, false, "x + sy", 0, 0, false, 0, 0, false },
        { "0 0.5\v0 1", true, LINE_RULE, true, "", 0, 0, false, 0, 0, false },
        { "0 0.5 zero 1", true, LINE_RULE, false, "0 0.5 zero 1", 0, 0, false, 0, 0, false },
        { "0 0.5 0 1 2", true, LINE_RULE, false, "0 0.5 0 1 2", 0, 0, false, 0, 0, false },
        { "even 1 0.5", true, LINE_EVEN, false, "0.0", 1, 0.5, true, 0, 0, false },
        { "even 0 1\fdown X", true, LINE_EVEN, false, "X", 0, 1, false, 0, 0, false },
        { "even 0.333 0 across SY", true, LINE_EVEN, false, "SY", 0.333, 0, true, 0, 0, false },
        { "even 1 1 X+Y", true, LINE_EVEN, false, "X+Y", 1, 1, true, 0, 0, false },
        { "min template", true, LINE_MINIMUM, false, "", 0, 0, false, 0, 0, true },
        { "min\t300x240", true, LINE_MINIMUM, false, "", 0, 0, false, 300, 240, false },
        { "", false, LINE_RULE, false, "a rule is missing", 0, 0, false, 0, 0, false },
        { " \r\n", false, LINE_RULE, false, "a rule is missing", 0, 0, false, 0, 0, false },
        { "even 1", false, LINE_EVEN, false, "even needs SPAN GAP", 0, 0, false, 0, 0, false },
        { "even half 1", false, LINE_EVEN, false, "SPAN and GAP must be numbers", 0, 0, false, 0, 0, false },
        { "even 1 nan", false, LINE_EVEN, false, "SPAN and GAP must be numbers", 0, 0, false, 0, 0, false },
        { "even 1e999 0", false, LINE_EVEN, false, "SPAN and GAP must be numbers", 0, 0, false, 0, 0, false },
        { "min", false, LINE_MINIMUM, false, "min takes 'template' or WIDTHxHEIGHT", 0, 0, false, 0, 0, false },
        { "min 0x10", false, LINE_MINIMUM, false, "min takes 'template' or WIDTHxHEIGHT", 0, 0, false, 0, 0, false },
        { "min 1234567x10", false, LINE_MINIMUM, false, "min takes 'template' or WIDTHxHEIGHT", 0, 0, false, 0, 0, false },
        { "min template 2", false, LINE_MINIMUM, false, "min takes 'template' or WIDTHxHEIGHT", 0, 0, false, 0, 0, false },
    };
    for (const Case& c : cases) {
        // A fresh line for each case, so that no field can pass on a value left by the case
        // before.
        LayoutLine line;
        std::string why;
        const bool bRead = ParseLayoutLine(c.pszText, line, why);
        EXPECT_EQ(c.bRead, bRead) << c.pszText;
        EXPECT_EQ(c.kind, line.kind) << c.pszText;
        // After a refusal only the kind and the reason are compared; the other columns of such a
        // row are mere fillers.
        if (!c.bRead) {
            EXPECT_EQ(c.pszRule, why) << c.pszText;
            continue;
        }
        EXPECT_EQ(c.bRates, line.rule.bRates) << c.pszText;
        EXPECT_EQ(c.pszRule, line.rule.text) << c.pszText;
        if (c.kind == LINE_EVEN) {
            // An exact comparison: 0.333 must be read to the same double that the compiler makes
            // of the literal.
            EXPECT_EQ(c.span, line.span) << c.pszText;
            EXPECT_EQ(c.gap, line.gap) << c.pszText;
            EXPECT_EQ(c.bHorizontal, line.bHorizontal) << c.pszText;
        }
        // The size columns count for a minimum line only. For "min template" no size is given in
        // the line, and 0 by 0 is expected along with the flag.
        if (c.kind == LINE_MINIMUM) {
            EXPECT_EQ(c.bTemplate, line.bMinTemplate) << c.pszText;
            EXPECT_EQ(c.cx, line.cx) << c.pszText;
            EXPECT_EQ(c.cy, line.cy) << c.pszText;
        }
    }
    // The table tells only whether a line was read as rates. Here the values are checked in their
    // order of left, right, top, bottom, with a vertical tab as one of the blanks.
    LayoutLine line;
    std::string why;
    ASSERT_TRUE(ParseLayoutLine("0 0.5\v0 1", line, why));
    EXPECT_EQ(0.0, line.rule.rates.rateLeft);
    EXPECT_EQ(0.5, line.rule.rates.rateRight);
    EXPECT_EQ(0.0, line.rule.rates.rateTop);
    EXPECT_EQ(1.0, line.rule.rates.rateBottom);
}

// ---- TENSILO_LAYOUT ------------------------------------------------------------

void PutRecord(std::string& out, int nFirst, int nLast, const std::string& line)
{
    // Both ids go out as 16 bits with the low byte first, so 1001, which is 0x03E9, becomes E9 03.
    // The line and its NUL follow with no padding, which makes a record for "SX" 4 + 2 + 1 = 7
    // bytes long.
    for (int id : { nFirst, nLast }) {
        out += static_cast<char>(id & 0xFF);
        out += static_cast<char>((id >> 8) & 0xFF);
    }
    out += line;
    out += '\0';
}

void Read(const std::string& bytes, TensiloLayout& layout)
{
    // Its own storage, exactly as large as the bytes, for every cut.
    std::vector<BYTE> copy(bytes.begin(), bytes.end());
    // Empty input goes in as a null pointer with size 0, so the reader has to cope with null as
    // long as the size is 0.
    ReadTensiloLayout(copy.empty() ? NULL : copy.data(), copy.size(), layout);
}

TEST(TensiloLayoutResource, RecordsReadInOrderWithTheirIdsAndLines)
{
    std::string bytes;
    PutRecord(bytes, 1001, 1001, "SX");
    PutRecord(bytes, 1, 2, "XY");
    PutRecord(bytes, 0, 0, "0.0");
    PutRecord(bytes, 1006, 1008, "even 1 1 across Y");
    PutRecord(bytes, 0, 0, "min template");
    // 0xFFFF must come back as 65535 and not as -1, so the ids are read as unsigned.
    PutRecord(bytes, 0xFFFF, 0xFFFF, "X\xc3\xa9");    // UTF-8 is kept as it is
    TensiloLayout layout;
    Read(bytes, layout);
    EXPECT_TRUE(layout.faults.empty());
    struct Expected {
        int nFirst, nLast;
        const char* pszText;
        LayoutLineKind kind;
    } const expected[] = {
        { 1001, 1001, "SX", LINE_RULE }, { 1, 2, "XY", LINE_RULE }, { 0, 0, "0.0", LINE_RULE },
        { 1006, 1008, "even 1 1 across Y", LINE_EVEN }, { 0, 0, "min template", LINE_MINIMUM },
        { 0xFFFF, 0xFFFF, "X\xc3\xa9", LINE_RULE },
    };
    // Stops before the loop could index past the six expected rows.
    ASSERT_EQ(6u, layout.records.size());
    for (size_t i = 0; i < layout.records.size(); ++i) {
        const LayoutRecord& got = layout.records[i];
        // Records are numbered from 1, as in the warnings, while the vector counts from 0.
        EXPECT_EQ(static_cast<int>(i + 1), got.nRecord);
        EXPECT_EQ(expected[i].nFirst, got.nFirstID) << i;
        EXPECT_EQ(expected[i].nLast, got.nLastID) << i;
        EXPECT_EQ(expected[i].pszText, got.text) << i;
        EXPECT_EQ(expected[i].kind, got.line.kind) << i;
    }
}

// A bad line is a fault of its own and reading goes on; a cut ends it.
TEST(TensiloLayoutResource, BadAndCutRecordsAreFaultsWithTheirNumbers)
{
    std::string sound;
    PutRecord(sound, 1001, 1001, "SX");
    struct Case {
        const char* pszName;
        // Bytes holding a NUL are given with their length, since a plain literal would end at the
        // first one: 4 for the ids, 8 for "even x 1" and 1 for the NUL make 13. That literal is
        // split because the e of even would otherwise be read as part of the \x00 escape.
        std::string bytes;
        // Counts the sound records only. Up to three zero bytes at the end pass as padding, but
        // four are a pair of zero ids whose line has no NUL, and five are a whole record with an
        // empty line, each a fault.
        size_t nRecords;
        // A fault's number is its place among all the records, sound ones included: a cut after
        // one sound record is a fault of record 2.
        std::vector<int> faultRecords;
        std::vector<std::string> whys;
    } const cases[] = {
        { "empty", "", 0, {}, {} },
        { "padding after the last record", sound + std::string(3, '\0'), 1, {}, {} },
        { "ids cut short", sound + "\x01\x02\x03", 1, { 2 }, { "record cut short in its ids" } },
        { "one byte of ids", std::string("\x05", 1), 0, { 1 }, { "record cut short in its ids" } },
        { "line without its NUL", sound + std::string("\xe9\x03\xe9\x03SX", 6), 1, { 2 },
          { "line without its NUL" } },
        { "four zero bytes", std::string(4, '\0'), 0, { 1 }, { "line without its NUL" } },
        { "empty line", std::string(5, '\0') + sound, 1, { 1 }, { "a rule is missing" } },
        { "bad even, then a sound one", std::string("\x01\x00\x02\x00" "even x 1\0", 13) + sound, 1,
          { 1 }, { "SPAN and GAP must be numbers" } },
        { "min for a control", std::string("\x01\x00\x01\x00" "min 10x10\0", 14) + sound, 1,
          { 1 }, { "min is for ids 0, 0" } },
    };
    for (const Case& c : cases) {
        TensiloLayout layout;
        Read(c.bytes, layout);
        EXPECT_EQ(c.nRecords, layout.records.size()) << c.pszName;
        // Both expected lists are indexed by fault below, so the counts have to agree first.
        ASSERT_EQ(c.faultRecords.size(), layout.faults.size()) << c.pszName;
        for (size_t i = 0; i < layout.faults.size(); ++i) {
            EXPECT_EQ(c.faultRecords[i], layout.faults[i].nRecord) << c.pszName;
            EXPECT_EQ(c.whys[i], layout.faults[i].why) << c.pszName;
        }
    }
}

// Every cut of a sound resource: the records wholly before the cut are read,
// and a cut inside a record is a fault of that record.
TEST(TensiloLayoutResource, EveryCutReadsTheWholeRecordsBeforeIt)
{
    std::string bytes;
    std::vector<size_t> ends;
    for (const char* pszLine : { "SX", "even 1 1 down X", "XY" }) {
        PutRecord(bytes, 1001, 1003, pszLine);
        // The ends fall at 7, 27 and 34, as the middle line has 15 characters and its record
        // therefore 20 bytes.
        ends.push_back(bytes.size());
    }
    // Runs through the empty input and the uncut one as well. A cut at 10 leaves the first record
    // whole and three bytes of the second, so one record and a fault numbered 2 are expected. The
    // ids begin with a byte other than zero, so what is left of a cut record can never pass for
    // padding.
    for (size_t n = 0; n <= bytes.size(); ++n) {
        TensiloLayout layout;
        Read(bytes.substr(0, n), layout);
        size_t nWhole = 0;
        // No record ends at 0, so the empty input has to be counted as a clean end by hand.
        bool bAtEnd = n == 0;
        for (size_t end : ends) {
            nWhole += end <= n ? 1 : 0;
            bAtEnd = bAtEnd || end == n;
        }
        EXPECT_EQ(nWhole, layout.records.size()) << "cut at " << n;
        EXPECT_EQ(bAtEnd ? 0u : 1u, layout.faults.size()) << "cut at " << n;
        // The count above is only an EXPECT, so the list may still be empty here and must be
        // tested before it is indexed.
        if (!bAtEnd && !layout.faults.empty()) {
            EXPECT_EQ(static_cast<int>(nWhole + 1), layout.faults[0].nRecord) << "cut at " << n;
        }
    }
}

// ---- AFX_DIALOG_LAYOUT ------------------------------------------------------

std::string Words(std::initializer_list<int> words)
{
    std::string out;
    for (int w : words) {
        out += static_cast<char>(w & 0xFF);
        out += static_cast<char>((w >> 8) & 0xFF);
    }
    return out;
}

// The edges in the order used by the tables. Left is move X and right is move X plus size X; top
// and bottom come from the Y pair in the same way.
struct Rates {
    double left, right, top, bottom;
};

TEST(DialogEditorLayout, PercentagesBecomeRatesEachClampedToAHundred)
{
    struct Case {
        const char* pszName;
        std::string bytes;
        // Set when there is no full version word or the version is not 0; no items are given then.
        // A cut is milder: the whole records before it are kept.
        bool bRefused;
        bool bCut;
        // False for a record of four zeros. Such a record still takes up an item, so the items
        // after it keep their places, by which they are paired with the controls.
        std::vector<bool> moves;
        // For the words 50, 25, 50, 75 the left edge gets 0.5 and the right 0.5 + 0.5 = 1, the top
        // 0.25 and the bottom 0.25 + 0.75 = 1. The clamp is on each percentage and not on the sum,
        // so 250 with 101 gives a left of 1 and a right of 2.
        std::vector<Rates> rates;
    } const cases[] = {
        { "a version alone is no layout", Words({ 0 }), false, false, {}, {} },
        { "stretch across, then down and across",
          Words({ 0, 0, 0, 100, 0, 0, 0, 100, 100 }), false, false, { true, true },
          { { 0, 1, 0, 0 }, { 0, 1, 0, 1 } } },
        { "move to the corner", Words({ 0, 100, 100, 0, 0 }), false, false, { true },
          { { 1, 1, 1, 1 } } },
        { "half and quarters", Words({ 0, 50, 25, 50, 75 }), false, false, { true },
          { { 0.5, 1, 0.25, 1 } } },
        { "zeros leave the control alone", Words({ 0, 0, 0, 0, 0, 100, 0, 0, 0 }), false, false,
          { false, true }, { { 0, 0, 0, 0 }, { 1, 1, 0, 0 } } },
        { "above a hundred is a hundred", Words({ 0, 250, 0xFFFF, 101, 300 }), false, false,
          { true }, { { 1, 2, 1, 2 } } },
        { "a cut record after a whole one", Words({ 0, 100, 0, 0, 0, 100, 100 }), false, true,
          { true }, { { 1, 1, 0, 0 } } },
        { "an odd byte", Words({ 0 }) + "\x01", false, true, {}, {} },
        { "another version", Words({ 1, 100, 0, 0, 0 }), true, false, {}, {} },
        { "no version word", std::string("\0", 1), true, false, {}, {} },
        { "nothing at all", std::string(), true, false, {}, {} },
    };
    for (const Case& c : cases) {
        std::vector<BYTE> copy(c.bytes.begin(), c.bytes.end());
        DialogLayout layout;
        ReadDialogLayout(copy.empty() ? NULL : copy.data(), copy.size(), layout);
        EXPECT_EQ(c.bRefused, layout.bRefused) << c.pszName;
        EXPECT_EQ(c.bCut, layout.bCut) << c.pszName;
        // A reason must be there exactly when the layout was refused or cut, and a layout with no
        // records is neither.
        EXPECT_EQ(c.bRefused || c.bCut, !layout.why.empty()) << c.pszName;
        ASSERT_EQ(c.moves.size(), layout.items.size()) << c.pszName;
        for (size_t i = 0; i < layout.items.size(); ++i) {
            EXPECT_EQ(c.moves[i], layout.items[i].bMoves) << c.pszName << " " << i;
            EXPECT_DOUBLE_EQ(c.rates[i].left, layout.items[i].rates.rateLeft) << c.pszName << " " << i;
            EXPECT_DOUBLE_EQ(c.rates[i].right, layout.items[i].rates.rateRight) << c.pszName << " " << i;
            EXPECT_DOUBLE_EQ(c.rates[i].top, layout.items[i].rates.rateTop) << c.pszName << " " << i;
            EXPECT_DOUBLE_EQ(c.rates[i].bottom, layout.items[i].rates.rateBottom) << c.pszName << " " << i;
        }
    }
    // The reason has to name the version that was found, so a number other than the table's is
    // tried here.
    DialogLayout refused;
    const std::string version3 = Words({ 3, 100, 0, 0, 0 });
    ReadDialogLayout(reinterpret_cast<const BYTE*>(version3.data()), version3.size(), refused);
    EXPECT_EQ("version 3 is not 0: nothing applied", refused.why);
}

}  // namespace
