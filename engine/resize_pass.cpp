#include "engine/resize_pass.h"

InvalidationBatch::InvalidationBatch(HWND hParent, HRGN hRgnCollect, HRGN hRgnScratch)
    : m_hParent(hParent),
      m_hRgnCollect(hRgnCollect && hRgnScratch ? hRgnCollect : NULL),
      m_hRgnScratch(hRgnCollect && hRgnScratch ? hRgnScratch : NULL)
{
    if (m_hRgnCollect)
        SetRectRgn(m_hRgnCollect, 0, 0, 0, 0);
}

InvalidationBatch::InvalidationBatch(HWND hParent)
    : m_hParent(hParent), m_hRgnCollect(NULL), m_hRgnScratch(NULL)
{
}

void InvalidationBatch::Add(const RECT& rc)
{
    if (!m_hRgnCollect) {
        InvalidateRect(m_hParent, &rc, TRUE);
        return;
    }
    SetRectRgn(m_hRgnScratch, rc.left, rc.top, rc.right, rc.bottom);
    CombineRgn(m_hRgnCollect, m_hRgnCollect, m_hRgnScratch, RGN_OR);
}

void InvalidationBatch::Flush()
{
    RECT rcBox;
    if (m_hRgnCollect && GetRgnBox(m_hRgnCollect, &rcBox) != NULLREGION)
        InvalidateRgn(m_hParent, m_hRgnCollect, TRUE);
}

ResizePass::ResizePass(HWND hParent, HRGN hRgnStrips, HRGN hRgnScratch, ChildList& children)
    : m_hParent(hParent),
      m_strips(hParent, hRgnStrips, hRgnScratch),
      m_children(children),
      m_bListingTried(false),
      m_bListed(false)
{
}

const ChildList* ResizePass::Children()
{
    if (!m_bListingTried) {
        m_bListingTried = true;
        m_bListed = m_children.List(m_hParent, false);
    }
    return m_bListed ? &m_children : NULL;
}
