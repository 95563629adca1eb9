/*
 * Turns method calls into Win32 menu and list view operations. CMenu::FromHandle hands out one
 * shared wrapper per menu handle, while the CListCtrl methods send messages to m_hWnd, so the list
 * view must be attached or created first. Their results come straight from the control, which
 * reports a failed insert as -1.
 */
#include "platform/controls.h"

#include <map>
#include <memory>

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!hMenu)
        return NULL;
    // Few distinct menus exist in a program; their wrappers live as long as it.
    static std::map<HMENU, std::unique_ptr<CMenu>> wrappers;
    // operator[] adds an empty slot for a handle seen for the first time, and the test below fills
    // it; later calls get the same pointer. Callers must not delete it.
    std::unique_ptr<CMenu>& pMenu = wrappers[hMenu];
    if (!pMenu) {
        pMenu.reset(new CMenu);
        pMenu->m_hMenu = hMenu;
    }
    return pMenu.get();
}

int CListCtrl::InsertColumn(int nCol, LPCSTR pszHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPSTR>(pszHeading ? pszHeading : "");
    // Width and sub-item enter the mask only when given; for negative values the control ignores
    // the fields.
    if (nWidth >= 0) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem >= 0) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_INSERTCOLUMNA, nCol,
                                           reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCSTR pszItem, UINT nState,
                          UINT nStateMask, int nImage, LPARAM lParam)
{
    LVITEMA item = {};
    // The control reads only the fields that nMask names, so the others may be passed as 0.
    item.mask = nMask;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(pszItem ? pszItem : "");
    item.state = nState;
    item.stateMask = nStateMask;
    item.iImage = nImage;
    item.lParam = lParam;
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_INSERTITEMA, 0,
                                           reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::InsertItem(int nItem, LPCSTR pszItem)
{
    return InsertItem(LVIF_TEXT, nItem, pszItem, 0, 0, 0, 0);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR pszText)
{
    LVITEMA item = {};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(pszText ? pszText : "");
    return static_cast<BOOL>(::SendMessageA(m_hWnd, LVM_SETITEMTEXTA, nItem,
                                            reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::GetItemCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETITEMCOUNT, 0, 0));
}

// wParam 0 means no mask: dwNewStyle replaces the whole set of extended styles. To add one,
// combine it with GetExtendedStyle() first. The previous set is returned.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    return static_cast<DWORD>(::SendMessageA(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle));
}

DWORD CListCtrl::GetExtendedStyle() const
{
    return static_cast<DWORD>(::SendMessageA(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}
