/*
 * Finds which rectangles of a set share area with a query rectangle by looking mainly at the grid
 * cells the query touches. Reserve makes the storage, Build files each rectangle's index by cell
 * or in a list of large ones, and Find gathers candidates from both and tests each exactly. A
 * rectangle may sit in several cells, so Collect stamps it with the running query's number to
 * report it once. Find writes those stamps, so two queries on one grid must not overlap.
 */
#include "engine/rect_grid.h"

#include <stdint.h>

#include <algorithm>
#include <new>

namespace {

// At most this many cells a side, and cells per listed rectangle: a
// rectangle covering more (a group box around half the dialog) is checked at
// every query instead, which bounds the listing to a few entries per
// rectangle.
const int kMaxCellsPerSide = 64;
const int kMaxCellsPerRect = 16;

bool HasArea(const RECT& rc)
{
    return rc.right > rc.left && rc.bottom > rc.top;
}

// Edges are half-open: spans 0 to 10 and 10 to 20 only touch and do not meet. A rectangle without
// area meets nothing.
bool Meet(const RECT& a, const RECT& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right)
        && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The smallest side whose square holds n cells, about one per rectangle: 10 gives 4, since 3 x 3
// is too few. From 4096 on it stays at 64, which Reserve relies on when it sizes the cell starts.
int SideFor(int n)
{
    int side = 1;
    while (side < kMaxCellsPerSide && side * side < n)
        ++side;
    return side;
}

// Rounded up so that nCells cells cover the span: 100 over 3 gives 34, where 33 would leave the
// last unit outside. At least 1, since CellOf divides by it; 64 bits, since the difference of two
// LONGs may not fit in one.
LONG CellSpan(LONG from, LONG to, int nCells)
{
    const int64_t span = static_cast<int64_t>(to) - from;
    const int64_t cell = (span + nCells - 1) / nCells;
    return static_cast<LONG>(std::max<int64_t>(1, std::min<int64_t>(cell, INT32_MAX)));
}

// The old array is freed only once the new one exists, so a failure leaves p as it was.
template <class T>
bool Renew(T*& p, size_t n)
{
    T* pNew = new (std::nothrow) T[n];
    if (!pNew)
        return false;
    delete[] p;
    p = pNew;
    return true;
}

}  // namespace

RectGrid::RectGrid()
    : m_nCapacity(0), m_nRects(0), m_pRects(NULL), m_pStamps(NULL), m_nStamp(0),
      m_pCellStart(NULL), m_pItems(NULL), m_pLarge(NULL), m_nLarge(0),
      m_nCols(1), m_nRows(1), m_cxCell(1), m_cyCell(1)
{
    SetRectEmpty(&m_rcBounds);
}

RectGrid::~RectGrid()
{
    delete[] m_pRects;
    delete[] m_pStamps;
    delete[] m_pCellStart;
    delete[] m_pItems;
    delete[] m_pLarge;
}

// All five arrays are made in locals and swapped in only when every one succeeded, so a failure
// keeps the current index usable. Growth drops the old index instead of copying it, so Build must
// run again.
bool RectGrid::Reserve(int n)
{
    if (n <= m_nCapacity)
        return true;
    const size_t count = static_cast<size_t>(n);
    RECT* pRects = NULL;
    unsigned* pStamps = NULL;
    int* pCellStart = NULL;
    int* pItems = NULL;
    int* pLarge = NULL;
    if (!Renew(pRects, count) || !Renew(pStamps, count)
        || !Renew(pCellStart, kMaxCellsPerSide * kMaxCellsPerSide + 1)
        || !Renew(pItems, count * kMaxCellsPerRect) || !Renew(pLarge, count)) {
        delete[] pRects;
        delete[] pStamps;
        delete[] pCellStart;
        delete[] pItems;
        delete[] pLarge;
        return false;
    }
    delete[] m_pRects;
    delete[] m_pStamps;
    delete[] m_pCellStart;
    delete[] m_pItems;
    delete[] m_pLarge;
    m_pRects = pRects;
    m_pStamps = pStamps;
    m_pCellStart = pCellStart;
    m_pItems = pItems;
    m_pLarge = pLarge;
    m_nCapacity = n;
    m_nRects = 0;
    m_nLarge = 0;
    for (int i = 0; i < n; ++i)
        m_pStamps[i] = 0;
    m_nStamp = 0;
    return true;
}

// Clamped, so that a coordinate outside the bounds lands in the first or last cell.
int RectGrid::CellOf(LONG v, LONG origin, LONG cell, int nCells) const
{
    const int64_t index = (static_cast<int64_t>(v) - origin) / cell;
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(index, nCells - 1)));
}

