// The child windows of a parent in z-order, listed once and then read many
// times. Under wine each step of a GetWindow walk is a round trip to the
// server, so a walk over many children costs far more than reading their
// rectangles and styles.
#ifndef TENSILO_ENGINE_CHILD_LIST_H
#define TENSILO_ENGINE_CHILD_LIST_H

#include <windows.h>

class ChildList {
public:
    ChildList();
    ~ChildList();

    // Lists hParent's children; false when they do not fit the storage,
    // which grows only if bMayGrow. After false the listing is empty.
    bool List(HWND hParent, bool bMayGrow);
    int Count() const { return m_nCount; }
    HWND At(int i) const { return m_phChildren[i]; }

private:
    ChildList(const ChildList&);
    ChildList& operator=(const ChildList&);
    bool Grow();

    HWND* m_phChildren;
    int m_nCapacity;
    int m_nCount;
};

#endif
