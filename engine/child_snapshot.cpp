/*
 * Records a parent's children in parallel arrays and answers from them which children a rectangle
 * reaches. Listing stores the handles and sorts an index by handle; places are then told or read,
 * while class, kind and look are fetched at the first request and remembered. Each change of a
 * place marks the grid stale, and the next Reaching rebuilds it. An index means the same child in
 * the handle, rectangle and fact arrays until the next listing.
 */
#include "engine/child_snapshot.h"

#include <algorithm>
#include <new>

#include "engine/rate_layout.h"
#include "engine/window_traits.h"

namespace {

// A kept snapshot unused this long is let go: the frame refresh comes 10 ms
// after the last pass, so only an engine whose refresh never comes (a bare
// engine, a hidden dialog) gets here.
const DWORD kKeptMs = 250;

const int kUnclassified = -1;

// The old contents are not carried over. On failure p keeps its old array.
template <class T>
bool Renew(T*& p, int n)
{
    T* pNew = new (std::nothrow) T[static_cast<size_t>(n)];
    if (!pNew)
        return false;
    delete[] p;
    p = pNew;
    return true;
}

// An empty rectangle adds nothing, so a child without a place does not stretch the result to the
// origin: (0,0,0,0) with (100,50,180,70) gives the second, not (0,0,180,70).
RECT Union(const RECT& a, const RECT& b)
{
    if (a.right <= a.left || a.bottom <= a.top)
        return b;
    if (b.right <= b.left || b.bottom <= b.top)
        return a;
    RECT rc;
    rc.left = std::min(a.left, b.left);
    rc.top = std::min(a.top, b.top);
    rc.right = std::max(a.right, b.right);
    rc.bottom = std::max(a.bottom, b.bottom);
    return rc;
}

}  // namespace

ChildRectReader::ChildRectReader(HWND hParent)
    : m_hParent(hParent), m_bOriginRead(false), m_bMapEach(true), m_bMirrored(false)
{
    // ClientToScreen converts this point in place, so it must start as the client origin.
    m_ptOrigin.x = 0;
    m_ptOrigin.y = 0;
}

void ChildRectReader::ReadOrigin() const
{
    m_bOriginRead = true;
    m_bMirrored = IsMirrored(m_hParent);
    // If the origin cannot be converted, Read maps each child through GetChildRect instead.
    m_bMapEach = !ClientToScreen(m_hParent, &m_ptOrigin);
}

// A mirrored parent's client origin is the right edge of its client area on
// the screen, and its client x runs leftwards from there.
bool ChildRectReader::Read(HWND hChild, RECT* pRect) const
{
    if (!m_bOriginRead)
        ReadOrigin();
    if (m_bMapEach)
        return CRateLayout::GetChildRect(m_hParent, hChild, pRect) != FALSE;
    if (!GetWindowRect(hChild, pRect))
        return false;
    if (m_bMirrored) {
        // The left edge is saved because the next line overwrites it. With the origin at x 900, a
        // child at 700 to 800 on the screen gets left 900 - 800 = 100 and right 900 - 700 = 200.
        const LONG screenLeft = pRect->left;
        pRect->left = m_ptOrigin.x - pRect->right;
        pRect->right = m_ptOrigin.x - screenLeft;
        OffsetRect(pRect, 0, -m_ptOrigin.y);
        return true;
    }
    OffsetRect(pRect, -m_ptOrigin.x, -m_ptOrigin.y);
    return true;
}

ChildSnapshot::ChildSnapshot()
    : m_phChildren(NULL), m_pRects(NULL), m_pFacts(NULL), m_pByHandle(NULL), m_pFound(NULL),
      m_nCapacity(0), m_nCount(0), m_bTaken(false), m_bIndexStale(true), m_bKept(false),
      m_dwUsed(0)
{
}

ChildSnapshot::~ChildSnapshot()
{
    FreeStorage();
}

