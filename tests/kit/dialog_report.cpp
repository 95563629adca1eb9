/*
 * Walks a dialog's direct children in z-order and turns what the live windows report into text or
 * into maps by control id. DescribeDialog writes the lines that can be compared exactly, while
 * DroppedExtents and IntegralListHeights return heights as numbers, so a caller can allow a
 * tolerance. No state is kept between calls.
 */
#include "kit/dialog_report.h"

#include <sstream>

namespace {

bool IsSizeGrip(HWND hWnd)
{
    char szClass[32] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    // Ordinary scroll bars share this class, so the style bit has to decide.
    return lstrcmpiA(szClass, "ScrollBar") == 0
        && (GetWindowLongA(hWnd, GWL_STYLE) & SBS_SIZEGRIP) != 0;
}

bool IsIntegralList(HWND hWnd)
{
    char szClass[16] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    // The class is tested first because the low style bits mean something different for each
    // window class.
    return lstrcmpiA(szClass, "ListBox") == 0
        && (GetWindowLongA(hWnd, GWL_STYLE) & LBS_NOINTEGRALHEIGHT) == 0;
}

void DescribeFont(std::ostringstream& out, HWND hWnd)
{
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageA(hWnd, WM_GETFONT, 0, 0));
    LOGFONTA lf = {};
    // A control that was never given a font answers WM_GETFONT with null.
    if (!hFont || !GetObjectA(hFont, sizeof lf, &lf)) {
        out << " font none";
        return;
    }
    out << " font " << lf.lfHeight << ' ' << lf.lfWeight << ' ' << lf.lfFaceName;
}

// What self-sizing lists and combo boxes made of the font and height given.
void DescribeItems(std::ostringstream& out, HWND hWnd, const char* pszClass)
{
    if (lstrcmpiA(pszClass, "ListBox") == 0) {
        out << " item " << SendMessageA(hWnd, LB_GETITEMHEIGHT, 0, 0);
    } else if (lstrcmpiA(pszClass, "ComboBox") == 0) {
        // Index -1 asks for the height of the selection field, index 0 for that of a list item.
        out << " item " << SendMessageA(hWnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)
            << ' ' << SendMessageA(hWnd, CB_GETITEMHEIGHT, 0, 0);
    }
}

RECT RectInClient(HWND hDlg, HWND hChild)
{
    RECT rc = {};
    GetWindowRect(hChild, &rc);
    // A RECT has the layout of two POINTs, so a count of 2 converts both corners.
    MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

}  // namespace

std::string DescribeDialog(HWND hDlg)
{
    std::ostringstream out;
    RECT rcClient = {};
    GetClientRect(hDlg, &rcClient);
    out << "client " << rcClient.right << ' ' << rcClient.bottom << '\n';
    for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        char szClass[64] = "";
        GetClassNameA(hChild, szClass, sizeof szClass);
        const RECT rc = RectInClient(hDlg, hChild);
        out << (IsSizeGrip(hChild) ? "grip" : "control") << ' ' << GetDlgCtrlID(hChild) << ' '
            << szClass << ' ' << rc.left << ' ' << rc.top << ' ' << rc.right << ' ';
        if (IsIntegralList(hChild))
            out << '~';     // in IntegralListHeights
        else
            out << rc.bottom;
        if (!IsSizeGrip(hChild)) {
            DescribeFont(out, hChild);
            DescribeItems(out, hChild, szClass);
        }
        out << '\n';
    }
    return out.str();
}

std::map<int, int> DroppedExtents(HWND hDlg)
{
    std::map<int, int> extents;
    for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        char szClass[16] = "";
        GetClassNameA(hChild, szClass, sizeof szClass);
        if (lstrcmpiA(szClass, "ComboBox") != 0)
            continue;
        RECT rcDropped = {};
        SendMessageA(hChild, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rcDropped));
        // Boxes that share an id overwrite each other, and the last in z-order stays.
        extents[GetDlgCtrlID(hChild)] = rcDropped.bottom - rcDropped.top;
    }
    return extents;
}

std::map<int, int> IntegralListHeights(HWND hDlg)
{
    std::map<int, int> heights;
    for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (!IsIntegralList(hChild))
            continue;
        RECT rc = {};
        GetWindowRect(hChild, &rc);
        heights[GetDlgCtrlID(hChild)] = rc.bottom - rc.top;
    }
    return heights;
}

SIZE DialogBaseUnitsOf(HWND hDlg)
{
    // MapDialogRect scales x by base / 4 and y by base / 8, so 4 by 8 returns the base units
    // themselves: with units 6 by 13, right is 4 * 6 / 4 = 6 and bottom 8 * 13 / 8 = 13.
    RECT rc = { 0, 0, 4, 8 };
    MapDialogRect(hDlg, &rc);
    SIZE base = { rc.right, rc.bottom };
    return base;
}
