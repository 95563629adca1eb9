/*
 * Carries a dialog's window placement between the window and its storage. Restoring decodes the
 * record, converts its size to the dialog's DPI, fits it and applies it; saving writes the
 * window's placement and then its DPI. The route supplies the DPI and the minimum size, and both
 * directions work without one.
 */
#include "dialog/placement_core.h"

#include <stdint.h>
#include <string.h>

#include "dialog/layout_route.h"
#include "dialog/placement_fit.h"
#include "engine/dialog_units.h"
#include "engine/rate_arithmetic.h"

WINDOWPLACEMENT PlacementAtDpi(const WINDOWPLACEMENT& stored, UINT savedDpi,
                               const CDialogDpi& dpi)
{
    WINDOWPLACEMENT wp = stored;
    savedDpi = SoundDpi(savedDpi);
    if (!savedDpi)
        return wp;
    const RECT& rc = stored.rcNormalPosition;
    // Taken in 64 bits because a decoded record may span more than a LONG: from -2000000000 to
    // 2000000000 is 4000000000 wide.
    const SIZE saved = { SaturateToInt32(static_cast<int64_t>(rc.right) - rc.left),
                         SaturateToInt32(static_cast<int64_t>(rc.bottom) - rc.top) };
    const SIZE size = dpi.WindowSizeFromDpi(saved, savedDpi);
    wp.rcNormalPosition.right = SaturateToInt32(static_cast<int64_t>(rc.left) + size.cx);
    wp.rcNormalPosition.bottom = SaturateToInt32(static_cast<int64_t>(rc.top) + size.cy);
    return wp;
}

bool RestorePlacement(HWND hWnd, PlacementStorage& storage, CLayoutRoute* pRoute)
{
    BYTE record[PLACEMENT_RECORD_BYTES];
    WINDOWPLACEMENT wp;
    if (!IsWindow(hWnd) || !storage.ReadRecord(record)
        || !DecodePlacementRecord(record, sizeof record, &wp))
        return false;
    SIZE sizeMin = { 0, 0 };
    if (pRoute) {
        // Conversion comes before the fit, because the minimum is in pixels at the dialog's
        // present DPI.
        wp = PlacementAtDpi(wp, storage.ReadDpi(), pRoute->Dpi());
        sizeMin = pRoute->GetMinTrackSize();
    }
    wp = PlacementToRestore(hWnd, wp, sizeMin);
    // Armed first: the maximize erases the window within the call.
    if (pRoute && wp.showCmd == SW_SHOWMAXIMIZED)
        pRoute->SkipNextErase();
    return SetWindowPlacement(hWnd, &wp) != FALSE;
}

// Only a placement the window system filled in is stored.
bool SavePlacement(HWND hWnd, PlacementStorage& storage, const CLayoutRoute* pRoute)
{
    WINDOWPLACEMENT wp = {};
    wp.length = PLACEMENT_RECORD_BYTES;
    if (!IsWindow(hWnd) || !GetWindowPlacement(hWnd, &wp))
        return false;
    BYTE record[PLACEMENT_RECORD_BYTES];
    memcpy(record, &wp, sizeof record);
    // The record goes first: if it fails, the DPI stored beside the earlier record is left as it
    // was.
    if (!storage.WriteRecord(record))
        return false;
    // A DPI left from an earlier save would convert this record wrongly.
    const bool bKnown = pRoute && pRoute->Dpi().IsRecorded();
    storage.WriteDpi(bKnown ? pRoute->Dpi().GetDpi() : 0);
    return true;
}
