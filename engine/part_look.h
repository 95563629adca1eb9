// What a frame's or group box's part rectangles depend on besides its
// rectangle: its styles, and a group box's caption.
#ifndef TENSILO_ENGINE_PART_LOOK_H
#define TENSILO_ENGINE_PART_LOOK_H

#include <windows.h>

#include "engine/control_traits.h"

struct PartLook {
    DWORD style;
    DWORD exStyle;
    SIZE caption;
    bool bHasCaption;
};

// Read from the window; for kinds without parts, all zero.
PartLook ReadPartLook(HWND hCtrl, ControlKind kind);

#endif
