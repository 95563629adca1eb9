/*
 * Implements the string operations on a std::string, with int positions and -1 for not found.
 * Positions and counts outside the text are clamped or give an empty result instead of failing.
 * Left, Right and the one-argument Mid rely on the two-argument Mid for this. Text written through
 * GetBuffer must be followed by ReleaseBuffer before the length can be relied on.
 */
#include "platform/cstring.h"

#include "platform/app.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

char CString::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetLength())
        return '\0';
    return m_str[static_cast<size_t>(nIndex)];
}

int CString::Compare(const char* psz) const
{
    return std::strcmp(m_str.c_str(), psz ? psz : "");
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    if (nStart >= GetLength())
        return -1;
    size_t pos = m_str.find(ch, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* pszSub, int nStart) const
{
    if (!pszSub)
        return -1;
    if (nStart < 0)
        nStart = 0;
    // A start equal to the length is allowed, unlike in the character search: an empty pszSub
    // matches at the end, so on "abc" Find("", 3) gives 3.
    if (nStart > GetLength())
        return -1;
    size_t pos = m_str.find(pszSub, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0 || nFirst >= GetLength())
        return CString();
    // Comparing with what is left avoids adding nFirst and nCount, which could overflow. Mid(3,
    // 10) on "hello" has 2 characters left and gives "lo".
    int nAvailable = GetLength() - nFirst;
    if (nCount > nAvailable)
        nCount = nAvailable;
    return CString(m_str.data() + nFirst, nCount);
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    if (nCount <= 0)
        return CString();
    if (nCount >= GetLength())
        return *this;
    return Mid(GetLength() - nCount, nCount);
}

CString& CString::MakeUpper()
{
    for (size_t i = 0; i < m_str.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(m_str[i]);
        if (IsDBCSLeadByte(c) && i + 1 < m_str.size()) {
            ++i;    // the trail byte may look like a letter; it is not one
            continue;
        }
        if (c >= 'a' && c <= 'z')
            m_str[i] = static_cast<char>(c - 'a' + 'A');
    }
    return *this;
}

int CString::Remove(char ch)
{
    size_t before = m_str.size();
    std::string kept;
    kept.reserve(before);
    for (char c : m_str)
        if (c != ch)
            kept += c;
    m_str.swap(kept);
    return static_cast<int>(before - m_str.size());
}

void CString::Format(const char* pszFormat, ...)
{
    if (!pszFormat) {
        Empty();
        return;
    }
    va_list args;
    va_start(args, pszFormat);
    // The measuring pass uses up its argument list, so it works on a copy; args is kept for the
    // second pass.
    va_list measure;
    va_copy(measure, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, measure);
    va_end(measure);
    if (n < 0) {
        Empty();
    } else {
        // One more for the NUL that vsnprintf writes, cut off again below. m_str changes only at
        // the swap, so an argument may point into this string.
        std::string out(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(&out[0], out.size(), pszFormat, args);
        out.resize(static_cast<size_t>(n));
        m_str.swap(out);
    }
    va_end(args);
}

char* CString::GetBuffer(int nMinLength)
{
    // The added characters are NULs and count in the length until ReleaseBuffer trims them.
    if (nMinLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinLength));
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = static_cast<int>(std::strlen(m_str.c_str()));
    // Without this limit resize would lengthen the text with NULs.
    if (nNewLength > GetLength())
        nNewLength = GetLength();
    m_str.resize(static_cast<size_t>(nNewLength));
}

BOOL CString::LoadStringA(UINT nID)
{
    // A string table holds at most 4095 characters per string.
    char buffer[4096];
    // String resources are stored in blocks of 16, numbered from 1: ID 0xE000 is in block 0xE01.
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEA((nID >> 4) + 1), MAKEINTRESOURCEA(6));
    int n = ::LoadStringA(hInst, nID, buffer, sizeof buffer);
    if (n <= 0) {
        Empty();
        return FALSE;
    }
    m_str.assign(buffer, static_cast<size_t>(n));
    return TRUE;
}
