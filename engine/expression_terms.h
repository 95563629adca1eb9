// The rate expression language, as pure functions over plain values.
//
//   expression := term { "+" term }      "+" only separates; a later term
//                                        overwrites what an earlier one wrote
//   term       := [factor] keyword       factor 1.0 when absent
//              |  "(" factor ")" keyword |  "(" term ")"
//   factor     := what atof reads from the leading digits, ".", "E", "-"
//                 and white space ("-" alone reads as 0.0)
//   keyword    := X | Y | XY   move:    left, right (X) / top, bottom (Y) = k
//              |  SX | SY | S  stretch: near edge 0.0, far edge k
//              |  RX | RY | R  scale:   edge distance from the client origin
//                                       x k / client width (or height)
//   aliases: P, PXY, SXY, RXY = the two-axis forms; PX = X; PY = Y;
//            an empty keyword is R.
//
// Spaces (0x20 only) are dropped and letters upper-cased before any of this.
#ifndef TENSILO_ENGINE_EXPRESSION_TERMS_H
#define TENSILO_ENGINE_EXPRESSION_TERMS_H

#include <windows.h>

#include <string>
#include <vector>

#include "engine/rate_layout.h"
#include "platform/cstring.h"

// The expression with every 0x20 removed and upper-cased; null is empty.
CString NormalizeExpression(const char* pszExpr);

// The terms between the "+" separators: n separators give n + 1 terms.
std::vector<CString> SplitTerms(const CString& expr);

// The terms of SplitTerms(NormalizeExpression(pszExpr)), read one at a time
// straight from the text, so that a parse holds only the term at hand: its
// memory is bounded by the longest term, not by the number of terms. The
// whole-text functions above stay as the plain statement of what it yields.
class TermReader {
public:
    explicit TermReader(const char* pszExpr);
    // The next term into term (its buffer is reused); false after the last.
    bool Next(CString& term);

private:
    const char* m_p;
    bool m_bDone;
    bool m_bTrailByte;  // the next byte other than a space ends a double-byte character
};

// A term's keyword and factor. Parentheses around the whole term are peeled
// in a loop, so deep nesting costs no stack.
void SplitKeywordAndFactor(const char* pszTerm, CString& keyword, double& factor);

enum TermAction {
    TERM_UNKNOWN,   // not a keyword: nothing is written
    TERM_MOVE,      // both edges of an axis become k
    TERM_STRETCH,   // near edge 0.0, far edge k
    TERM_SCALE      // both edges relative to the client rectangle
};

enum TermAxes {
    AXIS_X = 1,
    AXIS_Y = 2,
    AXIS_XY = AXIS_X | AXIS_Y
};

struct KeywordMeaning {
    TermAction action;
    int axes;       // TermAxes; 0 for TERM_UNKNOWN
};

// What a keyword (after SplitKeywordAndFactor) means, aliases resolved.
KeywordMeaning LookupKeyword(const char* pszKeyword);

// (edge - nearSide) x k / (farSide - nearSide); an empty span gives 0.0.
double RelativeRate(int edge, int nearSide, int farSide, double k);

// Writes the fields that a known keyword names. pReference is the control's
// rectangle for TERM_SCALE; without one a scaling term writes nothing.
void WriteTermRates(const KeywordMeaning& meaning, double k, const RECT* pReference,
                    const RECT& rcClient, RateSet* pRates);

// A whole rule text, term by term, each written into *pRates as soon as it is
// read. The first unrecognised keyword ends the parse: false, with that
// keyword in *pUnknown, and what the terms before it wrote stays. pReference
// is the control's rectangle for scaling terms, as for WriteTermRates.
bool ParseRule(const char* pszRule, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, CString* pUnknown);
// The same for a UTF-16 rule: the same rates and result as the char rule of
// the same ASCII text; the unknown keyword is given exactly as written
// (upper-cased a-z, without spaces), whatever its characters.
bool ParseRule(const wchar_t* pszRule, const RECT* pReference, const RECT& rcClient,
               RateSet* pRates, std::wstring* pUnknown);

// The warning for an unrecognised keyword; the keyword is shown literally.
CString UnknownKeywordMessage(const char* pszKeyword);

#endif
