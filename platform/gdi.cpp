/*
 * Brackets one WM_PAINT: the saved window handle lets EndPaint close what BeginPaint opened.
 */
#include "platform/gdi.h"

#include "platform/wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWndPaint(pWnd ? pWnd->m_hWnd : NULL)
{
    m_ps = PAINTSTRUCT();
    m_hDC = ::BeginPaint(m_hWndPaint, &m_ps);
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWndPaint, &m_ps);
}
