/*
 * Checks a stored placement and corrects what it would restore, without calling the window system.
 * Decoding rejects records of the wrong size or without area; the show command and the normal
 * rectangle are then corrected by separate functions that take plain values. The rectangle is
 * computed in 64 bits and saturated only at the end.
 */
#include "dialog/placement_record.h"

#include <stdint.h>
#include <string.h>

static_assert(sizeof(WINDOWPLACEMENT) == PLACEMENT_RECORD_BYTES, "stored placement layout");

namespace {

bool HasArea(const RECT& rc)
{
    return static_cast<int64_t>(rc.right) > rc.left && static_cast<int64_t>(rc.bottom) > rc.top;
}

int64_t Clamped(int64_t value, int64_t low, int64_t high)
{
    // With crossed limits the lower one wins: a minimum of 300 against a work area of 200 gives
    // 300.
    if (high < low)
        high = low;
    return value < low ? low : value > high ? high : value;
}

LONG ToLong(int64_t value)
{
    return static_cast<LONG>(Clamped(value, INT32_MIN, INT32_MAX));
}

template <class Char>
bool DpiEntryOf(const Char* pszEntry, Char* pszOut, size_t nChars)
{
    static const Char kSuffix[] = { 'D', 'p', 'i', 0 };
    const size_t nSuffix = sizeof kSuffix / sizeof kSuffix[0];
    if (!pszEntry || !pszOut)
        return false;
    size_t nLength = 0;
    while (pszEntry[nLength])
        ++nLength;
    // The suffix size counts its terminator, so a 5-character name needs 9. Testing nChars first
    // keeps the unsigned subtraction from wrapping.
    if (nChars < nSuffix || nLength > nChars - nSuffix)
        return false;
    memcpy(pszOut, pszEntry, nLength * sizeof(Char));
    memcpy(pszOut + nLength, kSuffix, sizeof kSuffix);
    return true;
}

}  // namespace

bool PlacementDpiEntry(const char* pszEntry, char* pszOut, size_t nChars)
{
    return DpiEntryOf(pszEntry, pszOut, nChars);
}

bool PlacementDpiEntry(const wchar_t* pszEntry, wchar_t* pszOut, size_t nChars)
{
    return DpiEntryOf(pszEntry, pszOut, nChars);
}

bool DecodePlacementRecord(const BYTE* pData, UINT nBytes, WINDOWPLACEMENT* pwp)
{
    if (!pData || nBytes != PLACEMENT_RECORD_BYTES)
        return false;
    WINDOWPLACEMENT wp;
    // Copied to a local first, since the bytes need not be aligned for the structure.
    memcpy(&wp, pData, sizeof(wp));
    if (wp.length != PLACEMENT_RECORD_BYTES || !HasArea(wp.rcNormalPosition))
        return false;
    *pwp = wp;
    return true;
}

UINT RestoredShowCommand(UINT showCmd, UINT flags)
{
    if (showCmd == SW_SHOWMINIMIZED)
        showCmd = (flags & WPF_RESTORETOMAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (showCmd == SW_SHOWNORMAL || showCmd == SW_SHOWMAXIMIZED)
        return showCmd;
    return SW_SHOWNORMAL;
}

RECT FittedNormalRect(const RECT& rcStored, SIZE minimum, const RECT& rcWork)
{
    const int64_t workWidth = static_cast<int64_t>(rcWork.right) - rcWork.left;
    const int64_t workHeight = static_cast<int64_t>(rcWork.bottom) - rcWork.top;
    const int64_t width = Clamped(static_cast<int64_t>(rcStored.right) - rcStored.left,
                                  minimum.cx, workWidth);
    const int64_t height = Clamped(static_cast<int64_t>(rcStored.bottom) - rcStored.top,
                                   minimum.cy, workHeight);
    int64_t left = rcStored.left;
    int64_t top = rcStored.top;
    // One pixel of overlap in both directions is enough to leave the position alone.
    const bool bOutside = left + width <= rcWork.left || left >= rcWork.right ||
                          top + height <= rcWork.top || top >= rcWork.bottom;
    if (bOutside) {
        // Both axes are clamped even if only one was outside. In a work area from 0 to 1920, a 400
        // wide window at 3000 moves to 1520; one wider than the area starts at its left edge.
        left = Clamped(left, rcWork.left, rcWork.right - width);
        top = Clamped(top, rcWork.top, rcWork.bottom - height);
    }
    RECT rc;
    rc.left = ToLong(left);
    rc.top = ToLong(top);
    rc.right = ToLong(left + width);
    rc.bottom = ToLong(top + height);
    return rc;
}
