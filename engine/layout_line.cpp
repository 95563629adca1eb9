/*
 * Turns one line of layout text into a LayoutLine, or into a reason why it cannot be read.
 * ParseLayoutLine picks the form by the first word, passes the text after it to the even or min
 * parser, and gives other text whole to ParseRuleText. LineWords and TextAfterWords split at the
 * same kBlanks, so a number of words counted by one finds the matching remainder in the other.
 * Outputs may be partly written when a parser returns false.
 */
#include "engine/layout_line.h"

#include <cmath>
#include <cstdlib>

namespace {

const char kBlanks[] = " \t\n\v\f\r";

std::string Trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

LayoutLine EmptyLine(LayoutLineKind kind)
{
    LayoutLine line = LayoutLine();
    line.kind = kind;
    line.rule.rates = RateSet{ 0.0, 0.0, 0.0, 0.0 };
    return line;
}

}  // namespace

bool IsLineBlank(char c)
{
    return c != '\0' && std::string(kBlanks).find(c) != std::string::npos;
}

std::vector<std::string> LineWords(const std::string& text)
{
    std::vector<std::string> words;
    size_t pos = text.find_first_not_of(kBlanks);
    while (pos != std::string::npos) {
        const size_t end = text.find_first_of(kBlanks, pos);
        words.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? end : text.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::string TextAfterWords(const std::string& text, size_t n)
{
    // pos ends just past word n. Fewer than n words, or nothing after the last, gives an empty
    // string; n = 0 gives the whole text trimmed.
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = text.find_first_not_of(kBlanks, pos);
        if (pos == std::string::npos)
            return std::string();
        pos = text.find_first_of(kBlanks, pos);
        if (pos == std::string::npos)
            return std::string();
    }
    return Trimmed(text.substr(pos));
}

bool ParseNumber(const std::string& text, double& value)
{
    // strtod skips leading blanks itself, so they are refused first. Comparing end with the full
    // length refuses trailing characters, and isfinite refuses "inf", "nan" and overflow.
    if (text.empty() || IsLineBlank(text[0]))
        return false;
    char* end = NULL;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

bool ParseSize(const std::string& text, int& cx, int& cy)
{
    const size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != x && !(text[i] >= '0' && text[i] <= '9'))
            return false;
    // Six digits keep atoi within int. A second 'x' has already failed the digit test; a zero part
    // fails below, after cx and cy are written.
    if (x > 6 || text.size() - x - 1 > 6)
        return false;
    cx = std::atoi(text.substr(0, x).c_str());
    cy = std::atoi(text.substr(x + 1).c_str());
    return cx > 0 && cy > 0;
}

bool ParseRuleText(const std::string& text, LayoutRule& rule, std::string& why)
{
    const std::string rest = Trimmed(text);
    if (rest.empty()) {
        why = "a rule is missing";
        return false;
    }
    const std::vector<std::string> words = LineWords(rest);
    double values[4];
    // Exactly four words that are all numbers make rates. "0 1 0", or four words with one that is
    // no number, stays text for the engine.
    bool bRates = words.size() == 4;
    for (size_t i = 0; bRates && i < 4; ++i)
        bRates = ParseNumber(words[i], values[i]);
    rule.bRates = bRates;
    rule.rates = bRates ? RateSet{ values[0], values[1], values[2], values[3] }
                        : RateSet{ 0.0, 0.0, 0.0, 0.0 };
    rule.text = bRates ? std::string() : rest;
    return true;
}

bool ParseEvenText(const std::string& text, LayoutLine& line, std::string& why)
{
    const std::vector<std::string> words = LineWords(text);
    line = EmptyLine(LINE_EVEN);
    if (words.size() < 2) {
        why = "even needs SPAN GAP";
        return false;
    }
    if (!ParseNumber(words[0], line.span) || !ParseNumber(words[1], line.gap)) {
        why = "SPAN and GAP must be numbers";
        return false;
    }
    size_t nUsed = 2;
    line.bHorizontal = true;
    // Another third word already belongs to RULE: "2 1 down 0.5" uses three words, "2 1 0.5" uses
    // two, and both leave "0.5".
    if (words.size() > 2 && (words[2] == "across" || words[2] == "down")) {
        line.bHorizontal = words[2] == "across";
        nUsed = 3;
    }
    const std::string rest = TextAfterWords(text, nUsed);
    line.rule.bRates = false;
    line.rule.text = rest.empty() ? "0.0" : rest;
    return true;
}

bool ParseMinimumText(const std::string& text, LayoutLine& line, std::string& why)
{
    const std::vector<std::string> words = LineWords(text);
    line = EmptyLine(LINE_MINIMUM);
    line.bMinTemplate = words.size() == 1 && words[0] == "template";
    if (line.bMinTemplate || (words.size() == 1 && ParseSize(words[0], line.cx, line.cy)))
        return true;
    // ParseSize may have filled these before it failed, as for "640x0".
    line.cx = line.cy = 0;
    why = "min takes 'template' or WIDTHxHEIGHT";
    return false;
}

bool ParseLayoutLine(const std::string& text, LayoutLine& line, std::string& why)
{
    // The first word must match whole and in lower case, so "minimum" is read as a rule. Blank
    // text has no words and ends in ParseRuleText, which reports the missing rule.
    const std::vector<std::string> words = LineWords(text);
    if (!words.empty() && words[0] == "even")
        return ParseEvenText(TextAfterWords(text, 1), line, why);
    if (!words.empty() && words[0] == "min")
        return ParseMinimumText(TextAfterWords(text, 1), line, why);
    line = EmptyLine(LINE_RULE);
    return ParseRuleText(text, line.rule, why);
}
