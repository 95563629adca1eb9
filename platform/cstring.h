// CString: an 8-bit (ANSI) string with the framework's familiar operations.
#ifndef TENSILO_PLATFORM_CSTRING_H
#define TENSILO_PLATFORM_CSTRING_H

#include <windows.h>

#include <string>

class CString {
public:
    CString() {}
    CString(const char* psz) : m_str(psz ? psz : "") {}
    CString(const char* pch, int nLength) : m_str(pch ? pch : "", pch && nLength > 0 ? nLength : 0) {}
    CString(char ch, int nRepeat = 1) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}

    CString& operator=(const char* psz) { m_str = psz ? psz : ""; return *this; }
    CString& operator+=(char ch) { m_str += ch; return *this; }
    CString& operator+=(const char* psz) { if (psz) m_str += psz; return *this; }
    CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
    friend CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
    bool operator==(const char* psz) const { return Compare(psz) == 0; }
    bool operator!=(const char* psz) const { return Compare(psz) != 0; }

    operator const char*() const { return m_str.c_str(); }
    const char* GetString() const { return m_str.c_str(); }

    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // Out-of-range positions give '\0'.
    char GetAt(int nIndex) const;

    // Case-sensitive; 0 when equal, negative or positive as strcmp.
    int Compare(const char* psz) const;
    // Position of the first match at or after nStart, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;

    // Upper-cases single-byte letters; double-byte characters of the ANSI
    // code page are left as they are.
    CString& MakeUpper();
    // Removes every occurrence of ch; returns how many were removed.
    int Remove(char ch);
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

    // A writable buffer of at least nMinLength characters plus the NUL.
    char* GetBuffer(int nMinLength = 0);
    // nNewLength < 0: the length is that of the NUL-terminated text.
    void ReleaseBuffer(int nNewLength = -1);

    // Loads a string resource of the module that holds string tables.
    BOOL LoadStringA(UINT nID);

private:
    std::string m_str;
};

#endif
