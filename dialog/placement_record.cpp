#include "dialog/placement_record.h"

#include <stdint.h>
#include <string.h>

static_assert(sizeof(WINDOWPLACEMENT) == PLACEMENT_RECORD_BYTES, "stored placement layout");

namespace {

bool HasArea(const RECT& rc)
{
    return static_cast<int64_t>(rc.right) > rc.left && static_cast<int64_t>(rc.bottom) > rc.top;
}

}  // namespace

bool DecodePlacementRecord(const BYTE* pData, UINT nBytes, WINDOWPLACEMENT* pwp)
{
    if (!pData || nBytes != PLACEMENT_RECORD_BYTES)
        return false;
    WINDOWPLACEMENT wp;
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
