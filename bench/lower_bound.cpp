/*
 * Works from snapshots: ReadControlShapes walks the dialog's children and records each rectangle,
 * plus a per-pixel ink map for the see-through ones. RepaintLowerBound compares two snapshots, one
 * from each side of a size step, and collects the result in a PixelMask, which merges overlaps
 * before counting. MarkPainted turns a single snapshot into marks. Both ask about pixels through
 * InkAt, so opaque, see-through and hidden controls need no separate handling in the loops.
 */
#include "bench/lower_bound.h"
#include "bench/child_rect.h"

#include <string.h>

#include "bench/pixel_view.h"
#include "kit/window_pixels.h"

namespace {

// Position is left out on purpose: ink is stored relative to the control's own corner, so it stays
// usable after a plain move.
bool SameSize(const RECT& a, const RECT& b)
{
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// Paints the control onto the background colour and onto its opposite: a
// pixel that comes out other than the background is ink, one that comes out
// the same on both is painted.
std::vector<unsigned char> ReadInk(HWND hCtrl, const RECT& rc, COLORREF crBack)
{
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    std::vector<unsigned char> ink;
    PixelImage onBack(width, height);
    PixelImage onProbe(width, height);
    // An empty vector stands for ink that could not be read: InkAt then answers kNone, and the
    // next ReadControlShapes tries again instead of reusing it.
    if (!onBack.IsValid() || !onProbe.IsValid())
        return ink;
    onBack.Fill(crBack);
    // Flipping all 24 colour bits makes the probe differ from crBack in every channel, e.g.
    // RGB(240, 240, 240) becomes RGB(15, 15, 15).
    onProbe.Fill(crBack ^ 0xFFFFFF);
    SendMessageA(hCtrl, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(onBack.DC()), PRF_CLIENT);
    SendMessageA(hCtrl, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(onProbe.DC()), PRF_CLIENT);
    const PixelView back(onBack);
    const PixelView probe(onProbe);
    if (!back.IsValid() || !probe.IsValid())
        return ink;
    ink.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF cr = back.At(x, y);
            // On white with a black probe: a black line reads black on the first image and is
            // kInk; a caption cell filled with white reads white on both and is kPainted; an
            // untouched pixel reads white, then black, and is kNone.
            ink[static_cast<size_t>(y) * width + x] = cr != crBack ? ControlShape::kInk
                : cr == probe.At(x, y) ? ControlShape::kPainted : ControlShape::kNone;
        }
    }
    return ink;
}

}  // namespace

int ControlShape::InkAt(int x, int y) const
{
    if (!bVisible || x < rc.left || y < rc.top || x >= rc.right || y >= rc.bottom)
        return kNone;
    if (!bSeeThrough)
        return kInk;
    const int width = rc.right - rc.left;
    const size_t i = static_cast<size_t>(y - rc.top) * width + (x - rc.left);
    // For a rectangle at (10, 20) that is 50 wide, pixel (12, 21) is entry 1 * 50 + 2 = 52. The
    // size check also covers ink that is empty.
    return i < ink.size() ? ink[i] : kNone;
}

bool ControlShape::Draws(int x, int y) const
{
    return InkAt(x, y) == kInk;
}

bool ControlShape::Paints(int x, int y) const
{
    return InkAt(x, y) != kNone;
}

bool IsSeeThroughControl(HWND hCtrl)
{
    char szClass[64] = "";
    GetClassNameA(hCtrl, szClass, sizeof(szClass));
    const LONG style = GetWindowLongA(hCtrl, GWL_STYLE);
    // The button type is a number in the low style bits, not a set of flags, so it is masked out
    // and compared whole.
    if (strcmp(szClass, "Button") == 0)
        return (style & BS_TYPEMASK) == BS_GROUPBOX;
    if (strcmp(szClass, "Static") != 0)
        return false;
    switch (style & SS_TYPEMASK) {
    case SS_BLACKFRAME: case SS_GRAYFRAME: case SS_WHITEFRAME:
    case SS_ETCHEDHORZ: case SS_ETCHEDVERT: case SS_ETCHEDFRAME:
        return true;
    default:
        return false;
    }
}

std::vector<ControlShape> ReadControlShapes(HWND hDlg, COLORREF crBack,
                                            const std::vector<ControlShape>* pPrevious)
{
    std::vector<ControlShape> shapes;
    size_t i = 0;
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT), ++i) {
        ControlShape shape;
        shape.hCtrl = h;
        shape.rc = ChildRect(hDlg, h);
        shape.bVisible = IsWindowVisible(h) != FALSE;
        shape.bSeeThrough = IsSeeThroughControl(h);
        if (shape.bSeeThrough) {
            // The old shape is found by its place in the z-order; the handle check rejects it if
            // controls were added, removed or reordered since.
            const ControlShape* pOld = pPrevious && i < pPrevious->size() ? &(*pPrevious)[i] : NULL;
            if (pOld && pOld->hCtrl == h && SameSize(pOld->rc, shape.rc) && !pOld->ink.empty())
                shape.ink = pOld->ink;
            else
                shape.ink = ReadInk(h, shape.rc, crBack);
        }
        shapes.push_back(shape);
    }
    return shapes;
}

long RepaintLowerBound(const std::vector<ControlShape>& before,
                       const std::vector<ControlShape>& after,
                       SIZE oldClient, SIZE newClient, PixelMask* pMask)
{
    pMask->Reset(newClient.cx, newClient.cy);
    // Shapes are paired by index, so both lists must hold the same controls in the same order.
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        const ControlShape& was = before[i];
        const ControlShape& now = after[i];
        if (!was.bVisible || EqualRect(&was.rc, &now.rc))
            continue;
        for (int y = was.rc.top; y < was.rc.bottom; ++y)
            for (int x = was.rc.left; x < was.rc.right; ++x)
                if (was.Draws(x, y) && !now.Draws(x, y))
                    pMask->Mark(x, y);
    }
    // Growing from 400x300 to 420x310 gives strips of 20x310 and 420x10; their shared 20x10 corner
    // counts once, 10,200 pixels in all. When a side shrinks, its strip is inverted and marks
    // nothing.
    const RECT right = { oldClient.cx, 0, newClient.cx, newClient.cy };
    const RECT bottom = { 0, oldClient.cy, newClient.cx, newClient.cy };
    pMask->MarkRect(right);
    pMask->MarkRect(bottom);
    return pMask->Count();
}

void MarkPainted(const std::vector<ControlShape>& shapes, PixelMask* pMask)
{
    // Adds to the marks already there, so the caller must have sized the mask with Reset first.
    for (const ControlShape& shape : shapes) {
        for (int y = shape.rc.top; y < shape.rc.bottom; ++y)
            for (int x = shape.rc.left; x < shape.rc.right; ++x)
                if (shape.Paints(x, y))
                    pMask->Mark(x, y);
    }
}
