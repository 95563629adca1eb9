// The route of a dialog given its engine by AttachRateLayout, for the plain
// helpers beside it (placement, minimum size). Not for programs: they reach
// the route through those helpers.
#ifndef TENSILO_DIALOG_PLAIN_DIALOG_ROUTE_H
#define TENSILO_DIALOG_PLAIN_DIALOG_ROUTE_H

#include <windows.h>

class CLayoutRoute;

// Null for a window that AttachRateLayout did not give an engine of its own
// (a CRateLayoutDlg's included).
CLayoutRoute* PlainDialogRoute(HWND hDlg);

#endif
