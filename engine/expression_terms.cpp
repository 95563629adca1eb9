#include "engine/expression_terms.h"

#include "engine/wide_rule_text.h"

#include <cstdlib>
#include <cstring>

namespace {

// The characters that may open a term as its factor. The white space is the
// default locale's, spelled out so that no char reaches isspace signed.
bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '+' || c == '-'
        || c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Length of the decimal number at the start of [pch, pch + nLength): an
// optional sign, digits with an optional ".", an optional exponent; 0 when
// there are no digits.
int DecimalLength(const char* pch, int nLength)
{
    int i = 0;
    if (i < nLength && (pch[i] == '+' || pch[i] == '-'))
        ++i;
    int nDigits = 0;
    for (; i < nLength && IsDigit(pch[i]); ++i)
        ++nDigits;
    if (i < nLength && pch[i] == '.')
        for (++i; i < nLength && IsDigit(pch[i]); ++i)
            ++nDigits;
    if (nDigits == 0)
        return 0;
    if (i < nLength && (pch[i] == 'E' || pch[i] == 'e')) {
        int j = i + 1;
        if (j < nLength && (pch[j] == '+' || pch[j] == '-'))
            ++j;
        if (j < nLength && IsDigit(pch[j])) {
            while (j < nLength && IsDigit(pch[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// The factor is the decimal number that the text begins with, after white
// space; anything else reads as 0.0. Only that number reaches atof, so that
// every C runtime reads the same value: some would also take "NAN", "INF"
// or hexadecimal, which the language does not have.
double FactorValue(const char* pch, int nLength)
{
    int nBlanks = 0;
    while (nBlanks < nLength && IsBlank(pch[nBlanks]))
        ++nBlanks;
    const int nNumber = DecimalLength(pch + nBlanks, nLength - nBlanks);
    if (nNumber == 0)
        return 0.0;
    const CString number(pch + nBlanks, nNumber);
    return std::atof(number);
}

// Position of the last ')' in [begin, end), or -1.
int LastCloseParen(const char* text, int begin, int end)
{
    for (int i = end - 1; i >= begin; --i)
        if (text[i] == ')')
            return i;
    return -1;
}

struct KeywordEntry {
    const char* name;
    TermAction action;
    int axes;
};

const KeywordEntry kKeywords[] = {
    { "X",   TERM_MOVE,    AXIS_X },  { "PX",  TERM_MOVE,    AXIS_X },
    { "Y",   TERM_MOVE,    AXIS_Y },  { "PY",  TERM_MOVE,    AXIS_Y },
    { "XY",  TERM_MOVE,    AXIS_XY }, { "P",   TERM_MOVE,    AXIS_XY },
    { "PXY", TERM_MOVE,    AXIS_XY },
    { "SX",  TERM_STRETCH, AXIS_X },  { "SY",  TERM_STRETCH, AXIS_Y },
    { "S",   TERM_STRETCH, AXIS_XY }, { "SXY", TERM_STRETCH, AXIS_XY },
    { "RX",  TERM_SCALE,   AXIS_X },  { "RY",  TERM_SCALE,   AXIS_Y },
    { "R",   TERM_SCALE,   AXIS_XY }, { "RXY", TERM_SCALE,   AXIS_XY },
    { "",    TERM_SCALE,   AXIS_XY },
};

}  // namespace

CString NormalizeExpression(const char* pszExpr)
{
    CString expr(pszExpr);
    expr.Remove(' ');
    expr.MakeUpper();
    return expr;
}

std::vector<CString> SplitTerms(const CString& expr)
{
    std::vector<CString> terms;
    int start = 0;
    for (;;) {
        const int plus = expr.Find('+', start);
        if (plus < 0) {
            terms.push_back(expr.Mid(start));
            return terms;
        }
        terms.push_back(expr.Mid(start, plus - start));
        start = plus + 1;
    }
}

TermReader::TermReader(const char* pszExpr)
    : m_p(pszExpr ? pszExpr : ""), m_bDone(false), m_bTrailByte(false)
{
}

// Spaces are skipped and letters upper-cased exactly as NormalizeExpression
// does on the whole text: a trail byte is never upper-cased, and a "+" ends
// a term even where it stands as a trail byte, as the byte-wise split does.
bool TermReader::Next(CString& term)
{
    if (m_bDone)
        return false;
    term.Empty();
    for (;; ++m_p) {
        const unsigned char c = static_cast<unsigned char>(*m_p);
        if (c == '\0') {
            m_bDone = true;
            return true;
        }
        if (c == ' ')
            continue;
        const bool bTrail = m_bTrailByte;
        m_bTrailByte = false;
        if (c == '+') {
            ++m_p;
            return true;
        }
        if (bTrail) {
            term += static_cast<char>(c);
        } else if (IsDBCSLeadByte(c)) {
            m_bTrailByte = true;
            term += static_cast<char>(c);
        } else {
            term += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
    }
}

void SplitKeywordAndFactor(const char* pszTerm, CString& keyword, double& factor)
{
    const char* term = pszTerm ? pszTerm : "";
    int begin = 0;
    int end = static_cast<int>(std::strlen(term));
    factor = 1.0;

    while (begin < end && term[begin] == '(') {
        if (term[end - 1] == ')') {
            ++begin;    // wholly in parentheses: split what is inside
            --end;
            continue;
        }
        const int close = LastCloseParen(term, begin + 1, end);
        if (close < 0) {
            keyword = CString(term + begin, end - begin);
            return;
        }
        keyword = CString(term + close + 1, end - close - 1);
        if (close > begin + 1)
            factor = FactorValue(term + begin + 1, close - begin - 1);
        return;
    }

    int scan = begin;
    while (scan < end && IsNumberChar(term[scan]))
        ++scan;
    keyword = CString(term + scan, end - scan);
    if (scan > begin)
        factor = FactorValue(term + begin, scan - begin);
}

KeywordMeaning LookupKeyword(const char* pszKeyword)
{
    const char* keyword = pszKeyword ? pszKeyword : "";
    for (const KeywordEntry& entry : kKeywords)
        if (std::strcmp(entry.name, keyword) == 0)
            return KeywordMeaning{ entry.action, entry.axes };
    return KeywordMeaning{ TERM_UNKNOWN, 0 };
}

double RelativeRate(int edge, int nearSide, int farSide, double k)
{
    // Differences of 32-bit values are exact in double and cannot overflow.
    const double extent = static_cast<double>(farSide) - nearSide;
    if (extent == 0.0)
        return 0.0;
    return (static_cast<double>(edge) - nearSide) * k / extent;
}

void WriteTermRates(const KeywordMeaning& meaning, double k, const RECT* pReference,
                    const RECT& rcClient, RateSet* pRates)
{
    const bool bX = (meaning.axes & AXIS_X) != 0;
    const bool bY = (meaning.axes & AXIS_Y) != 0;
    switch (meaning.action) {
    case TERM_MOVE:
        if (bX)
            pRates->rateLeft = pRates->rateRight = k;
        if (bY)
            pRates->rateTop = pRates->rateBottom = k;
        break;
    case TERM_STRETCH:
        if (bX) {
            pRates->rateLeft = 0.0;
            pRates->rateRight = k;
        }
        if (bY) {
            pRates->rateTop = 0.0;
            pRates->rateBottom = k;
        }
        break;
    case TERM_SCALE:
        if (!pReference)
            break;
        if (bX) {
            pRates->rateLeft = RelativeRate(pReference->left, rcClient.left, rcClient.right, k);
            pRates->rateRight = RelativeRate(pReference->right, rcClient.left, rcClient.right, k);
        }
        if (bY) {
            pRates->rateTop = RelativeRate(pReference->top, rcClient.top, rcClient.bottom, k);
            pRates->rateBottom = RelativeRate(pReference->bottom, rcClient.top, rcClient.bottom, k);
        }
        break;
    case TERM_UNKNOWN:
        break;
    }
}

namespace {

// The loop of both rule parses: Reader yields 8-bit terms (TermReader,
// WideTermReader).
template <class Reader>
bool ParseTerms(Reader& reader, const RECT* pReference, const RECT& rcClient,
                RateSet* pRates, CString* pUnknown)
{
    CString term;
    CString keyword;
    while (reader.Next(term)) {
        double k;
        SplitKeywordAndFactor(term, keyword, k);
        const KeywordMeaning meaning = LookupKeyword(keyword);
        if (meaning.action == TERM_UNKNOWN) {
            *pUnknown = keyword;
            return false;
        }
        WriteTermRates(meaning, k, pReference, rcClient, pRates);
    }
    return true;
}

}  // namespace

bool ParseRule(const char* pszRule, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, CString* pUnknown)
{
    TermReader reader(pszRule);
    return ParseTerms(reader, pReference, rcClient, pRates, pUnknown);
}

bool ParseRule(const wchar_t* pszRule, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, std::wstring* pUnknown)
{
    WideTermReader reader(pszRule);
    CString unknown;
    if (ParseTerms(reader, pReference, rcClient, pRates, &unknown))
        return true;
    *pUnknown = DecodeRuleText(unknown);
    return false;
}

CString UnknownKeywordMessage(const char* pszKeyword)
{
    CString text;
    text.Format("'%s' is not a predefined keyword.", pszKeyword ? pszKeyword : "");
    return text;
}
