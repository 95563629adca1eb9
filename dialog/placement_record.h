// The stored window placement: the window system's WINDOWPLACEMENT written
// whole, 44 bytes little-endian, its own length field holding 44. Checking
// and correcting a stored record are plain computations, kept apart from the
// dialog that reads and applies it.
#ifndef TENSILO_DIALOG_PLACEMENT_RECORD_H
#define TENSILO_DIALOG_PLACEMENT_RECORD_H

#include <windows.h>

#include <stddef.h>

enum { PLACEMENT_RECORD_BYTES = 44 };

// Beside the record, an integer entry of the same name followed by "Dpi"
// holds the DPI the dialog had when the record was saved; a profile without
// it (older ones) restores the record as it was stored. False when the name
// does not fit into nChars characters with its end.
bool PlacementDpiEntry(const char* pszEntry, char* pszOut, size_t nChars);
bool PlacementDpiEntry(const wchar_t* pszEntry, wchar_t* pszOut, size_t nChars);

// Copies a stored value into *pwp. False, with *pwp untouched, for anything
// that is not a placement record: another size, another length field, or a
// normal rectangle without area.
bool DecodePlacementRecord(const BYTE* pData, UINT nBytes, WINDOWPLACEMENT* pwp);

// The show command to restore a record with. A minimized record comes back
// in the state it would have been restored to: maximized when its flags hold
// WPF_RESTORETOMAXIMIZED, whatever other flags are set, else normal. Any
// other command that is neither normal nor maximized becomes normal, so a
// stored record can never restore a hidden or minimized dialog.
UINT RestoredShowCommand(UINT showCmd, UINT flags);

// The normal rectangle to restore a record with, so that the dialog can be
// reached: its width and height brought to at least minimum and at most the
// work area's, and, when it then lies wholly outside the work area, moved
// into it. A rectangle that fits is kept as it is. Computed in 64 bits, so
// any stored coordinates are defined.
RECT FittedNormalRect(const RECT& rcStored, SIZE minimum, const RECT& rcWork);

#endif
