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

bool EndsWith(const char* pszText, size_t nText, const char* pszTail, size_t nTail)
{
    return nTail <= nText && memcmp(pszText + nText - nTail, pszTail, nTail) == 0;
}

}  // namespace

// A name matches when it is a listed name or the end of one ("View32",
// "Box", and the empty name of a window whose class cannot be read): the
// engine has always matched names this way, and a window whose class is
// unknown is then left alone after a move rather than repainted from
// outside. Case counts.
bool IsListLikeClass(const char* pszClassName)
{
    const size_t nName = strlen(pszClassName);
    for (const char* pszListed : kListLikeClasses)
        if (EndsWith(pszListed, strlen(pszListed), pszClassName, nName))
            return true;
    return false;
}
