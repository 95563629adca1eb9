// What a stored placement is restored as, on this machine: the record's
// normal rectangle fitted to the nearest monitor's work area and kept large
// enough to be reached, its show command a visible one. Shared by every
// dialog that keeps its placement, framed or plain.
#ifndef TENSILO_DIALOG_PLACEMENT_FIT_H
#define TENSILO_DIALOG_PLACEMENT_FIT_H

#include <windows.h>

// The smallest window that still has a client area with room for the size
// grip, from which the user can make it larger.
SIZE SmallestReachableWindow(HWND hWnd);

// The work area of the monitor nearest to a stored normal rectangle, in the
// coordinates of such rectangles: relative to the primary work area.
RECT WorkAreaNearest(const RECT& rcNormal);

// The placement to restore a decoded record with on hWnd, no smaller than
// sizeMin ({0, 0}: no minimum of the dialog's own).
WINDOWPLACEMENT PlacementToRestore(HWND hWnd, const WINDOWPLACEMENT& stored, SIZE sizeMin);

#endif