void ChildSnapshot::FreeStorage()
{
    delete[] m_phChildren;
    delete[] m_pRects;
    delete[] m_pFacts;
    delete[] m_pByHandle;
    delete[] m_pFound;
}

void ChildSnapshot::Clear()
{
    m_nCount = 0;
    m_bTaken = false;
    m_bKept = false;
    m_bIndexStale = true;
}

bool ChildSnapshot::Take(HWND hParent, bool bMayGrow)
{
    if (!List(hParent, bMayGrow))
        return false;
    ReadOtherPlaces(hParent);
    return true;
}

bool ChildSnapshot::List(HWND hParent, bool bMayGrow)
{
    Clear();
    int n = 0;
    for (HWND hChild = GetWindow(hParent, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (n == m_nCapacity && (!bMayGrow || !Grow()))
            return false;
        m_phChildren[n] = hChild;
        SetRectEmpty(&m_pRects[n]);
        ChildFacts& facts = m_pFacts[n];
        facts.kind = kUnclassified;
        facts.nClass = 0;
        facts.bLookRead = false;
        facts.bMoving = false;
        facts.bPlaced = false;
        ++n;
    }
    m_nCount = n;
    m_bTaken = true;
    // Find depends on this order, so it works as soon as the children are listed, before their
    // places are known.
    SortByHandle();
    return true;
}

void ChildSnapshot::NotePlace(int i, const RECT& rc)
{
    m_pRects[i] = rc;
    // Keeps ReadOtherPlaces from reading this child's rectangle again.
    m_pFacts[i].bPlaced = true;
    m_bIndexStale = true;
}

void ChildSnapshot::ReadOtherPlaces(HWND hParent)
{
    const ChildRectReader reader(hParent);
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pFacts[i].bPlaced)
            continue;
        if (!reader.Read(m_phChildren[i], &m_pRects[i]))
            SetRectEmpty(&m_pRects[i]);     // no defined place: never reached
        m_pFacts[i].bPlaced = true;
    }
    m_bIndexStale = true;
}

// Everything grows together, and only when all of it could be made.
bool ChildSnapshot::Grow()
{
    const int nCapacity = m_nCapacity ? 2 * m_nCapacity : 64;
    HWND* phChildren = NULL;
    RECT* pRects = NULL;
    ChildFacts* pFacts = NULL;
    int* pByHandle = NULL;
    int* pFound = NULL;
    if (!m_grid.Reserve(nCapacity) || !Renew(phChildren, nCapacity) || !Renew(pRects, nCapacity)
        || !Renew(pFacts, nCapacity) || !Renew(pByHandle, nCapacity)
        || !Renew(pFound, nCapacity)) {
        // Arrays that were not made are still null, which delete[] accepts; the members have not
        // been touched.
        delete[] phChildren;
        delete[] pRects;
        delete[] pFacts;
        delete[] pByHandle;
        delete[] pFound;
        return false;
    }
    // Copies up to the capacity, not the count: List grows in the middle of its walk, when the
    // arrays are full but m_nCount is still 0. The handle order and the found list are not copied,
    // since the first is rebuilt after the walk and the second is filled by each search.
    for (int i = 0; i < m_nCapacity; ++i) {
        phChildren[i] = m_phChildren[i];
        pRects[i] = m_pRects[i];
        pFacts[i] = m_pFacts[i];
    }
    FreeStorage();
    m_phChildren = phChildren;
    m_pRects = pRects;
    m_pFacts = pFacts;
    m_pByHandle = pByHandle;
    m_pFound = pFound;
    m_nCapacity = nCapacity;
    return true;
}

void ChildSnapshot::SortByHandle()
{
    for (int i = 0; i < m_nCount; ++i)
        m_pByHandle[i] = i;
    const HWND* phChildren = m_phChildren;
    std::sort(m_pByHandle, m_pByHandle + m_nCount, [phChildren](int a, int b) {
        return phChildren[a] < phChildren[b];
    });
}

