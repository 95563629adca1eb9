#include "preview/name_table.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

std::string Trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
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
    for (const std::map<long, std::string>* pNames : { &m_ownNames, &m_systemIdNames }) {
        const auto it = pNames->find(value);
        if (it != pNames->end())
            return it->second + " (" + std::to_string(value) + ")";
    }
    return std::to_string(value);
}

bool ParseIntegerLiteral(const std::string& text, long& value)
{
    std::string s = Trimmed(text);
    while (s.size() >= 2 && s.front() == '(' && s.back() == ')')
        s = Trimmed(s.substr(1, s.size() - 2));
    bool bNegative = false;
    if (!s.empty() && s[0] == '-') {
        bNegative = true;
        s = Trimmed(s.substr(1));
    }
    while (!s.empty() && (s.back() == 'L' || s.back() == 'l' || s.back() == 'U' || s.back() == 'u'))
        s.pop_back();
    if (s.empty() || !(s[0] >= '0' && s[0] <= '9'))
        return false;
    const bool bHex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    for (size_t i = bHex ? 2 : 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool bDigit = (c >= '0' && c <= '9')
            || (bHex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!bDigit)
            return false;
    }
    errno = 0;
    const unsigned long long magnitude = std::strtoull(s.c_str(), NULL, bHex ? 16 : 10);
    if (errno == ERANGE || magnitude > 0x7FFFFFFFull)
        return false;
    value = bNegative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
    return true;
}

void ReadDefines(const std::string& text, NameTable& table)
{
    std::istringstream lines(text);
    std::string line;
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
        if (end == 8 || (end < line.size() && line[end] == '('))
            continue;   // function-like macros name no number
        long value;
        if (ParseIntegerLiteral(line.substr(end), value))
            table.Add(line.substr(8, end - 8), value, bSystem);
    }
}
