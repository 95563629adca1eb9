// Rules written as UTF-16 text, read by the same 8-bit parser as narrow ones.
//
// The language is ASCII. A wide rule is read term by term into an 8-bit
// form: ASCII units stay as they are, every other unit becomes three bytes
//   0xE0 | u >> 12,  0x80 | (u >> 6) & 0x3F,  0x80 | u & 0x3F
// none of which the grammar knows (no digit, sign, parenthesis, "+" or
// blank). So a wide rule and the narrow rule of the same ASCII text yield the
// same terms, factors and keywords, and a keyword cut from the form decodes
// back to exactly the units it came from, unpaired surrogates included.
#ifndef TENSILO_ENGINE_WIDE_RULE_TEXT_H
#define TENSILO_ENGINE_WIDE_RULE_TEXT_H

#include <string>

#include "platform/cstring.h"

// The 8-bit form of one UTF-16 unit appended to text.
void AppendRuleUnit(CString& text, wchar_t unit);

// The units of an 8-bit form; a byte that begins no whole three-byte group
// (no encoder output has one) reads as U+FFFD.
std::wstring DecodeRuleText(const char* pszText);

// The terms of a wide rule, one at a time, each in the 8-bit form: spaces
// (U+0020 only) dropped, a-z upper-cased, split at every "+". Null is the
// empty rule: one empty term. Only the term at hand is held.
class WideTermReader {
public:
    explicit WideTermReader(const wchar_t* pszRule);
    // The next term into term (its buffer is reused); false after the last.
    bool Next(CString& term);

private:
    const wchar_t* m_p;
    bool m_bDone;
};

// The warning for an unrecognised keyword, which is shown literally.
std::wstring UnknownKeywordMessageW(const wchar_t* pszKeyword);

#endif
