// A dialog's geometry and fonts as text, one line per item, so that a dialog
// in this process and a fresh one in a reference process (started at another
// system DPI) can be compared line by line.
#ifndef TENSILO_TESTS_SUPPORT_DIALOG_REPORT_H
#define TENSILO_TESTS_SUPPORT_DIALOG_REPORT_H

#include <windows.h>

#include <string>

// "client W H", then for the size grip and every other child in z-order its
// rectangle in client coordinates, class, id, font (height, weight, face)
// and, for lists and combo boxes, item height and drop-down extent.
std::string DescribeDialog(HWND hDlg);

// The dialog's base units as the dialog manager placed its template with.
SIZE DialogBaseUnitsOf(HWND hDlg);

#endif
