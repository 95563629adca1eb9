/*
 * Works out how far a client area can shrink along one axis before a control misbehaves, and which
 * rectangles begin to overlap. SmallestSafeExtent tries ever smaller extents and puts every
 * control through FaultAt, whose result DescribeFault can turn into words. NewOverlaps compares
 * two finished layouts on its own, and no state is shared.
 */
#include "preview/layout_checks.h"

#include "engine/rate_arithmetic.h"

namespace {

AxisFault FaultAt(const AxisEdges& edges, int initial, int extent)
{
    const double change = static_cast<double>(extent) - initial;
    const int nearEdge = MovedEdge(edges.nearEdge, change, edges.rateNear);
    const int farEdge = MovedEdge(edges.farEdge, change, edges.rateFar);
    // Each test also checks the recorded edges, so a control that already had a fault is not
    // blamed for that one.
    if (farEdge < nearEdge && edges.farEdge >= edges.nearEdge)
        return FAULT_NEGATIVE;
    if (nearEdge < 0 && edges.nearEdge >= 0)
        return FAULT_BEFORE_START;
    if (farEdge > extent && edges.farEdge <= initial)
        return FAULT_PAST_END;
    return FAULT_NONE;
}

bool Intersect(const RECT& a, const RECT& b)
{
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

}  // namespace

AxisLimit SmallestSafeExtent(const std::vector<AxisEdges>& controls, int initial, int floor)
{
    if (floor < 0)
        floor = 0;
    // If a far edge stays at 190 and initial is 200, extent 189 is the first to fail and 190 is
    // returned.
    for (int extent = initial - 1; extent >= floor; --extent) {
        for (size_t i = 0; i < controls.size(); ++i) {
            const AxisFault fault = FaultAt(controls[i], initial, extent);
            if (fault != FAULT_NONE)
                return AxisLimit{ extent + 1, static_cast<int>(i), fault };
        }
    }
    return AxisLimit{ floor < initial ? floor : initial, -1, FAULT_NONE };
}

std::vector<std::pair<int, int> > NewOverlaps(const std::vector<RECT>& initial,
                                              const std::vector<RECT>& now)
{
    std::vector<std::pair<int, int> > pairs;
    // Rectangles are matched by index, so extras in the longer list are ignored.
    const size_t n = initial.size() < now.size() ? initial.size() : now.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (Intersect(now[i], now[j]) && !Intersect(initial[i], initial[j]))
                pairs.push_back(std::make_pair(static_cast<int>(i), static_cast<int>(j)));
    return pairs;
}

std::string DescribeFault(AxisFault fault, bool bHorizontal)
{
    switch (fault) {
    case FAULT_NEGATIVE:
        return bHorizontal ? "shrinks below zero width" : "shrinks below zero height";
    case FAULT_BEFORE_START:
        return bHorizontal ? "leaves the client area on the left" : "leaves the client area at the top";
    case FAULT_PAST_END:
        return bHorizontal ? "leaves the client area on the right" : "leaves the client area at the bottom";
    case FAULT_NONE:
        break;
    }
    return std::string();
}
