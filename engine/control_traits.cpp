#include "engine/control_traits.h"

#include <string.h>

int PartCount(int nKind)
{
    switch (nKind) {
    case CK_GROUPBOX:
        return 9;   // whole, bottom, left, right, top, caption, three edge strips
    case CK_FRAME:
        return 5;   // whole, bottom, left, right, top
    case CK_LISTLIKE:
        return 0;
    default:
        return 2;   // whole, and itself as its one part
    }
}

bool IsOpaqueKind(int nKind)
{
    return nKind != CK_FRAME && nKind != CK_GROUPBOX;
}

namespace {

// The classes that repaint themselves completely after a move.
const char* const kListLikeClasses[] = {
    "ListBox", "SysListView32", "SysTreeView32", "SysTabControl32", "ComboBoxEx32",
};

template <class Char>
size_t Length(const Char* psz)
{
    size_t n = 0;
    while (psz[n])
        ++n;
    return n;
}

// The listed names are ASCII; a name is compared unit by unit with them.
template <class Char>
bool EndsWith(const char* pszText, size_t nText, const Char* pszTail, size_t nTail)
{
    if (nTail > nText)
        return false;
    const char* pszEnd = pszText + nText - nTail;
    for (size_t i = 0; i < nTail; ++i)
        if (static_cast<unsigned>(static_cast<unsigned char>(pszEnd[i]))
            != static_cast<unsigned>(pszTail[i]))
            return false;
    return true;
}

template <class Char>
bool IsListedTail(const Char* pszClassName)
{
    const size_t nName = Length(pszClassName);
    for (const char* pszListed : kListLikeClasses)
        if (EndsWith(pszListed, strlen(pszListed), pszClassName, nName))
            return true;
    return false;
}

}  // namespace

// A name matches when it is a listed name or the end of one ("View32",
// "Box", and the empty name of a window whose class cannot be read): the
// engine has always matched names this way, and a window whose class is
// unknown is then left alone after a move rather than repainted from
// outside. Case counts.
bool IsListLikeClass(const char* pszClassName)
{
    return IsListedTail(pszClassName);
}

bool IsListLikeClass(const wchar_t* pszClassName)
{
    return IsListedTail(pszClassName);
}

namespace {

bool SameSize(const RECT& a, const RECT& b)
{
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// An up-down control sits on its buddy's edge, and its rounded corners
// show what was painted under them there.
bool IsOverlayClass(HWND hCtrl)
{
    wchar_t szClass[24];
    const int n = GetClassNameW(hCtrl, szClass, 24);
    return n > 0 && lstrcmpiW(szClass, L"msctls_updown32") == 0;
}

}  // namespace

bool KeepsPixelsWhenMoved(HWND hCtrl, const RECT& rcOld, const RECT& rcNew)
{
    if (!SameSize(rcOld, rcNew))
        return false;
    const int nKind = CRateLayout::ClassifyControl(hCtrl);
    return IsOpaqueKind(nKind) && nKind != CK_LISTLIKE && !IsOverlayClass(hCtrl);
}
