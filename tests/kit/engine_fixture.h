// Real windows for engine tests: a visible top-level parent with child
// controls, a message recorder that subclasses any window, and update
// region helpers. Everything here works on the calling thread's windows.
#ifndef TENSILO_TESTS_KIT_ENGINE_FIXTURE_H
#define TENSILO_TESTS_KIT_ENGINE_FIXTURE_H

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit/message_pump.h"     // the fixture's windows settle by it

// A WS_OVERLAPPEDWINDOW | WS_VISIBLE top-level window with a client area of
// the given size, shown and painted; destroyed with its children.
class TestParentWindow {
public:
    explicit TestParentWindow(int clientWidth = 500, int clientHeight = 400);
    ~TestParentWindow();
    TestParentWindow(const TestParentWindow&) = delete;
    TestParentWindow& operator=(const TestParentWindow&) = delete;

    HWND Handle() const { return m_hWnd; }

    // A visible child (WS_CHILD | WS_VISIBLE are added to style) at rc in
    // client coordinates, with the system's dialog font.
    HWND AddChild(const char* pszClass, const char* pszText, DWORD style,
                  const RECT& rc, DWORD exStyle = 0, int nID = 0);

    // Resizes the window so that its client area is cx by cy; true when the
    // client area has exactly that size afterwards.
    bool SetClientSize(int cx, int cy);

    RECT ClientRect() const;
    // A child's rectangle in this window's client coordinates.
    RECT ChildRect(HWND hChild) const;

    // Paints whatever is pending, then validates the parent and every child,
    // so that later update regions hold only what a test caused.
    void Settle();

private:
    HWND m_hWnd;
};

// Registers a window class of that name with the default window procedure
// (once per process); for classification by class name.
bool RegisterPlainClass(const char* pszClass);

// Records the messages that a window receives by subclassing it, and
// restores the window procedure when destroyed. Storage is fixed, so
// recording allocates nothing (tests may count allocations meanwhile).
class MessageRecorder {
public:
    struct Entry {
        UINT message;
        WPARAM wParam;
    };
    enum { CAPACITY = 4096 };

    explicit MessageRecorder(HWND hWnd);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void Clear() { m_nCount = 0; }
    int Count() const { return m_nCount; }
    int Count(UINT message) const;
    const Entry& At(int i) const { return m_entries[i]; }
    // Index of the first message of that kind at or after nStart, or -1.
    int IndexOf(UINT message, int nStart = 0) const;
    // wParam of every recorded message of that kind, in order.
    std::vector<WPARAM> WParamsOf(UINT message) const;

private:
    static LRESULT CALLBACK RecordingProc(HWND, UINT, WPARAM, LPARAM);

    HWND m_hWnd;
    WNDPROC m_pfnOld;
    int m_nCount;
    Entry m_entries[CAPACITY];
};

// The window's update region (client coordinates); the caller deletes it.
HRGN UpdateRegionOf(HWND hWnd);
// The union of the rectangles (empty region for none); the caller deletes it.
HRGN RegionOfRects(const std::vector<RECT>& rects);
// True when the window's update region is exactly the union of rects.
bool UpdateRegionIs(HWND hWnd, const std::vector<RECT>& rects);
// The rectangles of a region as text, for failure messages.
std::string DescribeRegion(HRGN hRgn);
std::string DescribeUpdateRegion(HWND hWnd);

RECT MakeRect(int left, int top, int right, int bottom);
// rc with each edge moved by its own amount.
RECT Offset(const RECT& rc, int dLeft, int dRight, int dTop, int dBottom);
// The client area's width and height.
SIZE ClientSize(HWND hWnd);
// Grows (or shrinks) the window by dx and dy, where it is.
void ResizeWindowBy(HWND hWnd, int dx, int dy);
// A point of the client area that no visible control covers, with a margin
// of a few pixels; false when there is none.
bool FindUncoveredClientPoint(HWND hWnd, POINT* pPoint);
bool operator==(const RECT& a, const RECT& b);
inline bool operator!=(const RECT& a, const RECT& b) { return !(a == b); }
std::string DescribeRect(const RECT& rc);
// Lets GoogleTest print rectangles as (left, top, right, bottom).
void PrintTo(const RECT& rc, std::ostream* os);

#endif
