// A dialog's geometry and fonts as text, one line per item, so that a dialog
// in this process and a fresh one in a reference process (started at another
// system DPI) can be compared line by line.
#ifndef TENSILO_TESTS_SUPPORT_DIALOG_REPORT_H
#define TENSILO_TESTS_SUPPORT_DIALOG_REPORT_H

#include <windows.h>

#include <map>
#include <string>

// "client W H", then for the size grip and every other child in z-order its
// rectangle in client coordinates, class, id, font (height, weight, face)
// and, for lists and combo boxes, their item heights.
std::string DescribeDialog(HWND hDlg);

// The height of every combo box's dropped rectangle, by control id: wine
// makes it the height the box was made with less the closed height that the
// system font gave it then.
std::map<int, int> DroppedExtents(HWND hDlg);

// The height of every list box of integral height, by control id. Wine
// rounds the height such a list is made with to whole items of the system
// font, before the dialog font, and a later font keeps that height: the
// height of a list in a dialog that changed its font lies within an item of
// the fresh one's. DescribeDialog leaves it out ("~").
std::map<int, int> IntegralListHeights(HWND hDlg);

// The dialog's base units as the dialog manager placed its template with.
SIZE DialogBaseUnitsOf(HWND hDlg);

#endif
