/*
 * Connects the shared rule reader to run-time text, narrow or wide. ParseRule and ParseTerm hand
 * the text and a TermSink to the reader, which calls back for scaling terms and unknown keywords;
 * the sink passes the first to WriteTermRates and writes the second out in normalised form. The
 * remaining functions offer the single steps, such as normalising, splitting and looking up, for
 * callers that hold strings. Both character types share the templates and differ in
 * OpensDoubleByte, since only narrow text can hold double-byte characters.
 */
#include "engine/expression_terms.h"

#include <cwchar>
#include <cstring>

using tensilo::rule::Meaning;
using tensilo::rule::Text;

namespace {

// Only the 26 ASCII letters change, whatever the locale.
char UpperUnit(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

wchar_t UpperUnit(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// The answer depends on the system's ANSI code page, so the same bytes can be upper-cased
// differently on another machine.
bool OpensDoubleByte(char c)
{
    return IsDBCSLeadByte(static_cast<BYTE>(c)) != FALSE;
}

bool OpensDoubleByte(wchar_t)
{
    return false;
}

// Spaces dropped and a-z upper-cased from termBegin on, as whole-text
// normalisation does: the byte after a lead byte, spaces skipped, is its
// trail byte and stays as it is. Only [from, to) is kept.
template <class Char>
std::basic_string<Char> ReadUnits(const Text<Char>& text, size_t termBegin, size_t from, size_t to)
{
    std::basic_string<Char> units;
    bool bTrail = false;
    // The scan starts at termBegin even when from lies later: a trail byte can have the value of a
    // lead byte, and only the pairing from the term's start tells them apart.
    for (size_t i = termBegin; i < to; ++i) {
        const Char c = text.p[i];
        if (text.IsSpace(i))
            continue;
        const bool bThisTrail = bTrail;
        // A trail byte never opens a pair itself. A lead byte followed by a space, 'a' and 'b'
        // thus comes out as the lead byte, 'a' and 'B'.
        bTrail = !bThisTrail && OpensDoubleByte(c);
        if (i >= from)
            units += bThisTrail ? c : UpperUnit(c);
    }
    return units;
}

// Neither overload accepts null, so the callers replace or test a null pointer first.
size_t Length(const char* psz) { return std::strlen(psz); }
size_t Length(const wchar_t* psz) { return std::wcslen(psz); }

// Scaling terms measured from a fixed rectangle; the first unknown keyword
// kept in its text.
template <class Char>
class TermSink {
public:
    TermSink(const RECT* pReference, const RECT& rcClient, std::basic_string<Char>* pUnknown)
        : m_pReference(pReference), m_rcClient(rcClient), m_pUnknown(pUnknown)
    {
    }

    // Goes through WriteTermRates so that a scaling term gets the same rates here as when a caller
    // applies its Meaning directly.
    void Scale(int axes, double k, RateSet& rates)
    {
        WriteTermRates(Meaning{ tensilo::rule::TERM_SCALE, axes }, k, m_pReference, m_rcClient,
                       &rates);
    }
    // The keyword is read from the start of its term, not from keyBegin, to keep lead and trail
    // bytes paired. *m_pUnknown is assigned nowhere else in the sink, so it keeps its old content
    // when no keyword is unknown.
    void Unknown(const Text<Char>& text, tensilo::rule::KeywordPlace place)
    {
        *m_pUnknown = ReadAsTerm(text, place.termBegin, place.keyBegin, place.keyEnd);
    }

private:
    const RECT* m_pReference;
    // Held by reference, and the two pointers are borrowed as well: a sink must not outlive the
    // call that made it.
    const RECT& m_rcClient;
    std::basic_string<Char>* m_pUnknown;
};

template <class Char>
bool Parse(const Char* pszRule, const RECT* pReference, const RECT& rcClient, RateSet* pRates,
           std::basic_string<Char>* pUnknown)
{
    // A null rule is read as an empty text. Nothing here resets *pRates, so the caller chooses the
    // rates that the terms start from.
    static const Char kEmpty[1] = {};
    const Char* p = pszRule ? pszRule : kEmpty;
    TermSink<Char> sink(pReference, rcClient, pUnknown);
    return tensilo::rule::ReadRule(p, Length(p), *pRates, sink);
}

}  // namespace

std::string ReadAsTerm(const Text<char>& text, size_t termBegin, size_t from, size_t to)
{
    return ReadUnits(text, termBegin, from, to);
}

std::wstring ReadAsTerm(const Text<wchar_t>& text, size_t termBegin, size_t from, size_t to)
{
    return ReadUnits(text, termBegin, from, to);
}

std::string NormalizeExpression(const char* pszExpr)
{
    std::string expr;
    // Spaces must go before the second loop runs, so that a lead byte is paired with the next byte
    // that is kept, as in ReadUnits. " r + xy" becomes "R+XY".
    for (const char* p = pszExpr ? pszExpr : ""; *p; ++p)
        if (*p != ' ')
            expr += *p;
    for (size_t i = 0; i < expr.size(); ++i) {
        if (OpensDoubleByte(expr[i]) && i + 1 < expr.size())
            ++i;    // the trail byte may look like a letter; it is not one
        else
            expr[i] = UpperUnit(expr[i]);
    }
    return expr;
}

// There is one term more than there are plus signs, and empty ones are kept: "R++X" gives "R", ""
// and "X", and an empty text gives one empty term.
std::vector<std::string> SplitTerms(const std::string& expr)
{
    std::vector<std::string> terms;
    size_t start = 0;
    for (;;) {
        const size_t plus = expr.find('+', start);
        if (plus == std::string::npos) {
            terms.push_back(expr.substr(start));
            return terms;
        }
        terms.push_back(expr.substr(start, plus - start));
        start = plus + 1;
    }
}

template <class Char>
BasicTermReader<Char>::BasicTermReader(const Char* pszRule)
    : m_text{ pszRule, pszRule ? Length(pszRule) : 0 }, m_start(0)
{
}

template <class Char>
bool BasicTermReader<Char>::Next(std::basic_string<Char>& term)
{
    // A start equal to the length still yields a term, the empty one of an empty text or after a
    // final plus sign. Only the step past the end, made below, finishes the reading.
    if (m_start > m_text.n)
        return false;
    const size_t end = tensilo::rule::TermEnd(m_text, m_start);
    term = ReadAsTerm(m_text, m_start, m_start, end);
    m_start = end + 1;
    return true;
}

// The member definitions are visible in this source alone, so a reader for another character type
// needs its own instantiation here.
template class BasicTermReader<char>;
template class BasicTermReader<wchar_t>;

// The keyword comes back without spaces and upper-cased, ready for comparison; a null term is read
// as an empty one.
void SplitTerm(const char* pszTerm, std::string& keyword, double& factor)
{
    const Text<char> text{ pszTerm, pszTerm ? std::strlen(pszTerm) : 0 };
    const tensilo::rule::TermParts parts = tensilo::rule::SplitTerm(text, 0, text.n);
    keyword = ReadAsTerm(text, 0, parts.keyBegin, parts.keyEnd);
    factor = parts.factor;
}

Meaning LookupKeyword(const char* pszKeyword)
{
    const Text<char> text{ pszKeyword, pszKeyword ? std::strlen(pszKeyword) : 0 };
    return tensilo::rule::Lookup(text, 0, text.n);
}

double RelativeRate(int edge, int nearSide, int farSide, double k)
{
    // Differences of 32-bit values are exact in double and cannot overflow.
    const double extent = static_cast<double>(farSide) - nearSide;
    // A client area without extent on this axis would mean a division by zero; its edges get rate
    // 0 instead.
    if (extent == 0.0)
        return 0.0;
    // The rate is the edge's relative position times k: edge 50 in a client area from 0 to 200
    // gives 0.25 for k = 1 and 0.5 for k = 2. An edge outside the client area gives a value below
    // 0 or above k when k is positive.
    return (static_cast<double>(edge) - nearSide) * k / extent;
}

void WriteTermRates(const Meaning& meaning, double k, const RECT* pReference,
                    const RECT& rcClient, RateSet* pRates)
{
    switch (meaning.action) {
    case tensilo::rule::TERM_MOVE:
    case tensilo::rule::TERM_STRETCH:
        tensilo::rule::WriteFixedRates(meaning, k, *pRates);
        break;
    case tensilo::rule::TERM_SCALE:
        // Without a rectangle there is nothing to measure, and the rates keep what earlier terms
        // wrote.
        if (!pReference)
            break;
        // Only the axes named by the term are written, both edges of each; the other axis keeps
        // its rates. A control from 50 to 150 in a width of 200 gets 0.25 and 0.75 for k = 1.
        if (meaning.axes & tensilo::rule::AXIS_X) {
            pRates->rateLeft = RelativeRate(pReference->left, rcClient.left, rcClient.right, k);
            pRates->rateRight = RelativeRate(pReference->right, rcClient.left, rcClient.right, k);
        }
        if (meaning.axes & tensilo::rule::AXIS_Y) {
            pRates->rateTop = RelativeRate(pReference->top, rcClient.top, rcClient.bottom, k);
            pRates->rateBottom = RelativeRate(pReference->bottom, rcClient.top, rcClient.bottom, k);
        }
        break;
    case tensilo::rule::TERM_UNKNOWN:
        break;
    }
}

bool ParseRule(const char* pszRule, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, std::string* pUnknown)
{
    return Parse(pszRule, pReference, rcClient, pRates, pUnknown);
}

bool ParseRule(const wchar_t* pszRule, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, std::wstring* pUnknown)
{
    return Parse(pszRule, pReference, rcClient, pRates, pUnknown);
}

// Hands the whole text to the reader as one term, without looking for further terms as ParseRule
// does. As there, the rates are changed in place.
bool ParseTerm(const char* pszTerm, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, std::string* pUnknown)
{
    const Text<char> text{ pszTerm, pszTerm ? std::strlen(pszTerm) : 0 };
    TermSink<char> sink(pReference, rcClient, pUnknown);
    return tensilo::rule::ReadTerm(text, 0, text.n, *pRates, sink);
}

std::wstring UnknownKeywordMessage(const wchar_t* pszKeyword)
{
    // A null keyword is shown as an empty pair of quotes.
    return L"'" + std::wstring(pszKeyword ? pszKeyword : L"") + L"' is not a predefined keyword.";
}
