/*
 * Reads a window's class name and style bits straight from the window system.
 */
#include "engine/window_traits.h"

WindowClassName::WindowClassName(HWND hWnd)
{
    int nLength = hWnd ? GetClassNameW(hWnd, m_szName, MAX_CHARS) : 0;
    // Length 0, from a null handle or a failed read, leaves an empty string.
    if (nLength < 0 || nLength >= MAX_CHARS)
        nLength = 0;
    m_szName[nLength] = L'\0';
}

bool WindowClassName::Is(const wchar_t* pszName) const
{
    return lstrcmpiW(m_szName, pszName) == 0;
}

bool IsChildWindow(HWND hWnd)
{
    return (static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE)) & WS_CHILD) != 0;
}

bool IsMirrored(HWND hWnd)
{
    return (static_cast<DWORD>(GetWindowLongW(hWnd, GWL_EXSTYLE)) & WS_EX_LAYOUTRTL) != 0;
}
