// The part of the Win32 headers that the window-free modules use, for a
// native build on a 64-bit host: every type has its width on Windows (LONG
// and DWORD are 32 bits, not the host's long), so the geometry, the
// saturation and the 44-byte placement record compute exactly as in the
// program. Nothing here can reach a window.
#ifndef TENSILO_FUZZ_WIN32_WINDOWS_H
#define TENSILO_FUZZ_WIN32_WINDOWS_H

#include <stddef.h>
#include <stdint.h>

typedef int32_t LONG;
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef int BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef BYTE* LPBYTE;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef DWORD COLORREF;
typedef uintptr_t WPARAM;

typedef struct HWND__* HWND;
typedef struct HDC__* HDC;
typedef struct HRGN__* HRGN;
typedef struct HBRUSH__* HBRUSH;
typedef struct HINSTANCE__* HINSTANCE;

#define TRUE 1
#define FALSE 0
#define LOWORD(l) (static_cast<WORD>(static_cast<uintptr_t>(l) & 0xFFFF))

typedef struct tagPOINT { LONG x, y; } POINT;
typedef struct tagSIZE { LONG cx, cy; } SIZE;
typedef struct tagRECT { LONG left, top, right, bottom; } RECT;

typedef struct tagWINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
} WINDOWPLACEMENT;

static_assert(sizeof(LONG) == 4 && sizeof(DWORD) == 4 && sizeof(UINT) == 4, "32-bit types");
static_assert(sizeof(RECT) == 16 && sizeof(WINDOWPLACEMENT) == 44, "Win32 layouts");

#define SW_SHOWNORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define WPF_SETMINPOSITION 0x0001
#define WPF_RESTORETOMAXIMIZED 0x0002

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_STATICEDGE 0x00020000L
#define BS_GROUPBOX 0x00000007L
#define BS_LEFT 0x00000100L
#define BS_RIGHT 0x00000200L
#define BS_CENTER 0x00000300L
#define SS_TYPEMASK 0x0000001FL
#define SS_ETCHEDHORZ 0x00000010L
#define SS_ETCHEDVERT 0x00000011L
#define SS_ETCHEDFRAME 0x00000012L

#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<uintptr_t>(static_cast<WORD>(i))))

// The program's ANSI code page, 936: bytes 0x81 to 0xFE open a double-byte
// character.
inline BOOL IsDBCSLeadByte(BYTE c)
{
    return c >= 0x81 && c <= 0xFE;
}

#endif
