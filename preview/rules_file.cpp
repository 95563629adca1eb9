/*
 * Turns the text of a rules file into a list of parsed rules and one minimum size. ParseRulesFile
 * splits the text into lines, cuts comments and picks a branch by the first word; a LineReader
 * made for that line resolves the ids through the name table and hands the rest to the line
 * language's parsers. The first line that fails ends the parse, and its number goes into the
 * error.
 */
#include "preview/rules_file.h"

namespace {

// Keeps references to the caller's name table and error string, so it must not outlive them.
class LineReader {
public:
    LineReader(int nLine, const NameTable& names, std::string& error)
        : m_nLine(nLine), m_names(names), m_error(error)
    {
    }

    // Returns false on every path, so that a reader can record its reason and give up in one
    // return statement.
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

    // Splits at the first "..", so "10..20" gives the tokens "10" and "20". The order of the two
    // ends is not checked here.
    bool Range(const std::string& token, long& first, long& last)
    {
        const size_t dots = token.find("..");
        if (dots == std::string::npos)
            return Fail("'" + token + "' is not a range FIRST..LAST");
        return Id(token.substr(0, dots), first) && Id(token.substr(dots + 2), last);
    }

    bool Rule(const std::string& rest, RuleLine& rule)
    {
        LayoutRule parsed;
        std::string why;
        if (!ParseRuleText(rest, parsed, why))
            return Fail(why);
        rule.bRates = parsed.bRates;
        rule.rates = parsed.rates;
        rule.text = parsed.text;
        return true;
    }

    bool Even(const std::string& line, const std::vector<std::string>& words, RuleLine& rule)
    {
        if (words.size() < 4)
            return Fail("even needs FIRST..LAST SPAN GAP");
        rule.kind = RULE_EVEN;
        if (!Range(words[1], rule.nFirst, rule.nLast))
            return false;
        LayoutLine parsed;
        std::string why;
        if (!ParseEvenText(TextAfterWords(line, 2), parsed, why))
            return Fail(why);
        rule.span = parsed.span;
        rule.gap = parsed.gap;
        rule.bHorizontal = parsed.bHorizontal;
        // The rule for the other axis is kept as text, so rates stays at the zeros the caller set.
        rule.bRates = false;
        rule.text = parsed.rule.text;
        return true;
    }

    bool Minimum(const std::string& line, MinimumSize& minimum)
    {
        LayoutLine parsed;
        std::string why;
        minimum.bSet = true;
        const bool bRead = ParseMinimumText(TextAfterWords(line, 1), parsed, why);
        minimum.bTemplate = parsed.bMinTemplate;
        minimum.cx = parsed.cx;
        minimum.cy = parsed.cy;
        return bRead || Fail(why);
    }

private:
    int m_nLine;
    const NameTable& m_names;
    std::string& m_error;
};

}  // namespace

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Runs one step past the last character, so that a last line without a line break is stored
    // too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r')
            continue;
        // A final line break adds no empty line: "a\n" gives one line, "a\n\n" two.
        if (i == text.size() && start == i)
            break;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair; counted as a second break, it would shift the line
        // numbers in errors.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

bool ParseRulesFile(const std::string& text, const NameTable& names, RulesFile& rules,
                    std::string& error)
{
    rules = RulesFile();
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int nLine = static_cast<int>(i + 1);
        // Without a "#", find gives npos and substr keeps the whole line.
        const std::string line = lines[i].substr(0, lines[i].find('#'));
        const std::vector<std::string> words = LineWords(line);
        if (words.empty())
            continue;
        LineReader reader(nLine, names, error);
        if (words[0] == "min") {
            if (!reader.Minimum(line, rules.minimum))
                return false;
            continue;
        }
        // Zeroes every field, which the "*" branch relies on: it leaves nFirst at 0.
        RuleLine rule = RuleLine();
        rule.nLine = nLine;
        bool bRead;
        if (words[0] == "even") {
            bRead = reader.Even(line, words, rule);
        } else if (words[0] == "*") {
            rule.kind = RULE_CONTROL;
            bRead = reader.Rule(TextAfterWords(line, 1), rule);
        } else if (words[0].find("..") != std::string::npos) {
            rule.kind = RULE_RANGE;
            bRead = reader.Range(words[0], rule.nFirst, rule.nLast)
                && reader.Rule(TextAfterWords(line, 1), rule);
        } else {
            rule.kind = RULE_CONTROL;
            bRead = reader.Id(words[0], rule.nFirst) && reader.Rule(TextAfterWords(line, 1), rule);
        }
        if (!bRead)
            return false;
        rules.lines.push_back(rule);
    }
    return true;
}
