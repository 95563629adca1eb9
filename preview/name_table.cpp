/*
 * Collects macros with integer values from preprocessed text and translates between names and
 * numbers. ReadDefines passes each value that ParseIntegerLiteral accepts to Add, along with
 * whether the latest line marker denoted a system header. Resolve turns a literal or collected
 * name into a number, and Describe goes from a number back to a name, so both need the table
 * filled first to know any names.
 */
#include "preview/name_table.h"

#include <sstream>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// A digit's value in any base up to 16; 16 for what is no digit.
unsigned DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return 16;
}

bool IsNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A line marker's system-header flag: # LINE "FILE" [FLAGS]; 3 marks one.
// The compiler's own and the command line's macros ("<built-in>") count as
// the system's too.
bool MarksSystemHeader(const std::string& line)
{
    // Flags are read after the last quote, so digits in the file name cannot pass for one.
    const size_t quote = line.rfind('"');
    if (quote == std::string::npos)
        return false;
    const size_t open = line.find('"');
    if (open + 1 < line.size() && line[open + 1] == '<')
        return true;
    std::istringstream flags(line.substr(quote + 1));
    int flag;
    while (flags >> flag)
        if (flag == 3)
            return true;
    return false;
}

}  // namespace

void NameTable::Add(const std::string& name, long value, bool bSystem)
{
    // A later definition replaces the value, while emplace keeps the first name seen for a number.
    // System names without the ID prefix still resolve, but Describe never shows them.
    m_values[name] = value;
    if (!bSystem)
        m_ownNames.emplace(value, name);
    else if (name.compare(0, 2, "ID") == 0)
        m_systemIdNames.emplace(value, name);
}

bool NameTable::Resolve(const std::string& token, long& value) const
{
    if (ParseIntegerLiteral(token, value))
        return true;
    const auto it = m_values.find(token);
    if (it == m_values.end())
        return false;
    value = it->second;
    return true;
}

std::string NameTable::Describe(long value) const
{
    // Own names are searched first and so win over a system name with the same value.
    for (const std::map<long, std::string>* pNames : { &m_ownNames, &m_systemIdNames }) {
        const auto it = pNames->find(value);
        if (it != pNames->end())
            return it->second + " (" + std::to_string(value) + ")";
    }
    return std::to_string(value);
}

// Parentheses are peeled by moving the ends inward, never by copying: a
// token may be the whole of a large file.
bool ParseIntegerLiteral(const std::string& text, long& value)
{
    size_t begin = 0, end = text.size();
    const auto trim = [&]() {
        while (begin < end && IsBlank(text[begin]))
            ++begin;
        while (end > begin && IsBlank(text[end - 1]))
            --end;
    };
    trim();
    // Text such as (1)+(2) is peeled as well, but the parenthesis left inside then fails the digit
    // test.
    while (end - begin >= 2 && text[begin] == '(' && text[end - 1] == ')') {
        ++begin;
        --end;
        trim();
    }
    bool bNegative = false;
    if (begin < end && text[begin] == '-') {
        bNegative = true;
        ++begin;
        trim();
    }
    while (end > begin && (text[end - 1] == 'L' || text[end - 1] == 'l' || text[end - 1] == 'U'
                           || text[end - 1] == 'u'))
        --end;
    if (begin == end || !(text[begin] >= '0' && text[begin] <= '9'))
        return false;
    // As C and the resource compiler read it: 0x hexadecimal, a leading 0 octal.
    unsigned base = 10;
    // Thus 010 gives 8 and 08 is rejected, while a lone 0 stays decimal.
    if (end - begin > 2 && text[begin] == '0' && (text[begin + 1] == 'x' || text[begin + 1] == 'X')) {
        base = 16;
        begin += 2;
    } else if (end - begin > 1 && text[begin] == '0') {
        base = 8;
    }
    unsigned long long magnitude = 0;
    for (size_t i = begin; i < end; ++i) {
        const unsigned digit = DigitValue(text[i]);
        if (digit >= base)
            return false;
        magnitude = magnitude * base + digit;
        // Testing after every digit keeps the 64-bit product from wrapping, however long the
        // literal is. The limit applies before the sign, so -2147483648 is rejected.
        if (magnitude > 0x7FFFFFFFull)
            return false;
    }
    value = bNegative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
    return true;
}

void ReadDefines(const std::string& text, NameTable& table)
{
    std::istringstream lines(text);
    std::string line;
    // Holds from one marker to the next; lines before the first marker count as the program's own.
    bool bSystem = false;
    while (std::getline(lines, line)) {
        if (line.compare(0, 2, "# ") == 0) {
            bSystem = MarksSystemHeader(line);
            continue;
        }
        if (line.compare(0, 8, "#define ") != 0)
            continue;
        size_t end = 8;
        while (end < line.size() && IsNameChar(line[end]))
            ++end;
        // Only a parenthesis directly after the name marks a function-like macro; in "#define A
        // (1)" the blank ends the name and A becomes 1.
        if (end == 8 || (end < line.size() && line[end] == '('))
            continue;   // function-like macros name no number
        long value;
        if (ParseIntegerLiteral(line.substr(end), value))
            table.Add(line.substr(8, end - 8), value, bSystem);
    }
}
