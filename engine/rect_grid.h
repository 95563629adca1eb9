// Which of many rectangles meet a given one, without looking at each: a
// uniform grid over the rectangles' bounding box, each rectangle listed in
// the cells it covers. Pure: rectangles in, indices out.
#ifndef TENSILO_ENGINE_RECT_GRID_H
#define TENSILO_ENGINE_RECT_GRID_H

#include <windows.h>

class RectGrid {
public:
    RectGrid();
    ~RectGrid();

    // Storage for n rectangles; false (storage as it was) if it cannot be
    // made. Build and Find never allocate.
    bool Reserve(int n);
    int Capacity() const { return m_nCapacity; }

    // Indexes copies of rects[0, n); n is cut to the capacity. Rectangles
    // without area are never found.
    void Build(const RECT* pRects, int n);
    int Count() const { return m_nRects; }

    // The indices of the rectangles that share area with rc, each once, in
    // ascending order, written to pFound (room for Count()); returns how many.
    int Find(const RECT& rc, int* pFound);

private:
    RectGrid(const RectGrid&);
    RectGrid& operator=(const RectGrid&);

    int CellOf(LONG v, LONG origin, LONG cell, int nCells) const;
    void Collect(int nRect, const RECT& rc, int* pFound, int& nFound);

    int m_nCapacity;
    int m_nRects;
    RECT* m_pRects;
    unsigned* m_pStamps;    // the query that last found each rectangle
    unsigned m_nStamp;
    int* m_pCellStart;      // per cell, where its rectangles begin in m_pItems
    int* m_pItems;
    int* m_pLarge;          // rectangles covering too many cells to list
    int m_nLarge;
    RECT m_rcBounds;
    int m_nCols;
    int m_nRows;
    LONG m_cxCell;
    LONG m_cyCell;
};

#endif
