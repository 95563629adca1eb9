/*
 * Asks a list view for its header window and, if that is visible and holds no items, clips its
 * rectangle to the control's.
 */
#include "engine/list_view_header.h"

#include <commctrl.h>

#include "engine/rate_layout.h"
#include "engine/window_traits.h"

bool EmptyHeaderRow(HWND hParent, HWND hCtrl, RECT* pRow)
{
    if (!WindowClassName(hCtrl).Is(L"SysListView32"))
        return false;
    HWND hHeader = reinterpret_cast<HWND>(SendMessageW(hCtrl, LVM_GETHEADER, 0, 0));
    // HDM_GETITEMCOUNT answers -1 on failure, so a failed count is rejected too.
    if (!hHeader || !IsWindowVisible(hHeader) || SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0) != 0)
        return false;
    RECT rcHeader, rcList;
    if (!CRateLayout::GetChildRect(hParent, hHeader, &rcHeader)
        || !CRateLayout::GetChildRect(hParent, hCtrl, &rcList))
        return false;
    return IntersectRect(pRow, &rcHeader, &rcList) != FALSE;
}
