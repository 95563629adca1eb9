// CDC and CPaintDC: thin wrappers of a device context.
#ifndef TENSILO_PLATFORM_GDI_H
#define TENSILO_PLATFORM_GDI_H

#include <windows.h>

class CWnd;

class CDC {
public:
    CDC() : m_hDC(NULL) {}
    explicit CDC(HDC hDC) : m_hDC(hDC) {}
    virtual ~CDC() {}

    HDC m_hDC;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
    BOOL FillRect(const RECT* pRect, HBRUSH hBrush) { return ::FillRect(m_hDC, pRect, hBrush); }

private:
    CDC(const CDC&);
    CDC& operator=(const CDC&);
};

// BeginPaint in the constructor, EndPaint in the destructor.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    virtual ~CPaintDC();
    PAINTSTRUCT m_ps;

private:
    HWND m_hWndPaint;
};

#endif
