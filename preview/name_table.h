// Names of numbers from a resource script's headers, read from what the
// preprocessor prints with -dD: every "#define NAME NUMBER" in place, under
// line markers (# LINE "FILE" FLAGS, flag 3 for a system header) that say
// which file each came from.
#ifndef TENSILO_PREVIEW_NAME_TABLE_H
#define TENSILO_PREVIEW_NAME_TABLE_H

#include <map>
#include <string>

class NameTable {
public:
    void Add(const std::string& name, long value, bool bSystem);

    // A decimal, 0x-hexadecimal or 0-octal number, or a defined name.
    bool Resolve(const std::string& token, long& value) const;
    // "NAME (value)" for the first name the script's own headers give it,
    // else for the first ID... name of the system's (IDOK), else the number:
    // system headers give many names to small numbers.
    std::string Describe(long value) const;

private:
    std::map<std::string, long> m_values;
    std::map<long, std::string> m_ownNames;
    std::map<long, std::string> m_systemIdNames;
};

// The integer a macro body spells: decimal, hexadecimal or octal, optionally
// negative, in parentheses, with U/L suffixes; false for anything else.
bool ParseIntegerLiteral(const std::string& text, long& value);

// Fills the table from preprocessor output.
void ReadDefines(const std::string& text, NameTable& table);

#endif
