// The layout engine for a plain Win32 dialog (DialogBoxParam,
// CreateDialogParam), whose procedure never sees WM_CREATE: one call in
// WM_INITDIALOG subclasses the dialog so that it gets the resize pass, the
// background erase, the frame refresh 10 ms after resizing stops and the
// drag by any uncovered point of its client area.
#ifndef TENSILO_DIALOG_PLAIN_DIALOG_LAYOUT_H
#define TENSILO_DIALOG_PLAIN_DIALOG_LAYOUT_H

#include <windows.h>

#include "dialog/layout_route.h"
#include "engine/rate_layout.h"

// Call in WM_INITDIALOG, once the template's controls exist. Attaches an
// engine that the dialog owns and frees at WM_NCDESTROY, puts its size grip
// first in z-order (above any control that reaches into the corner) and
// returns the engine, on which the caller sets its rules. A window that has
// an engine already gets that one back and nothing else changes: one from an
// earlier call, a CRateLayoutDlg's own, or one attached with
// CRateLayout::Attach. A null handle, a handle that names no window and a
// window of another thread get null.
CRateLayout* AttachRateLayout(HWND hDlg);

// The same for a dialog made from the dialog resource pszTemplate of
// hInstance: on a change of DPI its controls are then placed exactly as that
// template places them (see the README's "High DPI"). Without the template
// they are placed from the units their pixels came from at attach.
// The dialog's TENSILO_LAYOUT resource of the same name, else its
// AFX_DIALOG_LAYOUT, gives the controls their rules before this returns
// (dialog/layout_resource_rules.h); rules set afterwards override them.
// The name is a string or an id made with MAKEINTRESOURCE, in either
// character set.
CRateLayout* AttachRateLayout(HWND hDlg, HINSTANCE hInstance, LPCSTR pszTemplate);
CRateLayout* AttachRateLayout(HWND hDlg, HINSTANCE hInstance, LPCWSTR pszTemplate);

// The smallest window size (pixels, frame included) that dragging,
// SetWindowPos and RestoreDialogPlacement may give a dialog attached with
// AttachRateLayout; {0, 0} sets none (the default). Given at the DPI the
// dialog is made at, and kept in dialog units across DPI changes. It holds
// from the next size change on. FALSE for a window without an engine from
// AttachRateLayout (a CRateLayoutDlg has members of these names).
BOOL SetDialogMinTrackSize(HWND hDlg, SIZE sizeMin);
// The minimum is the window size the dialog's template gives it, at its
// present DPI.
BOOL SetDialogMinTrackSizeToTemplate(HWND hDlg);

// The id of the frame-refresh timer that the helper sets on the dialog.
enum { PLAIN_DIALOG_REFRESH_TIMER = LAYOUT_REFRESH_TIMER };

#endif
