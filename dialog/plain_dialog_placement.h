// The window placement of a plain dialog (one given its layout with
// AttachRateLayout) kept in the registry under a key and value the program
// names: HKEY_CURRENT_USER\<key>, value <value>, a 44-byte binary record.
// A stored value is checked and fitted to the screen as the dialog frame
// checks and fits its own.
#ifndef TENSILO_DIALOG_PLAIN_DIALOG_PLACEMENT_H
#define TENSILO_DIALOG_PLAIN_DIALOG_PLACEMENT_H

#include <windows.h>

// Call in WM_INITDIALOG, after the rules. TRUE when a stored placement was
// applied. A value that is not a binary record of exactly 44 bytes is
// ignored without being read; a record that is no placement is ignored.
// A restored dialog is kept within reach: no larger than the nearest
// monitor's work area, large enough for a client area with the size grip,
// and brought onto that monitor when it lies wholly off it. A minimized or
// hidden record comes back normal, or maximized when it was to be restored so.
BOOL RestoreDialogPlacement(HWND hDlg, LPCWSTR pszKey, LPCWSTR pszValue);

// Call in WM_DESTROY (or before EndDialog). TRUE when the placement was
// written; the key is created when it does not exist.
BOOL SaveDialogPlacement(HWND hDlg, LPCWSTR pszKey, LPCWSTR pszValue);

#endif
