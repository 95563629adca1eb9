// The window placement a resizable dialog keeps, for the frame and for plain
// dialogs alike. What is kept: the placement record (placement_record.h) and
// beside it the DPI the dialog had when it was saved (0: not known). Where it
// is kept is the caller's, through a PlacementStorage; the core reads and
// checks the values, brings a record saved at another DPI to this one,
// fits it to the screen and to the dialog's minimum, and applies it.
#ifndef TENSILO_DIALOG_PLACEMENT_CORE_H
#define TENSILO_DIALOG_PLACEMENT_CORE_H

#include <windows.h>

#include "dialog/placement_record.h"

class CDialogDpi;
class CLayoutRoute;

// One dialog's stored values. Reads refuse anything of another type or size
// without reading it, so a hostile value of any size costs nothing.
class PlacementStorage {
public:
    // True when a record of exactly PLACEMENT_RECORD_BYTES is stored.
    virtual bool ReadRecord(BYTE (&record)[PLACEMENT_RECORD_BYTES]) = 0;
    virtual bool WriteRecord(const BYTE (&record)[PLACEMENT_RECORD_BYTES]) = 0;
    // The stored DPI; 0 when there is none, or it is no 4-byte integer.
    virtual UINT ReadDpi() = 0;
    virtual bool WriteDpi(UINT dpi) = 0;

protected:
    ~PlacementStorage() {}
};

// The record's normal size, saved at savedDpi, brought to the dialog's DPI
// with its client part kept in dialog units; as stored for a DPI of 0 or
// the present one.
WINDOWPLACEMENT PlacementAtDpi(const WINDOWPLACEMENT& stored, UINT savedDpi,
                               const CDialogDpi& dpi);

// Applies the stored placement to hWnd; true when one was. pRoute is the
// dialog's route, for its DPI and its minimum, and it leaves the erase that
// a restore to maximized brings unpainted (CLayoutRoute::SkipNextErase);
// without a route the record is only fitted to the screen.
bool RestorePlacement(HWND hWnd, PlacementStorage& storage, CLayoutRoute* pRoute);

// Stores hWnd's placement and its DPI (0 without a route that has recorded
// one). True when the record was written.
bool SavePlacement(HWND hWnd, PlacementStorage& storage, const CLayoutRoute* pRoute);

#endif
