#include "engine/list_view_header.h"

#include <commctrl.h>

#include "engine/rate_layout.h"

namespace {

bool IsListView(HWND hCtrl)
{
    wchar_t szClass[32];
    return GetClassNameW(hCtrl, szClass, 32) > 0 && lstrcmpiW(szClass, L"SysListView32") == 0;
}

}  // namespace

bool EmptyHeaderRow(HWND hParent, HWND hCtrl, RECT* pRow)
{
    if (!IsListView(hCtrl))
        return false;
    HWND hHeader = reinterpret_cast<HWND>(SendMessageW(hCtrl, LVM_GETHEADER, 0, 0));
    if (!hHeader || !IsWindowVisible(hHeader) || SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0) != 0)
        return false;
    RECT rcHeader, rcList;
    if (!CRateLayout::GetChildRect(hParent, hHeader, &rcHeader)
        || !CRateLayout::GetChildRect(hParent, hCtrl, &rcList))
        return false;
    return IntersectRect(pRow, &rcHeader, &rcList) != FALSE;
}
