// The CString operations that the expression parser and the dialogs rely on.
#include <gtest/gtest.h>

#include "platform/cstring.h"

namespace {

// The start is the first index examined: from 1 the '+' at 1 itself is found, from 2 the search
// runs on to the one at 4, and from 5 only "Y" is left.
TEST(CString, FindFromAPosition)
{
    struct Case { const char* text; char ch; int start; int expected; };
    const Case cases[] = {
        { "X+SY+Y", '+', 0, 1 },
        { "X+SY+Y", '+', 1, 1 },
        { "X+SY+Y", '+', 2, 4 },
        { "X+SY+Y", '+', 5, -1 },
        { "X+SY+Y", '+', 6, -1 },       // at the end
        { "X+SY+Y", '+', 99, -1 },      // past the end
        { "X+SY+Y", '+', -3, 1 },       // negative start reads as 0
        { "", '+', 0, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CString(c.text).Find(c.ch, c.start)) << c.text << " from " << c.start;

    EXPECT_EQ(2, CString("X+SY").Find("SY"));
    // From 3 only "Y" remains, so the match that begins at 2 is no longer seen.
    EXPECT_EQ(-1, CString("X+SY").Find("SY", 3));
    EXPECT_EQ(0, CString("abc").Find(""));
}

TEST(CString, ReverseFindMidRight)
{
    CString s("(1)(2)X");
    EXPECT_EQ(5, s.ReverseFind(')'));
    EXPECT_EQ(-1, s.ReverseFind('#'));
    EXPECT_STREQ("1)(2", s.Mid(1, 4));
    EXPECT_STREQ("X", s.Mid(6));
    // The text has seven characters, so 7 is the first start with nothing behind it. A start
    // beyond that also gives empty text, a count that is too long is clipped, and a negative count
    // takes nothing.
    EXPECT_STREQ("", s.Mid(7));
    EXPECT_STREQ("", s.Mid(50, 2));
    EXPECT_STREQ("(2)X", s.Mid(3, 100));
    EXPECT_STREQ("", s.Mid(2, -1));
    EXPECT_STREQ("2)X", s.Right(3));
    EXPECT_STREQ("(1)(2)X", s.Right(30));
    EXPECT_STREQ("", s.Right(0));
    EXPECT_STREQ("(1", s.Left(2));
}

TEST(CString, RemoveTakesEveryOccurrence)
{
    CString s(" x + s y \t");
    // Remove returns how many characters it took out, so a second call finds none and returns 0.
    EXPECT_EQ(5, s.Remove(' '));
    EXPECT_STREQ("x+sy\t", s);      // tabs stay
    EXPECT_EQ(0, s.Remove(' '));
}

TEST(CString, MakeUpperLeavesDoubleByteCharactersAlone)
{
    CString s("x+sy 0.5e-1x");
    s.MakeUpper();
    EXPECT_STREQ("X+SY 0.5E-1X", s);

    // Only under code page 936 are these two bytes one character. The literals are split because a
    // hex escape takes in the hex digits after it, and 'a' and 'b' would count as such.
    if (::GetACP() == 936) {
        // 0xB0 0x61 is one GBK character whose trail byte is 'a'.
        CString gbk("\xB0" "a" "b");
        gbk.MakeUpper();
        EXPECT_STREQ("\xB0" "aB", gbk);
    }
}

TEST(CString, FormatFollowsPrintfAndKeepsArgumentsLiteral)
{
    CString s;
    s.Format("0000%d", 19);
    EXPECT_STREQ("000019", s);
    // The argument's own percent signs must come through as text and not be read as further
    // conversions.
    s.Format("'%s' is not a predefined keyword.", "%S%N");
    EXPECT_STREQ("'%S%N' is not a predefined keyword.", s);
    CString longText(std::string(5000, 'k').c_str());
    // The cast hands "%s" a character pointer instead of a class object. 5000 characters and the
    // two brackets make 5002, so nothing is cut off.
    s.Format("<%s>", static_cast<const char*>(longText));
    EXPECT_EQ(5002, s.GetLength());
}

TEST(CString, CompareGetAtEmptyAndAppend)
{
    CString s("RX");
    EXPECT_EQ(0, s.Compare("RX"));
    EXPECT_LT(s.Compare("RY"), 0);
    EXPECT_GT(s.Compare("R"), 0);
    EXPECT_EQ('X', s.GetAt(1));
    EXPECT_EQ('\0', s.GetAt(2));
    EXPECT_EQ('\0', s.GetAt(-1));
    s += ',';
    EXPECT_STREQ("RX,", s);
    EXPECT_FALSE(s.IsEmpty());
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(0, s.GetLength());
    CString fromNull(static_cast<const char*>(nullptr));
    EXPECT_TRUE(fromNull.IsEmpty());
}

TEST(CString, GetBufferAndReleaseBuffer)
{
    CString s;
    // Room for 99 characters plus the NUL, hence the 100 given to lstrcpynA, which counts the NUL.
    // ReleaseBuffer without an argument then measures the text up to it.
    char* p = s.GetBuffer(99);
    lstrcpynA(p, "Button", 100);
    s.ReleaseBuffer();
    EXPECT_STREQ("Button", s);
    EXPECT_EQ(6, s.GetLength());

    p = s.GetBuffer(10);
    p[2] = '\0';
    s.ReleaseBuffer(4);     // an explicit length is kept even past a NUL
    EXPECT_EQ(4, s.GetLength());
}

TEST(CString, LoadStringOfAMissingResourceGivesEmpty)
{
    // The old text shows that a failed load clears the string.
    CString s("stale");
    EXPECT_FALSE(s.LoadStringA(54321));
    EXPECT_TRUE(s.IsEmpty());
}

}  // namespace
