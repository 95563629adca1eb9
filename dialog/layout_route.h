// The one way a resizable dialog's messages reach its layout engine, for the
// frame (CRateLayoutDlg) and for plain dialogs (AttachRateLayout) alike.
//
// The way of a resize, from WM_SIZE to the pixels:
//   WM_SIZE        the window's own handling, then CRateLayout::Resize: a
//                  ResizePass moves each control with its drawing off
//                  (PlaceControl); RepaintAfterMove invalidates the control
//                  and adds the strips its old border uncovered
//                  (InvalidateUncovered); the pass invalidates all strips at
//                  once when it ends. The refresh timer is (re)started.
//   WM_ERASEBKGND  EraseBackground fills what is invalid, around the opaque
//                  controls, with the background colour.
//   WM_PAINT       each control paints its own face.
//   WM_TIMER       10 ms after the last WM_SIZE: RefreshFrames invalidates
//                  frames and group boxes, which are erased and painted again.
//
// Controls that fill their own background (statics, check boxes, radio
// buttons, group boxes, sliders) ask for its brush with WM_CTLCOLORSTATIC or
// WM_CTLCOLORBTN; unless the window answers itself, the route answers with
// the engine's background brush, so that a coloured dialog is one colour,
// and with a text colour that stays readable on it.
#ifndef TENSILO_DIALOG_LAYOUT_ROUTE_H
#define TENSILO_DIALOG_LAYOUT_ROUTE_H

#include <windows.h>

#include "dialog/dialog_dpi.h"
#include "dialog/dialog_template.h"
#include "engine/rate_layout.h"

// The id of the frame-refresh timer that the route sets on its window.
enum { LAYOUT_REFRESH_TIMER = 0x7E51 };

class CLayoutRoute {
public:
    // The window's own handling of a message: the frame's message map and
    // dialog procedure, or the procedure a plain dialog had before.
    class Next {
    public:
        virtual LRESULT Call(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    protected:
        ~Next() {}
    };

    explicit CLayoutRoute(CRateLayout& layout);

    // Handles the message for the layout, calling next where the window's
    // own handling comes first, and returns the message's result. Messages
    // the layout does not need go to next unchanged.
    LRESULT Route(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, Next& next);

    // Leaves the next background erase unpainted (see Route).
    void SkipNextErase() { m_bSkipErase = true; }

    // Records the dialog as its template made it, for DPI changes and the
    // minimum size: at its WM_INITDIALOG, or once a plain dialog is
    // attached. Only the first call counts.
    void RecordTemplate(HWND hWnd);
    // The resource the dialog was made from, when it is known: before
    // RecordTemplate. False, and no template, where the module has no
    // dialog resource of that name or it is not a whole template.
    bool UseTemplate(HINSTANCE hInstance, LPCSTR pszTemplate)
        { return m_bHasTemplate = LoadDialogTemplate(hInstance, pszTemplate, &m_template); }
    bool UseTemplate(HINSTANCE hInstance, LPCWSTR pszTemplate)
        { return m_bHasTemplate = LoadDialogTemplate(hInstance, pszTemplate, &m_template); }
    const CDialogDpi& Dpi() const { return m_dpi; }

    // ---- Minimum track size: none unless asked for --------------------
    // The smallest window size (pixels, frame included) that dragging,
    // SetWindowPos and a restored placement may give the dialog, answered
    // in WM_GETMINMAXINFO; {0, 0} sets none. Given at the DPI the dialog
    // is made at, and kept in dialog units across DPI changes.
    void SetMinTrackSize(SIZE sizeMin);
    // The window size the template gives the dialog, at its present DPI.
    void SetMinTrackSizeToTemplate();
    // The minimum in force; {0, 0} when none is (or the template's size is
    // asked for and the dialog is not recorded yet).
    SIZE GetMinTrackSize() const;

private:
    LRESULT AnswerControlColour(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                Next& next);

    CRateLayout& m_layout;
    bool m_bSkipErase;
    CDialogDpi m_dpi;
    DialogTemplateInfo m_template;
    bool m_bHasTemplate;
    SIZE m_sizeMinTrack;
    bool m_bMinTrackTemplate;
    SIZE m_sizeTemplate;        // the window size at RecordTemplate
};

#endif
