// A window as its own painting left it, against the same window repainted
// from scratch: what differs is stale. Shared by the drag tests.
#ifndef TENSILO_TESTS_KIT_REPAINT_COMPARISON_H
#define TENSILO_TESTS_KIT_REPAINT_COMPARISON_H

#include <windows.h>

#include <string>

#include "kit/window_pixels.h"

// Long enough for the frame refresh timer, which waits 10 ms after the last
// size change.
void PauseDragging();

// A path as the process sees it in full, for naming a folder in a failure.
std::string FullPath(const std::string& path);

// White where the images differ, black elsewhere.
void WriteDifference(const PixelImage& a, const PixelImage& b, const std::string& path);

struct StaleComparison {
    bool bCaptured;     // both images could be taken
    SIZE client;
    int nStale;         // pixels that differ
    POINT first;        // the first of them
    COLORREF crPainted;
    COLORREF crRepainted;
};

// After a pause, the client area against itself after a complete repaint.
// Stale pixels write both images and their difference under stem (folder
// and name without suffix), when stem is not empty.
StaleComparison CompareWithFullRepaint(HWND hWnd, const std::string& stem);

// One line for a failure message.
std::string DescribeStale(const StaleComparison& c, const char* pszWhere);

#endif
