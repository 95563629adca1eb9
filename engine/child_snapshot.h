// The child windows of a parent as one listing saw them, in z-order: handle,
// rectangle and repaint kind, with a grid that tells which of them an erase
// can reach. Under wine each step of a GetWindow walk is a round trip to the
// server, so a walk over many children costs far more than reading the
// rectangles and styles of the few that an erase reaches.
#ifndef TENSILO_ENGINE_CHILD_SNAPSHOT_H
#define TENSILO_ENGINE_CHILD_SNAPSHOT_H

#include <windows.h>

#include "engine/control_traits.h"
#include "engine/part_look.h"
#include "engine/rect_grid.h"

// Reads children's rectangles in the parent's client coordinates with one
// window call each: the parent's client origin is read once, at the first
// read. A mirrored parent's client x runs from its right edge, and there a
// child's screen rectangle is mirrored about that origin, as
// CRateLayout::GetChildRect maps it.
class ChildRectReader {
public:
    explicit ChildRectReader(HWND hParent);
    bool Read(HWND hChild, RECT* pRect) const;

private:
    void ReadOrigin() const;

    HWND m_hParent;
    mutable bool m_bOriginRead;
    mutable bool m_bMapEach;
    mutable bool m_bMirrored;
    mutable POINT m_ptOrigin;
};

// What a snapshot learns of one child beside its handle and place.
struct ChildFacts {
    int kind;               // a ControlKind, or -1 until classified
    unsigned nClass;        // CONTROL_CLASS_ bits, or 0 until read
    PartLook look;
    bool bLookRead;
    bool bMoving;
    bool bPlaced;           // whether the place is the child's yet
};

class ChildSnapshot {
public:
    ChildSnapshot();
    ~ChildSnapshot();

    // Lists hParent's children and reads their rectangles; false when they
    // do not fit the storage, which grows only if bMayGrow. After false the
    // snapshot is empty.
    bool Take(HWND hParent, bool bMayGrow);
    // Take in two steps, for one who knows some of the places already: the
    // children are listed, told their places, and the rest are read.
    bool List(HWND hParent, bool bMayGrow);
    void NotePlace(int i, const RECT& rc);
    void ReadOtherPlaces(HWND hParent);
    void Clear();
    bool IsTaken() const { return m_bTaken; }

    // Whether hParent's first and last children are still the listed ones:
    // a window is made at an end of the z-order, and one destroyed there
    // leaves another in its place.
    bool EndsMatch(HWND hParent) const;

    int Count() const { return m_nCount; }
    HWND At(int i) const { return m_phChildren[i]; }
    // Where the index finds the child: its place as last read or told.
    const RECT& RectAt(int i) const { return m_pRects[i]; }
    // The child's index, or -1.
    int Find(HWND hChild) const;
    // Classified when first asked, since most children are never reached.
    ControlKind KindAt(int i);
    bool IsListViewAt(int i) { return (ClassAt(i) & CONTROL_CLASS_LISTVIEW) != 0; }
    // The child's class bits (control_traits.h), read when first asked.
    unsigned ClassAt(int i);
    // What is known already of the child at i: its class bits
    // (control_traits.h), and its kind from its style as it is now.
    void NoteClass(int i, unsigned nClass) { m_pFacts[i].nClass = nClass; }
    void NoteKind(int i, ControlKind kind) { m_pFacts[i].kind = static_cast<int>(kind); }
    // A frame's or group box's look, read when first asked: the move of one
    // and the erases around it ask for it many times in one resize.
    const PartLook& LookAt(int i);

    // A move of hChild to rc is coming: until NotePlaced the child is found
    // at its old and its new place, since the window system erases while it
    // moves the child.
    void NoteMoving(HWND hChild, const RECT& rc);
    void NotePlaced(HWND hChild, const RECT& rc);
    // Whether RectAt(i) is a child's place or, while it moves, the span of
    // its old and new places.
    bool IsMovingAt(int i) const { return m_pFacts[i].bMoving; }

    // The children whose recorded rectangle shares area with rc, in z-order:
    // indices valid until the next call.
    int Reaching(const RECT& rc, const int** ppFound);

    // A snapshot kept after a resize pass answers the erases of the paint
    // that follows; it is let go when the frames are refreshed, or when it
    // has not been used for a while.
    void Keep(DWORD dwNow);
    bool IsKept(DWORD dwNow) const;
    void Touch(DWORD dwNow) { m_dwUsed = dwNow; }
    void LetGo() { m_bKept = false; }

private:
    ChildSnapshot(const ChildSnapshot&);
    ChildSnapshot& operator=(const ChildSnapshot&);
    bool Grow();
    void FreeStorage();
    void SortByHandle();

    HWND* m_phChildren;
    RECT* m_pRects;         // where the index finds each child
    ChildFacts* m_pFacts;
    int* m_pByHandle;       // indices in the order of their handles
    int* m_pFound;
    int m_nCapacity;
    int m_nCount;
    bool m_bTaken;
    bool m_bIndexStale;
    bool m_bKept;
    DWORD m_dwUsed;
    RectGrid m_grid;
};

#endif
