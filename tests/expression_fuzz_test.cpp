// Generated rule texts, seeded and bounded: every parse returns, reads no
// byte past the text, agrees with itself under the spelling freedoms of the
// language (spaces, case), and the rates it gives drive resize passes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/rate_layout.h"
#include "kit/engine_fixture.h"
#include "kit/message_box_watcher.h"

namespace {

const unsigned kSeed = 0x7E5117u;
const char kWarningTail[] = "' is not a predefined keyword.";
// The window system shows a message box's text only below about 32K
// characters; a longer one is shown and read back empty (32-bit wine) or as
// a few stray characters (64-bit wine), so only its presence is compared.
const size_t kLongestShownText = 30000;

// A copy of a text whose terminating NUL is the last readable byte: the
// page after it is inaccessible, so any read beyond the text faults.
class GuardedText {
public:
    explicit GuardedText(const std::string& text) : m_pBase(NULL), m_psz(NULL)
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        const size_t page = info.dwPageSize;
        const size_t dataPages = (text.size() + 1 + page - 1) / page;
        m_pBase = static_cast<char*>(
            VirtualAlloc(NULL, (dataPages + 1) * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        if (!m_pBase)
            return;
        DWORD old;
        char* pGuard = m_pBase + dataPages * page;
        if (!VirtualProtect(pGuard, page, PAGE_NOACCESS, &old))
            return;
        m_psz = pGuard - (text.size() + 1);
        std::memcpy(m_psz, text.c_str(), text.size() + 1);
    }
    ~GuardedText()
    {
        if (m_pBase)
            VirtualFree(m_pBase, 0, MEM_RELEASE);
    }
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    const char* Get() const { return m_psz; }

private:
    char* m_pBase;
    char* m_psz;
};

char Pick(std::mt19937& random, const char* pszAlphabet)
{
    const size_t n = std::strlen(pszAlphabet);
    return pszAlphabet[std::uniform_int_distribution<size_t>(0, n - 1)(random)];
}

// Any mix of the language's characters and a few strangers.
std::string NoiseText(std::mt19937& random, size_t nLength)
{
    std::string text;
    for (size_t i = 0; i < nLength; ++i)
        text += Pick(random, "XYSPRExyspre0123456789-.()+ \t%n");
    return text;
}

// Mostly well-formed terms, now and then disturbed, so that many parses
// succeed and give rates worth resizing with.
std::string TermText(std::mt19937& random, int nTerms)
{
    static const char* const keywords[] = { "X", "Y", "XY", "P", "PX", "PY", "PXY", "SX",
                                            "SY", "S", "SXY", "RX", "RY", "R", "RXY", "" };
    std::uniform_int_distribution<int> choice(0, 15);
    std::string text;
    for (int t = 0; t < nTerms; ++t) {
        if (t)
            text += '+';
        const int shape = choice(random) % 4;
        std::string factor;
        for (int i = choice(random) % 5; i > 0; --i)
            factor += Pick(random, "0123456789.-E");
        const std::string keyword = keywords[choice(random)];
        if (shape == 0)
            text += factor + keyword;
        else if (shape == 1)
            text += "(" + factor + ")" + keyword;
        else if (shape == 2)
            text += "(" + factor + keyword + ")";
        else
            text += NoiseText(random, static_cast<size_t>(choice(random) % 3)) + keyword;
    }
    return text;
}

std::vector<std::string> GeneratedTexts()
{
    std::mt19937 random(kSeed);
    std::vector<std::string> texts = {
        "", "+", "++++", "(", ")", "()", "((((", "))))", "%s%n%s%n%p%x", "%", "1E999", "-1E999R",
        "1E-999X", "1E99999999999999999999X", "(1E999)", "0.5X+%n", "\t\t\t", "E", "-", ".",
        std::string(100000, 'X'), std::string(100000, '+'), std::string(60000, '(') + "X",
        std::string(60000, '(') + "0.25SX" + std::string(60000, ')'),
        std::string(20000, '9') + "X", "0." + std::string(20000, '0') + "1Y",
        std::string(30000, '%') + "n", NoiseText(random, 80000),
    };
    std::uniform_int_distribution<int> lengths(0, 24);
    std::uniform_int_distribution<int> terms(1, 4);
    for (int i = 0; i < 120; ++i)
        texts.push_back(NoiseText(random, static_cast<size_t>(lengths(random))));
    for (int i = 0; i < 120; ++i)
        texts.push_back(TermText(random, terms(random)));
    // GBK characters whose trail byte is a letter: under code page 936 the
    // parse keeps them as they are (lower-case trail bytes), and so must the
    // respelling (upper-case ones, many, as it lowers a letter at random).
    const char* const doubleByte[] = {
        "\xB0" "a", "\xB0" "aX", "X+\xB0" "a", "(\xB0" "a)SX", "0.5\xD6" "x" "Y",
        "\xB0" "A\xB0" "B\xC4" "S\xD6" "X\xB0" "C\xB0" "D",
        "SX+\xC4" "S \xC4" "X\xB0" "Y\xB0" "P\xD6" "R",
        "(\xB0" "R\xB0" "X\xB0" "S\xC4" "Y)Y",
    };
    texts.insert(texts.end(), std::begin(doubleByte), std::end(doubleByte));
    return texts;
}

// Whether the byte at text[i] opens a double-byte character of the ANSI code
// page: its trail byte may look like a letter, and changing that letter's
// case would change the character.
bool OpensDoubleByte(const std::string& text, size_t i)
{
    return IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size();
}

// The same rule spelled otherwise: spaces inserted, letters in either case;
// a double-byte character stays whole and as it is.
std::string Respelled(std::mt19937& random, const std::string& text)
{
    std::string variant;
    std::uniform_int_distribution<int> coin(0, 3);
    for (size_t i = 0; i < text.size(); ++i) {
        if (coin(random) == 0)
            variant += ' ';
        const char c = text[i];
        if (OpensDoubleByte(text, i)) {
            variant += c;
            variant += text[++i];
            continue;
        }
        variant += coin(random) == 0 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    }
    return variant + (coin(random) == 0 ? "  " : "");
}

// What the parse reads: blanks dropped, single-byte letters upper-cased.
std::string Normalized(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (OpensDoubleByte(text, i)) {
            result += c;
            result += text[++i];
        } else if (c != ' ') {
            result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return result;
}

bool SameBits(const RateSet& a, const RateSet& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class ExpressionFuzz : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_boxes.IsActive());
        m_engine.Attach(m_parent.Handle());
        for (int i = 0; i < 4; ++i) {
            const RECT rc = MakeRect(20 + 90 * i, 20 + 40 * i, 100 + 90 * i, 50 + 40 * i);
            m_children.push_back(m_parent.AddChild("BUTTON", "", BS_PUSHBUTTON, rc, 0, 301 + i));
            ASSERT_TRUE(m_children.back() != NULL);
        }
    }

