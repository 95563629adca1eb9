// The smallest window size a resizable dialog may be given. Plain
// computations over window-system values, kept apart from the dialog that
// answers WM_GETMINMAXINFO and restores placements with them.
#ifndef TENSILO_DIALOG_MIN_TRACK_SIZE_H
#define TENSILO_DIALOG_MIN_TRACK_SIZE_H

#include <windows.h>

// Raises the minimum tracking size of *pInfo to sizeMin where that is larger;
// the window system's own minimum (caption and frame) stays where it is larger.
void RaiseMinTrackSize(MINMAXINFO* pInfo, SIZE sizeMin);

// rc grown to at least sizeMin by moving its right and bottom edges; it moves
// left or up only where that would pass the largest coordinate.
RECT GrowToMinSize(const RECT& rc, SIZE sizeMin);

#endif
