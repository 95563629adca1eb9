// What the engine reads of a window itself, each in one place: its class
// name, whether its layout is mirrored, and whether it is a child window.
#ifndef TENSILO_ENGINE_WINDOW_TRAITS_H
#define TENSILO_ENGINE_WINDOW_TRAITS_H

#include <windows.h>

// A window's class name, read in UTF-16 so that none depends on the code
// page; empty when it cannot be read.
class WindowClassName {
public:
    explicit WindowClassName(HWND hWnd);
    const wchar_t* Text() const { return m_szName; }
    // Without regard to case, as the window system matches class names.
    bool Is(const wchar_t* pszName) const;

private:
    // The longest class name the window system registers, and its end.
    enum { MAX_CHARS = 257 };
    wchar_t m_szName[MAX_CHARS];
};

// A window laid out right to left (WS_EX_LAYOUTRTL): its client x runs from
// its right edge.
bool IsMirrored(HWND hWnd);

// A window inside another (WS_CHILD), such as a tab page, rather than one
// of its own on the desktop.
bool IsChildWindow(HWND hWnd);

#endif