    struct Outcome {
        RateSet rates;
        BOOL result;
        std::vector<std::string> warnings;
    };

    Outcome Parse(const std::string& text, HWND hCtrl)
    {
        GuardedText guarded(text);
        EXPECT_TRUE(guarded.Get() != NULL);
        m_boxes.Clear();
        Outcome outcome;
        outcome.rates = RateSet{ 0.0, 0.0, 0.0, 0.0 };
        outcome.result = m_engine.ParseExpression(guarded.Get(), hCtrl, &outcome.rates);
        outcome.warnings = m_boxes.Texts();
        return outcome;
    }

    MessageBoxWatcher m_boxes;
    TestParentWindow m_parent{ 400, 300 };
    CRateLayout m_engine;
    std::vector<HWND> m_children;
};

TEST_F(ExpressionFuzz, EveryParseReturnsSoundlyAndAgreesWithItsRespelling)
{
    std::mt19937 random(kSeed + 1);
    const std::vector<std::string> texts = GeneratedTexts();
    size_t nApplied = 0;
    for (size_t n = 0; n < texts.size(); ++n) {
        const std::string& text = texts[n];
        SCOPED_TRACE(testing::Message() << "text " << n << " (" << text.size() << " chars): "
                                        << text.substr(0, 60));
        HWND hCtrl = m_children[n % m_children.size()];
        const Outcome first = Parse(text, hCtrl);

        ASSERT_TRUE(first.result == TRUE || first.result == FALSE);
        nApplied += first.result ? 1 : 0;
        ASSERT_EQ(first.result ? 0u : 1u, first.warnings.size());
        if (!first.result && text.size() < kLongestShownText) {
            const std::string& warning = first.warnings[0];
            const size_t tail = std::strlen(kWarningTail);
            ASSERT_GE(warning.size(), tail + 1);
            EXPECT_EQ('\'', warning[0]);
            EXPECT_EQ(kWarningTail, warning.substr(warning.size() - tail));
            const std::string keyword = warning.substr(1, warning.size() - tail - 1);
            EXPECT_NE(std::string::npos, Normalized(text).find(keyword));
        }

        const Outcome again = Parse(Respelled(random, text), hCtrl);
        EXPECT_EQ(first.result, again.result);
        EXPECT_TRUE(SameBits(first.rates, again.rates));
        if (text.size() < kLongestShownText)
            EXPECT_EQ(first.warnings, again.warnings);
        else
            EXPECT_EQ(first.warnings.size(), again.warnings.size());

        // The rule operation anchors the control with exactly those rates.
        m_engine.SetControlRule(GetDlgCtrlID(hCtrl), text.c_str());
        const ControlAnchor* pAnchor = m_engine.FindAnchor(hCtrl);
        ASSERT_TRUE(pAnchor != NULL);
        EXPECT_TRUE(SameBits(first.rates, pAnchor->rates));
    }
    // The generator keeps producing rules that parse, not only noise.
    EXPECT_GT(nApplied, texts.size() / 4);
}

TEST_F(ExpressionFuzz, GeneratedRulesDriveResizePasses)
{
    std::mt19937 random(kSeed + 2);
    std::uniform_int_distribution<int> sizes(0, 1200);
    std::uniform_real_distribution<double> shares(-2.0, 2.0);
    const std::vector<std::string> texts = GeneratedTexts();
    for (size_t n = 0; n < texts.size(); n += 3) {
        SCOPED_TRACE(testing::Message() << "text " << n << ": " << texts[n].substr(0, 60));
        m_engine.SetControlRule(301, texts[n].c_str());
        m_engine.SetRangeRule(304, 302, texts[(n + 1) % texts.size()].c_str());
        m_engine.DistributeRange(302, 304, shares(random), shares(random), n % 2 == 0,
                                 texts[(n + 2) % texts.size()].c_str());
        m_parent.SetClientSize(sizes(random), sizes(random));
        EXPECT_TRUE(m_engine.Resize());
        for (HWND hChild : m_children) {
            RECT rc;
            EXPECT_TRUE(CRateLayout::GetChildRect(m_parent.Handle(), hChild, &rc));
        }
    }
    m_parent.SetClientSize(400, 300);
    EXPECT_TRUE(m_engine.Resize());
}

}  // namespace
