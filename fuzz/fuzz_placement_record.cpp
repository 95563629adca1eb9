// A stored placement value of any size and content: it decodes to a sound
// record or leaves the output as it was, and it restores only a normal or a
// maximized dialog.
#include <windows.h>

#include <string.h>

#include "dialog/placement_record.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WINDOWPLACEMENT wp;
    memset(&wp, 0xA5, sizeof wp);
    const WINDOWPLACEMENT untouched = wp;
    const bool bDecoded = DecodePlacementRecord(size ? data : NULL, static_cast<UINT>(size), &wp);
    if (bDecoded) {
        FUZZ_CHECK(size == PLACEMENT_RECORD_BYTES);
        FUZZ_CHECK(memcmp(&wp, data, sizeof wp) == 0);
        FUZZ_CHECK(wp.length == PLACEMENT_RECORD_BYTES);
        FUZZ_CHECK(wp.rcNormalPosition.right > wp.rcNormalPosition.left);
        FUZZ_CHECK(wp.rcNormalPosition.bottom > wp.rcNormalPosition.top);
    } else {
        FUZZ_CHECK(memcmp(&wp, &untouched, sizeof wp) == 0);
    }

    FuzzInput in(data, size);
    in.UInt32();    // length
    const UINT flags = in.UInt32();
    const UINT showCmd = in.UInt32();
    const UINT restored = RestoredShowCommand(showCmd, flags);
    if (showCmd == SW_SHOWMINIMIZED)
        FUZZ_CHECK(restored == ((flags & WPF_RESTORETOMAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL));
    else if (showCmd == SW_SHOWMAXIMIZED)
        FUZZ_CHECK(restored == SW_SHOWMAXIMIZED);
    else
        FUZZ_CHECK(restored == SW_SHOWNORMAL);
    return 0;
}
