// A child's rectangle in its parent's client coordinates, as a value.
#ifndef TENSILO_BENCH_CHILD_RECT_H
#define TENSILO_BENCH_CHILD_RECT_H

#include "engine/rate_layout.h"

inline RECT ChildRect(HWND hParent, HWND hCtrl)
{
    RECT rc = {};
    CRateLayout::GetChildRect(hParent, hCtrl, &rc);
    return rc;
}

#endif
