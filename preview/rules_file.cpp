#include "preview/rules_file.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

std::string Trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The text after the first n words of line.
std::string AfterWords(const std::string& line, int n)
{
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos)
            return std::string();
    }
    return Trimmed(line.substr(pos));
}

class LineReader {
public:
    LineReader(int nLine, const NameTable& names, std::string& error)
        : m_nLine(nLine), m_names(names), m_error(error)
    {
    }

    bool Fail(const std::string& why)
    {
        m_error = "line " + std::to_string(m_nLine) + ": " + why;
        return false;
    }

    bool Id(const std::string& token, long& value)
    {
        if (m_names.Resolve(token, value))
            return true;
        return Fail("'" + token + "' is neither a number nor a name from the script's headers");
    }

    bool Range(const std::string& token, long& first, long& last)
    {
        const size_t dots = token.find("..");
        if (dots == std::string::npos)
            return Fail("'" + token + "' is not a range FIRST..LAST");
        return Id(token.substr(0, dots), first) && Id(token.substr(dots + 2), last);
    }

    // The rest of the line as a rule: four numbers are rates, else text.
    bool Rule(const std::string& rest, RuleLine& rule)
    {
        if (rest.empty())
            return Fail("a rule is missing");
        const std::vector<std::string> words = Words(rest);
        double values[4];
        bool bRates = words.size() == 4;
        for (size_t i = 0; bRates && i < 4; ++i)
            bRates = ParseNumber(words[i], values[i]);
        rule.bRates = bRates;
        if (bRates)
            rule.rates = RateSet{ values[0], values[1], values[2], values[3] };
        else
            rule.text = rest;
        return true;
    }

    bool Even(const std::string& line, const std::vector<std::string>& words, RuleLine& rule)
    {
        if (words.size() < 4)
            return Fail("even needs FIRST..LAST SPAN GAP");
        rule.kind = RULE_EVEN;
        if (!Range(words[1], rule.nFirst, rule.nLast))
            return false;
        if (!ParseNumber(words[2], rule.span) || !ParseNumber(words[3], rule.gap))
            return Fail("SPAN and GAP must be numbers");
        int nUsed = 4;
        rule.bHorizontal = true;
        if (words.size() > 4 && (words[4] == "across" || words[4] == "down")) {
            rule.bHorizontal = words[4] == "across";
            nUsed = 5;
        }
        const std::string rest = AfterWords(line, nUsed);
        rule.bRates = false;
        rule.text = rest.empty() ? "0.0" : rest;
        return true;
    }

    bool Minimum(const std::vector<std::string>& words, MinimumSize& minimum)
    {
        minimum.bSet = true;
        minimum.bTemplate = words.size() == 2 && words[1] == "template";
        minimum.cx = minimum.cy = 0;
        if (minimum.bTemplate
            || (words.size() == 2 && ParseSize(words[1], minimum.cx, minimum.cy)))
            return true;
        return Fail("min takes 'template' or WIDTHxHEIGHT");
    }

private:
    int m_nLine;
    const NameTable& m_names;
    std::string& m_error;
};

}  // namespace

bool ParseNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = NULL;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

bool ParseSize(const std::string& text, int& cx, int& cy)
{
    const size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != x && !(text[i] >= '0' && text[i] <= '9'))
            return false;
    if (x > 6 || text.size() - x - 1 > 6)
        return false;
    cx = std::atoi(text.substr(0, x).c_str());
    cy = std::atoi(text.substr(x + 1).c_str());
    return cx > 0 && cy > 0;
}

bool ParseRulesFile(const std::string& text, const NameTable& names, RulesFile& rules,
                    std::string& error)
{
    rules = RulesFile();
    std::istringstream in(text);
    std::string raw;
    for (int nLine = 1; std::getline(in, raw); ++nLine) {
        const std::string line = Trimmed(raw.substr(0, raw.find('#')));
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        LineReader reader(nLine, names, error);
        if (words[0] == "min") {
            if (!reader.Minimum(words, rules.minimum))
                return false;
            continue;
        }
        RuleLine rule = RuleLine();
        rule.nLine = nLine;
        bool bRead;
        if (words[0] == "even") {
            bRead = reader.Even(line, words, rule);
        } else if (words[0] == "*") {
            rule.kind = RULE_CONTROL;
            bRead = reader.Rule(AfterWords(line, 1), rule);
        } else if (words[0].find("..") != std::string::npos) {
            rule.kind = RULE_RANGE;
            bRead = reader.Range(words[0], rule.nFirst, rule.nLast)
                && reader.Rule(AfterWords(line, 1), rule);
        } else {
            rule.kind = RULE_CONTROL;
            bRead = reader.Id(words[0], rule.nFirst) && reader.Rule(AfterWords(line, 1), rule);
        }
        if (!bRead)
            return false;
        rules.lines.push_back(rule);
    }
    return true;
}
