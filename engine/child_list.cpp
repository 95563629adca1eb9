/*
 * Walks a parent's children into an array that is kept between listings, so a later listing
 * allocates only when the children outnumber its capacity.
 */
#include "engine/child_list.h"

#include <new>

ChildList::ChildList()
    : m_phChildren(NULL), m_nCapacity(0), m_nCount(0)
{
}

ChildList::~ChildList()
{
    delete[] m_phChildren;
}

bool ChildList::List(HWND hParent, bool bMayGrow)
{
    m_nCount = 0;
    int n = 0;
    for (HWND hChild = GetWindow(hParent, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (n == m_nCapacity && (!bMayGrow || !Grow()))
            return false;
        m_phChildren[n++] = hChild;
    }
    // Set only after the whole walk, so a listing that stops part way leaves the count at 0.
    m_nCount = n;
    return true;
}

bool ChildList::Grow()
{
    // Capacity runs 64, 128, 256 and so on.
    const int nCapacity = m_nCapacity ? 2 * m_nCapacity : 64;
    HWND* phChildren = new (std::nothrow) HWND[nCapacity];
    if (!phChildren)
        return false;
    for (int i = 0; i < m_nCapacity; ++i)
        phChildren[i] = m_phChildren[i];
    delete[] m_phChildren;
    m_phChildren = phChildren;
    m_nCapacity = nCapacity;
    return true;
}
