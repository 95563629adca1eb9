// What the preview reports about a layout, as pure functions over the
// controls' recorded edges and rates.
#ifndef TENSILO_PREVIEW_LAYOUT_CHECKS_H
#define TENSILO_PREVIEW_LAYOUT_CHECKS_H

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// One control along one axis: its recorded edges and their rates.
struct AxisEdges {
    int nearEdge;
    int farEdge;
    double rateNear;
    double rateFar;
};

enum AxisFault {
    FAULT_NONE,
    FAULT_NEGATIVE,     // far edge before the near edge
    FAULT_BEFORE_START, // near edge left of (above) the client area
    FAULT_PAST_END      // far edge right of (below) the client area
};

struct AxisLimit {
    int nExtent;        // the smallest client extent with no fault down to it
    int nControl;       // index of the control that limits it; -1 for none
    AxisFault fault;    // what that control would do one pixel smaller
};

// Walks the client extent down from initial to floor (inclusive) and stops
// before the first extent at which a control does something that it did not
// do at the initial extent. Edges move as the resize pass moves them.
AxisLimit SmallestSafeExtent(const std::vector<AxisEdges>& controls, int initial, int floor);

// Index pairs (i < j) of rectangles that intersect in now but not in
// initial; empty rectangles intersect nothing.
std::vector<std::pair<int, int> > NewOverlaps(const std::vector<RECT>& initial,
                                              const std::vector<RECT>& now);

// What a fault means in a report line ("shrinks below zero width").
std::string DescribeFault(AxisFault fault, bool bHorizontal);

#endif
