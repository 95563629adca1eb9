// What a control's repaint kind means: how many rectangles describe it and
// whether it hides the background under it; and which window classes count
// as list-like.
#ifndef TENSILO_ENGINE_CONTROL_TRAITS_H
#define TENSILO_ENGINE_CONTROL_TRAITS_H

#include <windows.h>

// Repaint class of a child control.
enum class ControlKind {
    Listlike,   // list boxes, list views, tree views, tabs, extended combos
    Solid,      // every other control
    Frame,      // frame and etched-line statics
    GroupBox    // group boxes
};

// The most rectangles any kind needs: a group box's nine.
enum { MAX_PART_RECTS = 9 };

// A control's whole rectangle followed by its border parts.
typedef RECT PartRects[MAX_PART_RECTS];

// The rectangles of a control's PartRects: the whole rectangle, then one per
// border part. A list-like control is described by none, since nothing of
// it is repainted from outside.
int PartCount(ControlKind kind);

// Opaque controls cover their rectangle completely, so the background fill
// leaves them out; frames and group boxes are see-through and get the fill
// under them, and a refresh once resizing has settled.
bool IsOpaqueKind(ControlKind kind);

// What a window's class tells the engine, as CONTROL_CLASS_ bits. A window's
// class never changes, so whoever reads a window's kind again and again keeps
// these and reads only the style anew.
enum {
    CONTROL_CLASS_READ = 1,         // the other bits are known
    CONTROL_CLASS_BUTTON = 2,
    CONTROL_CLASS_STATIC = 4,
    CONTROL_CLASS_LISTLIKE = 8,     // IsListLikeClass
    CONTROL_CLASS_COMBOBOX = 16,    // a combo box, extended or not
    CONTROL_CLASS_PAGE = 32,        // a dialog inside the dialog (#32770)
    CONTROL_CLASS_UPDOWN = 64,
    CONTROL_CLASS_LISTVIEW = 128,
    CONTROL_CLASS_TRACKBAR = 256
};

// One read of the window's class name. A name that cannot be read is taken
// as empty.
unsigned ReadControlClass(HWND hCtrl);

// The kind from a window's class bits and its style.
ControlKind KindOf(unsigned nClass, DWORD style);

// The kind of a window from its class and style. A window whose class cannot
// be read counts as list-like: it is left alone after a move.
ControlKind ClassifyControl(HWND hCtrl);

// Whether a window class repaints itself completely, edge included, after a
// move: list boxes, list views, tree views, tab controls and extended combo
// boxes. See control_traits.cpp for how names are matched.
bool IsListLikeClass(const char* pszClassName);
bool IsListLikeClass(const wchar_t* pszClassName);

// Whether a visible control that moves from rcOld to rcNew may be moved with
// its pixels copied by the window system, which then invalidates in the
// control and the parent only what the copy cannot give. Decided from what
// the drags of the stale-pixel tests showed: a control that keeps its size
// and paints all of its rectangle, except a list-like one (a tab control's
// copied pane kept corners and lines that it draws otherwise at its new
// place), nor an up-down control, whose corners show what lies under them.
// nClass and kind are the control's, as read by ReadControlClass and KindOf.
bool KeepsPixelsWhenMoved(unsigned nClass, ControlKind kind, const RECT& rcOld,
                          const RECT& rcNew);

#endif
