// Wrappers of the system menu and of the list view.
#ifndef TENSILO_PLATFORM_CONTROLS_H
#define TENSILO_PLATFORM_CONTROLS_H

#include <windows.h>
#include <commctrl.h>

#include "platform/wnd.h"

class CMenu {
public:
    CMenu() : m_hMenu(NULL) {}
    HMENU m_hMenu;
    HMENU GetSafeHmenu() const { return m_hMenu; }

    // A wrapper owned by the framework, or null for a null handle.
    static CMenu* FromHandle(HMENU hMenu);

    BOOL AppendMenuA(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR pszNewItem = NULL)
        { return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, pszNewItem); }
};

// A list view reached by Attach (or created elsewhere); it is not taken over.
class CListCtrl : public CWnd {
public:
    // nSubItem < 0 inserts the column without a sub-item index.
    int InsertColumn(int nCol, LPCSTR pszHeading, int nFormat = LVCFMT_LEFT,
                     int nWidth = -1, int nSubItem = -1);
    int InsertItem(UINT nMask, int nItem, LPCSTR pszItem, UINT nState,
                   UINT nStateMask, int nImage, LPARAM lParam);
    int InsertItem(int nItem, LPCSTR pszItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR pszText);
    int GetItemCount() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const;
};

#endif
