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

    // Lists hParent's children. Storage grows only if bMayGrow; when the
    // children do not fit, nothing is listed and IsListed stays false.
    void List(HWND hParent, bool bMayGrow);
    // Drops the listing; the next List starts afresh.
    void Forget() { m_nCount = NOT_LISTED; }
    // Whether List was called since the last Forget, whatever came of it.
    bool WasListed() const { return m_nCount != NOT_LISTED; }
    bool IsListed() const { return m_nCount >= 0; }
    int Count() const { return m_nCount > 0 ? m_nCount : 0; }
    HWND At(int i) const { return m_phChildren[i]; }

private:
    ChildList(const ChildList&);
    ChildList& operator=(const ChildList&);
    bool Grow();

    enum { NOT_LISTED = -1, DID_NOT_FIT = -2 };
    HWND* m_phChildren;
    int m_nCapacity;
    int m_nCount;
};

#endif
