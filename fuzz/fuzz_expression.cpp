// Rule texts of any bytes, parsed the way the engine parses them for a
// control at (40, 30, 120, 60) of a 400 x 300 client area. The terms read one
// at a time are exactly those of the whole normalised text; blanks and case
// change nothing; an unrecognised keyword is one the text holds; the text as
// UTF-16 parses alike.
#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

#include "engine/expression_terms.h"
#include "fuzz_input.h"

namespace {

const RECT kClient = { 0, 0, 400, 300 };
const RECT kControl = { 40, 30, 120, 60 };

struct Outcome {
    BOOL result;
    RateSet rates;
    std::string warned;     // the keyword the warning box would show
};

// The engine's parse, as the engine calls it; the keyword that the warning
// box would show is kept instead.
Outcome Parse(const char* pszText)
{
    Outcome outcome = { TRUE, { 7.0, 7.0, 7.0, 7.0 }, std::string() };
    std::string unknown;
    if (!ParseRule(pszText, &kControl, kClient, &outcome.rates, &unknown)) {
        outcome.result = FALSE;
        outcome.warned = unknown;
    }
    return outcome;
}

// Each term's keyword is a piece of the term.
void CheckKeywordsComeFromTheirTerms(const std::vector<std::string>& terms)
{
    for (const std::string& term : terms) {
        std::string keyword;
        double k = 0.0;
        SplitTerm(term.c_str(), keyword, k);
        FUZZ_CHECK(term.find(keyword) != std::string::npos);
    }
}

std::vector<std::string> StreamedTerms(const char* pszText)
{
    std::vector<std::string> terms;
    TermReader reader(pszText);
    std::string term;
    while (reader.Next(term))
        terms.push_back(term);
    return terms;
}

std::vector<std::string> WholeTextTerms(const char* pszText)
{
    return SplitTerms(NormalizeExpression(pszText));
}

// The same rule spelled otherwise: blanks inserted, ASCII letters in the
// other case. A byte that ends a double-byte character of code page 936 is
// left as it is: it may look like a letter, but changing it would change
// the character. Which byte is such a trail byte is decided, as the
// normalisation decides it, on the text without its blanks.
std::string Respelled(const std::string& text, uint32_t seed)
{
    std::string variant;
    bool bTrailByte = false;
    for (char ch : text) {
        seed = seed * 1103515245u + 12345u;
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((seed >> 16) % 3 == 0)
            variant += ' ';
        const bool bLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (c != ' ' && !bTrailByte && bLetter && (seed >> 20) % 2 == 0)
            variant += static_cast<char>(c ^ 0x20);
        else
            variant += ch;
        if (c == ' ')
            continue;
        bTrailByte = !bTrailByte && IsDBCSLeadByte(c);
    }
    return variant;
}

bool SameRates(const RateSet& a, const RateSet& b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

// The same bytes as UTF-16 units, each byte its own unit (0x80 and above as
// Latin-1): an ASCII text parses as the char text does, and any text's
// unknown keyword is a piece of the wide text without blanks, upper-cased.
void CheckWideForm(const std::string& text, const Outcome& narrow)
{
    std::wstring wide;
    std::wstring normalised;
    bool bAscii = true;
    for (char ch : text) {
        const wchar_t unit = static_cast<wchar_t>(static_cast<unsigned char>(ch));
        bAscii = bAscii && unit < 0x80;
        wide += unit;
        if (unit != L' ')
            normalised += unit >= L'a' && unit <= L'z' ? static_cast<wchar_t>(unit - 0x20) : unit;
    }
    RateSet rates = { 7.0, 7.0, 7.0, 7.0 };
    std::wstring unknown;
    const bool bParsed = ParseRule(wide.c_str(), &kControl, kClient, &rates, &unknown);
    if (!bParsed)
        FUZZ_CHECK(normalised.find(unknown) != std::wstring::npos);
    if (!bAscii)
        return;
    FUZZ_CHECK(bParsed == (narrow.result != FALSE));
    FUZZ_CHECK(SameRates(rates, narrow.rates));
    FUZZ_CHECK(unknown == std::wstring(narrow.warned.begin(), narrow.warned.end()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A rule is a C string: it ends at the first NUL.
    const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> terms = StreamedTerms(text.c_str());
    FUZZ_CHECK(terms == WholeTextTerms(text.c_str()));
    for (const std::string& term : terms)
        FUZZ_CHECK(term.find_first_of(" +") == std::string::npos);
    CheckKeywordsComeFromTheirTerms(terms);

    const Outcome first = Parse(text.c_str());
    if (!first.result)
        FUZZ_CHECK(NormalizeExpression(text.c_str()).find(first.warned) != std::string::npos);
    CheckWideForm(text, first);

    uint32_t seed = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        seed = (seed ^ data[i]) * 16777619u;
    const std::string variant = Respelled(text, seed);
    FUZZ_CHECK(StreamedTerms(variant.c_str()) == terms);
    const Outcome again = Parse(variant.c_str());
    FUZZ_CHECK(again.result == first.result);
    FUZZ_CHECK(SameRates(again.rates, first.rates));
    FUZZ_CHECK(again.warned == first.warned);
    return 0;
}