int ChildSnapshot::Find(HWND hChild) const
{
    const HWND* phChildren = m_phChildren;
    const int* pBegin = m_pByHandle;
    const int* pEnd = m_pByHandle + m_nCount;
    const int* p = std::lower_bound(pBegin, pEnd, hChild, [phChildren](int i, HWND h) {
        return phChildren[i] < h;
    });
    // The search stops at the first handle not below hChild, which may be a different one, so
    // equality is still checked.
    return p != pEnd && phChildren[*p] == hChild ? *p : -1;
}

// Costs at most two window calls. Only the ends are compared, so a change between them still
// counts as a match.
bool ChildSnapshot::EndsMatch(HWND hParent) const
{
    if (!m_bTaken)
        return false;
    HWND hFirst = GetWindow(hParent, GW_CHILD);
    if (m_nCount == 0)
        return hFirst == NULL;
    return hFirst == m_phChildren[0]
        && GetWindow(hFirst, GW_HWNDLAST) == m_phChildren[m_nCount - 1];
}

unsigned ChildSnapshot::ClassAt(int i)
{
    // Zero means not read yet, so a class that reads as 0 would be asked for again on each call.
    if (m_pFacts[i].nClass == 0)
        m_pFacts[i].nClass = ReadControlClass(m_phChildren[i]);
    return m_pFacts[i].nClass;
}

ControlKind ChildSnapshot::KindAt(int i)
{
    if (m_pFacts[i].kind == kUnclassified) {
        // The style counts as it is at the first request; a later change of style does not alter
        // the remembered kind.
        const DWORD style = static_cast<DWORD>(GetWindowLongA(m_phChildren[i], GWL_STYLE));
        m_pFacts[i].kind = static_cast<int>(KindOf(ClassAt(i), style));
    }
    return static_cast<ControlKind>(m_pFacts[i].kind);
}

// The reference points into the fact array, so it must not be held across a listing, which may
// replace that array.
const PartLook& ChildSnapshot::LookAt(int i)
{
    ChildFacts& facts = m_pFacts[i];
    if (!facts.bLookRead) {
        facts.look = ReadPartLook(m_phChildren[i], KindAt(i));
        facts.bLookRead = true;
    }
    return facts.look;
}

// Repeated calls before NotePlaced widen the span further: a child at x 10 to 60 that is to move
// to 40 to 90 is found from 10 to 90. A handle that is not listed is ignored.
void ChildSnapshot::NoteMoving(HWND hChild, const RECT& rc)
{
    const int i = Find(hChild);
    if (i < 0)
        return;
    m_pRects[i] = Union(m_pRects[i], rc);
    m_pFacts[i].bMoving = true;
    m_bIndexStale = true;
}

void ChildSnapshot::NotePlaced(HWND hChild, const RECT& rc)
{
    const int i = Find(hChild);
    if (i < 0)
        return;
    // Replaces the span, so the old place no longer finds the child.
    m_pRects[i] = rc;
    m_pFacts[i].bMoving = false;
    m_bIndexStale = true;
}

// The grid is built again after moves, from memory alone: a few
// microseconds for a thousand children, against a window call per child.
int ChildSnapshot::Reaching(const RECT& rc, const int** ppFound)
{
    *ppFound = m_pFound;
    // With nothing listed the result is 0, and the array handed back may be null.
    if (!m_bTaken || m_nCount == 0)
        return 0;
    if (m_bIndexStale) {
        m_grid.Build(m_pRects, m_nCount);
        m_bIndexStale = false;
    }
    return m_grid.Find(rc, m_pFound);
}

void ChildSnapshot::Keep(DWORD dwNow)
{
    // A snapshot that is empty because its listing failed cannot be kept.
    m_bKept = m_bTaken;
    m_dwUsed = dwNow;
}

bool ChildSnapshot::IsKept(DWORD dwNow) const
{
    // Unsigned subtraction gives the right age even when the millisecond count wraps: used at
    // 0xFFFFFFF0 and asked at 0x10 makes 32 ms, within the 250.
    return m_bKept && dwNow - m_dwUsed <= kKeptMs;
}
