// The header row of a report list view whose header has no columns. Wine's
// themed header paints nothing of itself then: the row shows what the
// parent painted under it, as it does in a dialog without the engine. So the
// engine's background fill covers that row, and a pass that moves or sizes
// the list view invalidates it in the parent.
#ifndef TENSILO_ENGINE_LIST_VIEW_HEADER_H
#define TENSILO_ENGINE_LIST_VIEW_HEADER_H

#include <windows.h>

// The row in hParent's client coordinates, inside the list view; false for
// any other control, for a hidden header and for one with columns, which
// paints its whole row itself.
bool EmptyHeaderRow(HWND hParent, HWND hCtrl, RECT* pRow);

#endif