// Two sweeps over the rectangles: count per cell, then place; rectangles
// that would take more than kMaxCellsPerRect cells go to the large list.
void RectGrid::Build(const RECT* pRects, int n)
{
    m_nRects = std::max(0, std::min(n, m_nCapacity));
    m_nLarge = 0;
    if (m_nRects == 0)
        return;
    bool bAny = false;
    for (int i = 0; i < m_nRects; ++i) {
        m_pRects[i] = pRects[i];
        if (!HasArea(pRects[i]))
            continue;
        if (!bAny)
            m_rcBounds = pRects[i];
        bAny = true;
        m_rcBounds.left = std::min(m_rcBounds.left, pRects[i].left);
        m_rcBounds.top = std::min(m_rcBounds.top, pRects[i].top);
        m_rcBounds.right = std::max(m_rcBounds.right, pRects[i].right);
        m_rcBounds.bottom = std::max(m_rcBounds.bottom, pRects[i].bottom);
    }
    if (!bAny)
        SetRectEmpty(&m_rcBounds);
    m_nCols = m_nRows = SideFor(m_nRects);
    m_cxCell = CellSpan(m_rcBounds.left, m_rcBounds.right, m_nCols);
    m_cyCell = CellSpan(m_rcBounds.top, m_rcBounds.bottom, m_nRows);

    const int nCells = m_nCols * m_nRows;
    for (int c = 0; c <= nCells; ++c)
        m_pCellStart[c] = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < m_nRects; ++i) {
            const RECT& rc = m_pRects[i];
            if (!HasArea(rc))
                continue;
            const int c0 = CellOf(rc.left, m_rcBounds.left, m_cxCell, m_nCols);
            // The right edge is exclusive, so the last covered unit decides: with cells 34 wide, 0
            // to 34 stays in column 0, since 33 / 34 is 0.
            const int c1 = CellOf(rc.right - 1, m_rcBounds.left, m_cxCell, m_nCols);
            const int r0 = CellOf(rc.top, m_rcBounds.top, m_cyCell, m_nRows);
            const int r1 = CellOf(rc.bottom - 1, m_rcBounds.top, m_cyCell, m_nRows);
            // 4 x 4 cells are still listed, 5 x 4 are not. This limit keeps the placing within
            // m_pItems, which has 16 entries per rectangle. The large list is filled in one pass
            // only, or each index would be in it twice.
            if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerRect) {
                if (pass == 1)
                    m_pLarge[m_nLarge++] = i;
                continue;
            }
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    // Counted into the next cell's start, so that the sums
                    // give each cell's start; placed by moving it on.
                    if (pass == 0)
                        ++m_pCellStart[r * m_nCols + c + 1];
                    else
                        m_pItems[m_pCellStart[r * m_nCols + c]++] = i;
                }
            }
        }
        // Counts of 2, 0 and 3 stand as 0, 2, 0, 3 and sum to 0, 2, 2, 5; placing then turns them
        // into 2, 2, 5, 5.
        for (int c = 0; pass == 0 && c < nCells; ++c)
            m_pCellStart[c + 1] += m_pCellStart[c];
    }
    // Filling moved each cell's start to its end, which is where the next
    // cell begins: one cell back gives every start again.
    for (int c = nCells; c > 0; --c)
        m_pCellStart[c] = m_pCellStart[c - 1];
    m_pCellStart[0] = 0;
}

void RectGrid::Collect(int nRect, const RECT& rc, int* pFound, int& nFound)
{
    if (m_pStamps[nRect] == m_nStamp || !Meet(m_pRects[nRect], rc))
        return;
    m_pStamps[nRect] = m_nStamp;
    pFound[nFound++] = nRect;
}

int RectGrid::Find(const RECT& rc, int* pFound)
{
    if (m_nRects == 0 || !HasArea(rc))
        return 0;
    if (++m_nStamp == 0) {      // wrapped: no stamp may look like this query's
        for (int i = 0; i < m_nCapacity; ++i)
            m_pStamps[i] = 0;
        m_nStamp = 1;
    }
    int nFound = 0;
    for (int i = 0; i < m_nLarge; ++i)
        Collect(m_pLarge[i], rc, pFound, nFound);
    if (Meet(rc, m_rcBounds)) {
        const int c0 = CellOf(std::max(rc.left, m_rcBounds.left), m_rcBounds.left, m_cxCell, m_nCols);
        const int c1 = CellOf(std::min(rc.right, m_rcBounds.right) - 1, m_rcBounds.left, m_cxCell, m_nCols);
        const int r0 = CellOf(std::max(rc.top, m_rcBounds.top), m_rcBounds.top, m_cyCell, m_nRows);
        const int r1 = CellOf(std::min(rc.bottom, m_rcBounds.bottom) - 1, m_rcBounds.top, m_cyCell, m_nRows);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const int nCell = r * m_nCols + c;
                for (int k = m_pCellStart[nCell]; k < m_pCellStart[nCell + 1]; ++k)
                    Collect(m_pItems[k], rc, pFound, nFound);
            }
        }
    }
    // Large rectangles come first and the others in cell order, so the ascending order is made
    // here.
    std::sort(pFound, pFound + nFound);
    return nFound;
}
