// The window placement of a plain dialog (one given its layout with
// AttachRateLayout) kept in the registry under a key and value the program
// names: HKEY_CURRENT_USER\<key>, value <value>, the 44-byte binary record
// (REG_BINARY, dialog/placement_record.h), and beside it value <value>Dpi,
// a REG_DWORD with the DPI the dialog was saved at (0: not known). A value
// name longer than 252 characters keeps no DPI.
// Stored values are checked, converted from their DPI and fitted to the
// screen and the dialog's minimum as the dialog frame does with its own.
#ifndef TENSILO_DIALOG_PLAIN_DIALOG_PLACEMENT_H
#define TENSILO_DIALOG_PLAIN_DIALOG_PLACEMENT_H

#include <windows.h>

// Call in WM_INITDIALOG, after the rules. TRUE when a stored placement was
// applied. A value that is not a binary record of exactly 44 bytes is
// ignored without being read; a record that is no placement is ignored.
// A record saved at another DPI comes back at its size in dialog units; with
// a DPI value of 0, of another type or size, or none, at its stored size in
// pixels. A restored
// dialog is kept within reach: no larger than the nearest monitor's work
// area, large enough for a client area with the size grip and for the
// minimum (SetDialogMinTrackSize), and brought onto that monitor when it
// lies wholly off it. A minimized or hidden record comes back normal, or
// maximized when it was to be restored so; then the next background erase
// is left unpainted, as the frame leaves it.
BOOL RestoreDialogPlacement(HWND hDlg, LPCWSTR pszKey, LPCWSTR pszValue);

// Call in WM_DESTROY (or before EndDialog). TRUE when the placement was
// written (and its DPI with it); the key is created when it does not exist.
BOOL SaveDialogPlacement(HWND hDlg, LPCWSTR pszKey, LPCWSTR pszValue);

#endif
