// The engine's inner steps, for the engine's own files, the tests and the
// benchmark: how a control's border is cut into part rectangles, how a range
// of ids is read, and the grip's mode. Programs that use the engine need
// none of them.
#ifndef TENSILO_ENGINE_RATE_LAYOUT_INTERNALS_H
#define TENSILO_ENGINE_RATE_LAYOUT_INTERNALS_H

#include <windows.h>

#include "engine/control_traits.h"
#include "engine/part_look.h"
#include "engine/rate_layout.h"

// hWnd repainted whole at its next paint: edge, background and children.
void RedrawWhole(HWND hWnd);

// The caption's extent in the control's font, with the margin a group box
// leaves around it; false for an empty caption, measured as one letter.
bool MeasureCaption(HWND hCtrl, SIZE* pSize);

// The parts at rc of a control of that look (part_look.h), read once for
// all the rectangles one move or erase asks about.
void PartRectsOf(const PartLook& look, const RECT& rc, RECT* pParts, ControlKind kind);

// The control's PartRects at pRect: PartCount(kind) rectangles.
void GetPartRects(HWND hCtrl, const RECT* pRect, RECT* pParts, ControlKind kind);
void GetGroupBoxParts(HWND hCtrl, const RECT* pRect, RECT* pParts);
void AdjustGroupBoxParts(RECT* pParts, int d, int a);
void GetFrameParts(HWND hCtrl, const RECT* pRect, RECT* pParts);
// The pixels of a see-through control's lines at pParts that it paints
// opaque whatever lies under them (at most MAX_SOLID_LINES rectangles): the
// background fill may leave them out where the control paints next. None
// for a control with an edge.
int SolidLinesOf(const PartLook& look, const RECT* pParts, ControlKind kind, RECT* pSolids);

// Puts a range's ends in z-order of the layout's window; 0 stands for the
// first or the last child.
void NormalizeRange(const CRateLayout& layout, int& nFirstID, int& nLastID);
// The controls a range rule would reach.
int CountRange(const CRateLayout& layout, int nFirstID, int nLastID);

// The grip's mode; a mode that is none of GripMode's values is taken as
// Automatic, and reads back so after the next erase.
GripMode GetGripMode(const CRateLayout& layout);
void SetGripMode(CRateLayout& layout, GripMode mode);

#endif
