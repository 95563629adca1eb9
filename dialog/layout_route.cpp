#include "dialog/layout_route.h"

#include "dialog/dialog_texture.h"
#include "dialog/min_track_size.h"
#include "engine/control_traits.h"
#include "engine/text_contrast.h"
#include "engine/window_dpi.h"
#include "engine/window_traits.h"

namespace {

// Frames are refreshed once, this long after the last size change.
const UINT kRefreshDelayMs = 10;

// Classes that fill their background with the brush their dialog answers.
// Edits ask the same message when read-only or disabled, and keep their own
// colour, as lists and combo boxes do.
bool IsTransparentBacked(unsigned nClass)
{
    return (nClass & (CONTROL_CLASS_STATIC | CONTROL_CLASS_BUTTON | CONTROL_CLASS_TRACKBAR)) != 0;
}

// A child window (a tab page) is part of its parent's face: dragging it
// would tear it loose inside the dialog.
bool IsDraggedByClientArea(HWND hWnd)
{
    return !IsChildWindow(hWnd);
}

}  // namespace

CLayoutRoute::CLayoutRoute(CRateLayout& layout)
    : m_layout(layout), m_bSkipErase(false), m_template(), m_bHasTemplate(false),
      m_sizeMinTrack(), m_bMinTrackTemplate(false), m_sizeTemplate()
{
}

void CLayoutRoute::RecordTemplate(HWND hWnd)
{
    RECT rcWindow;
    if (!m_dpi.IsRecorded() && GetWindowRect(hWnd, &rcWindow)) {
        m_sizeTemplate.cx = rcWindow.right - rcWindow.left;
        m_sizeTemplate.cy = rcWindow.bottom - rcWindow.top;
    }
    m_dpi.Record(hWnd, m_layout.GetSizeGrip(), m_bHasTemplate ? &m_template : NULL);
}

void CLayoutRoute::SetMinTrackSize(SIZE sizeMin)
{
    m_sizeMinTrack = sizeMin;
    m_bMinTrackTemplate = false;
}

void CLayoutRoute::SetMinTrackSizeToTemplate()
{
    m_bMinTrackTemplate = true;
}

SIZE CLayoutRoute::GetMinTrackSize() const
{
    return m_bMinTrackTemplate ? m_dpi.TemplateWindowSize(m_sizeTemplate)
                               : m_dpi.ScaledWindowSize(m_sizeMinTrack);
}

LRESULT CLayoutRoute::Route(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, Next& next)
{
    switch (message) {
    case WM_SIZE: {
        // The engine reads the client size itself, so a WM_SIZE with zero
        // sizes still runs a full pass.
        const LRESULT result = next.Call(message, wParam, lParam);
        m_layout.Resize();
        if (IsWindowVisible(hWnd))
            SetTimer(hWnd, LAYOUT_REFRESH_TIMER, kRefreshDelayMs, NULL);
        return result;
    }
    case WM_NCCALCSIZE: {
        if (!wParam)
            break;
        NCCALCSIZE_PARAMS* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
        const RECT rcOldClient = pParams->rgrc[2];
        const LRESULT result = next.Call(message, wParam, lParam);
        if (m_layout.KeepMirroredBits(rcOldClient, pParams->rgrc[0], static_cast<UINT>(result),
                                      &pParams->rgrc[1]))
            return result | WVR_VALIDRECTS;
        return result;
    }
    case WM_ERASEBKGND:
        // A page with the theme's tab texture paints it itself.
        if (HasDialogTexture(hWnd))
            break;
        // After a restore to maximized the frame leaves one erase unpainted
        // and reports it as not done; every later erase is the engine's.
        if (m_bSkipErase) {
            m_bSkipErase = false;
            return FALSE;
        }
        return m_layout.EraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_TIMER:
        if (wParam != LAYOUT_REFRESH_TIMER)
            break;
        KillTimer(hWnd, LAYOUT_REFRESH_TIMER);
        m_layout.RefreshFrames();
        return 0;
    case WM_INITDIALOG:
        // The template's controls exist, and nothing has moved them yet.
        RecordTemplate(hWnd);
        break;
    case WM_GETDPISCALEDSIZE:
        if (m_dpi.IsRecorded()
            && m_dpi.GetScaledSize(DpiOfMessage(wParam), reinterpret_cast<SIZE*>(lParam)))
            return TRUE;
        break;
    case WM_DPICHANGED:
        // The dialog manager's own relayout is off where it has one, and
        // would scale linearly where it is not.
        if (!m_dpi.IsRecorded())
            break;
        m_dpi.ChangeDpi(m_layout, DpiOfMessage(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO: {
        // The window system keeps every size change at or above it: drags,
        // SetWindowPos and the restore of a placement alike.
        const LRESULT result = next.Call(message, wParam, lParam);
        if (MINMAXINFO* pInfo = reinterpret_cast<MINMAXINFO*>(lParam))
            RaiseMinTrackSize(pInfo, GetMinTrackSize());
        return result;
    }
    case WM_NCHITTEST: {
        // The uncovered client area drags the dialog like its caption.
        const LRESULT hit = next.Call(message, wParam, lParam);
        return hit == HTCLIENT && IsDraggedByClientArea(hWnd) ? HTCAPTION : hit;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return AnswerControlColour(hWnd, message, wParam, lParam, next);
    default:
        break;
    }
    return next.Call(message, wParam, lParam);
}

// The window's own answer stands, unless it is the one default processing
// gives every control: the system's face brush. A page with the theme's
// texture keeps the brushes of the texture.
LRESULT CLayoutRoute::AnswerControlColour(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                          Next& next)
{
    const LRESULT answer = next.Call(message, wParam, lParam);
    if (!IsTransparentBacked(m_layout.ChildClass(reinterpret_cast<HWND>(lParam)))
        || reinterpret_cast<HBRUSH>(answer) != GetSysColorBrush(COLOR_BTNFACE)
        || HasDialogTexture(hWnd))
        return answer;
    HBRUSH hBrush = m_layout.GetBackgroundBrush();
    if (!hBrush)
        return answer;
    // Text is drawn on the background colour, in the cells its glyphs fill,
    // in the colour default processing chose where that stays readable.
    HDC hDC = reinterpret_cast<HDC>(wParam);
    const COLORREF crBack = m_layout.GetBkColor();
    SetBkColor(hDC, crBack);
    SetTextColor(hDC, ReadableTextColour(GetTextColor(hDC), crBack));
    return reinterpret_cast<LRESULT>(hBrush);
}
