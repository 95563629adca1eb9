/*
 * Reads a comma-separated list of sizes into entries and later turns each entry into a window
 * size. Parsing needs no window: percentages and the minimum stay symbolic until ResolveSize is
 * given the template's size and the minimum.
 */
#include "preview/size_list.h"

#include <cstdlib>

#include "preview/rules_file.h"

namespace {

// Takes one to four digits and a "%", so 1% to 9999%; the length limit keeps the number within an
// int, and atoi stops at the "%".
bool ParsePercent(const std::string& text, int& nPercent)
{
    if (text.size() < 2 || text.size() > 5 || text.back() != '%')
        return false;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (!(text[i] >= '0' && text[i] <= '9'))
            return false;
    nPercent = std::atoi(text.c_str());
    return nPercent > 0;
}

bool ParseEntry(const std::string& text, SizeEntry& parsed)
{
    parsed = SizeEntry{ SIZE_TEMPLATE, 100, SIZE{ 0, 0 }, text };
    int cx, cy;
    if (text == "template")
        return true;
    if (text == "min") {
        parsed.kind = SIZE_MINIMUM;
        return true;
    }
    if (ParsePercent(text, parsed.nPercent)) {
        parsed.kind = SIZE_PERCENT;
        return true;
    }
    if (ParseSize(text, cx, cy)) {
        parsed.kind = SIZE_PIXELS;
        parsed.pixels = SIZE{ cx, cy };
        return true;
    }
    return false;
}

}  // namespace

bool ParseSizeList(const std::string& text, std::vector<SizeEntry>& sizes, std::string& error)
{
    sizes.clear();
    // Copied before the loop, where an inner text, the single entry, hides the parameter.
    const std::string list = text.empty() ? "template,150%,200%,min" : text;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        // Blanks are not trimmed, so " min" does not match "min".
        const std::string text = list.substr(start, comma == std::string::npos ? comma : comma - start);
        SizeEntry entry;
        if (!ParseEntry(text, entry)) {
            error = "'" + text + "' is not a size (template, N%, min or WIDTHxHEIGHT)";
            return false;
        }
        sizes.push_back(entry);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

SIZE ResolveSize(const SizeEntry& entry, SIZE templateSize, SIZE minimumSize)
{
    switch (entry.kind) {
    case SIZE_PERCENT:
        // Adding 50 rounds to the nearest pixel: 301 at 150% is 45150, plus 50 and divided by 100
        // gives 452. The product is taken in 64 bits because LONG has only 32.
        return SIZE{ static_cast<LONG>((static_cast<long long>(templateSize.cx) * entry.nPercent + 50) / 100),
                     static_cast<LONG>((static_cast<long long>(templateSize.cy) * entry.nPercent + 50) / 100) };
    case SIZE_MINIMUM:
        return minimumSize;
    case SIZE_PIXELS:
        return entry.pixels;
    case SIZE_TEMPLATE:
        break;
    }
    return templateSize;
}
