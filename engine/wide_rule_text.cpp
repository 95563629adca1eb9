/*
 * Wide text passes through WideTermReader, which encodes each term with AppendRuleUnit;
 * DecodeRuleText turns such bytes back into units. The reader carries only a position and a done
 * flag from call to call.
 */
#include "engine/wide_rule_text.h"

namespace {

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

}  // namespace

void AppendRuleUnit(CString& text, wchar_t unit)
{
    const unsigned u = static_cast<unsigned>(unit) & 0xFFFFu;
    if (u < 0x80) {
        text += static_cast<char>(u);
        return;
    }
    // Three bytes even where UTF-8 takes two: U+00E9 gives E0 83 A9.
    text += static_cast<char>(0xE0u | (u >> 12));
    text += static_cast<char>(0x80u | ((u >> 6) & 0x3Fu));
    text += static_cast<char>(0x80u | (u & 0x3Fu));
}

std::wstring DecodeRuleText(const char* pszText)
{
    std::wstring units;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText ? pszText : "");
    while (*p) {
        // The terminating NUL is no continuation byte and && stops at it, so a group cut short is
        // not read past the end.
        if (*p < 0x80) {
            units += static_cast<wchar_t>(*p++);
        } else if ((*p & 0xF0) == 0xE0 && IsContinuation(p[1]) && IsContinuation(p[2])) {
            units += static_cast<wchar_t>(((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6)
                                          | (p[2] & 0x3Fu));
            p += 3;
        } else {
            units += static_cast<wchar_t>(0xFFFD);
            ++p;
        }
    }
    return units;
}

// The text is not copied, so it must outlive the reader.
WideTermReader::WideTermReader(const wchar_t* pszRule)
    : m_p(pszRule ? pszRule : L""), m_bDone(false)
{
}

bool WideTermReader::Next(CString& term)
{
    if (m_bDone)
        return false;
    term.Empty();
    for (;; ++m_p) {
        const wchar_t c = *m_p;
        if (c == L'\0') {
            // The end still delivers a term, so "X+" gives "X" and then an empty one.
            m_bDone = true;
            return true;
        }
        if (c == L' ')
            continue;
        if (c == L'+') {
            ++m_p;
            return true;
        }
        AppendRuleUnit(term, c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c);
    }
}

std::wstring UnknownKeywordMessageW(const wchar_t* pszKeyword)
{
    return L"'" + std::wstring(pszKeyword ? pszKeyword : L"") + L"' is not a predefined keyword.";
}
