#include "engine/control_traits.h"

#include "engine/layout_geometry.h"
#include "engine/window_traits.h"

#include <string.h>

int PartCount(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox:
        return 9;   // whole, bottom, left, right, top, caption, three edge strips
    case ControlKind::Frame:
        return 5;   // whole, bottom, left, right, top
    case ControlKind::Listlike:
        return 0;
    default:
        return 2;   // whole, and itself as its one part
    }
}

bool IsOpaqueKind(ControlKind kind)
{
    return kind != ControlKind::Frame && kind != ControlKind::GroupBox;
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

bool IsFrameStatic(DWORD style)
{
    switch (style & SS_TYPEMASK) {
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDHORZ:
    case SS_ETCHEDVERT:
    case SS_ETCHEDFRAME:
        return true;
    default:
        return false;
    }
}

}  // namespace

unsigned ReadControlClass(HWND hCtrl)
{
    const WindowClassName name(hCtrl);
    unsigned nClass = CONTROL_CLASS_READ;
    if (name.Is(L"Button"))
        nClass |= CONTROL_CLASS_BUTTON;
    else if (name.Is(L"Static"))
        nClass |= CONTROL_CLASS_STATIC;
    else if (name.Is(L"ComboBox") || name.Is(L"ComboBoxEx32"))
        nClass |= CONTROL_CLASS_COMBOBOX;
    else if (name.Is(L"#32770"))
        nClass |= CONTROL_CLASS_PAGE;
    else if (name.Is(L"msctls_updown32"))
        nClass |= CONTROL_CLASS_UPDOWN;
    else if (name.Is(L"SysListView32"))
        nClass |= CONTROL_CLASS_LISTVIEW;
    else if (name.Is(L"msctls_trackbar32"))
        nClass |= CONTROL_CLASS_TRACKBAR;
    if (IsListLikeClass(name.Text()))
        nClass |= CONTROL_CLASS_LISTLIKE;
    return nClass;
}

ControlKind KindOf(unsigned nClass, DWORD style)
{
    if ((nClass & CONTROL_CLASS_BUTTON) && (style & BS_TYPEMASK) == BS_GROUPBOX)
        return ControlKind::GroupBox;
    if ((nClass & CONTROL_CLASS_STATIC) && IsFrameStatic(style))
        return ControlKind::Frame;
    return (nClass & CONTROL_CLASS_LISTLIKE) ? ControlKind::Listlike : ControlKind::Solid;
}

ControlKind ClassifyControl(HWND hCtrl)
{
    return KindOf(ReadControlClass(hCtrl), static_cast<DWORD>(GetWindowLongA(hCtrl, GWL_STYLE)));
}

// An up-down control sits on its buddy's edge, and its rounded corners show
// what was painted under them there.
bool KeepsPixelsWhenMoved(unsigned nClass, ControlKind kind, const RECT& rcOld,
                          const RECT& rcNew)
{
    return SameSize(rcOld, rcNew) && IsOpaqueKind(kind) && kind != ControlKind::Listlike
        && (nClass & CONTROL_CLASS_UPDOWN) == 0;
}
