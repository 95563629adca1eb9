/*
 * Raises a window's minimum tracking size and grows rectangles to a minimum size, taking width and
 * height separately.
 */
#include "dialog/min_track_size.h"

#include <limits.h>
#include <stdint.h>

namespace {

// The edges [*pLow, *pHigh) spread to at least nMin apart.
void GrowSpan(LONG* pLow, LONG* pHigh, LONG nMin)
{
    if (nMin <= 0 || static_cast<int64_t>(*pHigh) - *pLow >= nMin)
        return;
    // From low 100, a minimum of 300 gives high 400; from LONG_MAX - 100 that sum would overflow,
    // so low moves back to LONG_MAX - 300.
    if (static_cast<int64_t>(*pLow) + nMin <= LONG_MAX) {
        *pHigh = *pLow + nMin;
    } else {
        *pHigh = LONG_MAX;
        *pLow = LONG_MAX - nMin;
    }
}

}  // namespace

void RaiseMinTrackSize(MINMAXINFO* pInfo, SIZE sizeMin)
{
    if (pInfo->ptMinTrackSize.x < sizeMin.cx)
        pInfo->ptMinTrackSize.x = sizeMin.cx;
    if (pInfo->ptMinTrackSize.y < sizeMin.cy)
        pInfo->ptMinTrackSize.y = sizeMin.cy;
}

RECT GrowToMinSize(const RECT& rc, SIZE sizeMin)
{
    RECT grown = rc;
    GrowSpan(&grown.left, &grown.right, sizeMin.cx);
    GrowSpan(&grown.top, &grown.bottom, sizeMin.cy);
    return grown;
}
