// The engine's side of the rule language (grammar: engine/rule_parse.h):
// the run-time parse over plain values, the text of an unknown keyword, and
// the pieces tests take apart.
#ifndef TENSILO_ENGINE_EXPRESSION_TERMS_H
#define TENSILO_ENGINE_EXPRESSION_TERMS_H

#include <windows.h>

#include <string>
#include <vector>

#include "engine/rate_layout.h"
#include "engine/rule_parse.h"

// The expression with every 0x20 removed and upper-cased, a double-byte
// character of the code page left as it is; null is empty.
std::string NormalizeExpression(const char* pszExpr);

// The terms between the "+" separators: n separators give n + 1 terms.
std::vector<std::string> SplitTerms(const std::string& expr);

// The terms of a rule one at a time, as the parse reads them, in the form
// the whole-text functions above give: those are the plain statement of
// what it yields. Only the term at hand is held. For char text a byte that
// ends a double-byte character is never upper-cased, and a "+" in its place
// still separates; wide text has no such characters.
template <class Char>
class BasicTermReader {
public:
    explicit BasicTermReader(const Char* pszRule);
    // The next term into term (its buffer is reused); false after the last.
    bool Next(std::basic_string<Char>& term);

private:
    tensilo::rule::Text<Char> m_text;
    size_t m_start;     // of the next term; past the end after the last
};
typedef BasicTermReader<char> TermReader;
typedef BasicTermReader<wchar_t> WideTermReader;

// The text of [from, to) of the term that starts at termBegin as the parse
// reads it (see BasicTermReader).
std::string ReadAsTerm(const tensilo::rule::Text<char>& text, size_t termBegin, size_t from,
                       size_t to);
std::wstring ReadAsTerm(const tensilo::rule::Text<wchar_t>& text, size_t termBegin, size_t from,
                        size_t to);

// A term's keyword and factor, the term read on its own ("+" does not
// separate here).
void SplitTerm(const char* pszTerm, std::string& keyword, double& factor);

// What a keyword (after SplitTerm) means, aliases resolved.
tensilo::rule::Meaning LookupKeyword(const char* pszKeyword);

// (edge - nearSide) x k / (farSide - nearSide); an empty span gives 0.0.
double RelativeRate(int edge, int nearSide, int farSide, double k);

// Writes the fields that a known keyword names. pReference is the control's
// rectangle for TERM_SCALE; without one a scaling term writes nothing.
void WriteTermRates(const tensilo::rule::Meaning& meaning, double k, const RECT* pReference,
                    const RECT& rcClient, RateSet* pRates);

// A whole rule text, term by term, each written into *pRates as soon as it is
// read. The first unrecognised keyword ends the parse: false, with that
// keyword in *pUnknown as the parse read it (upper-cased a-z, without
// spaces), and what the terms before it wrote stays. pReference is the
// control's rectangle for scaling terms, as for WriteTermRates.
bool ParseRule(const char* pszRule, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, std::string* pUnknown);
// The same for a UTF-16 rule: the same rates and result as the char rule of
// the same ASCII text; the unknown keyword is given in the units it was
// written in, whatever they are.
bool ParseRule(const wchar_t* pszRule, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, std::wstring* pUnknown);
// One term, as SplitTerm reads it.
bool ParseTerm(const char* pszTerm, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, std::string* pUnknown);

// The engine's parse of one term, with its warning; a term given on its own
// is the whole rule its caller has.
BOOL ApplyTerm(const CRateLayout& layout, const char* pszTerm, HWND hCtrl, RateSet* pRates);

// The warning for an unrecognised keyword; the keyword is shown literally.
std::wstring UnknownKeywordMessage(const wchar_t* pszKeyword);

#endif
