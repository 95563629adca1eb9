// A stored placement value of any size and content: it decodes to a sound
// record or leaves the output as it was, it restores only a normal or a
// maximized dialog, and its normal rectangle is fitted within reach. The
// input's bytes also name an entry, whose DPI's name stays in its buffer.
#include <windows.h>

#include <string.h>

#include "dialog/placement_record.h"
#include "fuzz_input.h"

namespace {

int64_t Width(const RECT& rc) { return static_cast<int64_t>(rc.right) - rc.left; }
int64_t Height(const RECT& rc) { return static_cast<int64_t>(rc.bottom) - rc.top; }

// Any stored rectangle, a work area of a sound monitor and a sound minimum:
// the result is within the size limits, reachable, and what fits is kept.
void CheckFittedRect(const RECT& stored, FuzzInput& in)
{
    RECT work;
    work.left = in.Int32() % 20000;
    work.top = in.Int32() % 20000;
    work.right = work.left + 200 + static_cast<LONG>(in.UInt32() % 8000);
    work.bottom = work.top + 200 + static_cast<LONG>(in.UInt32() % 8000);
    SIZE minimum;
    minimum.cx = 1 + static_cast<LONG>(in.UInt32() % 200);
    minimum.cy = 1 + static_cast<LONG>(in.UInt32() % 200);

    const RECT fitted = FittedNormalRect(stored, minimum, work);
    FUZZ_CHECK(Width(fitted) >= minimum.cx && Width(fitted) <= Width(work));
    FUZZ_CHECK(Height(fitted) >= minimum.cy && Height(fitted) <= Height(work));
    FUZZ_CHECK(fitted.left < work.right && fitted.right > work.left);
    FUZZ_CHECK(fitted.top < work.bottom && fitted.bottom > work.top);
    const bool bFits = Width(stored) >= minimum.cx && Width(stored) <= Width(work) &&
                       Height(stored) >= minimum.cy && Height(stored) <= Height(work) &&
                       stored.left < work.right && stored.right > work.left &&
                       stored.top < work.bottom && stored.bottom > work.top;
    if (bFits)
        FUZZ_CHECK(memcmp(&fitted, &stored, sizeof stored) == 0);
}

// The entry's name and "Dpi" where it fits into nChars with its end;
// otherwise nothing is written. Nothing is written past nChars either way.
template <class Char>
void CheckDpiEntryOf(const uint8_t* data, size_t size)
{
    Char entry[64];
    const size_t nEntry = size < 63 ? size : 63;
    for (size_t i = 0; i < nEntry; ++i)
        entry[i] = static_cast<Char>(data[i] ? data[i] : 'x');
    entry[nEntry] = 0;
    Char out[80];
    for (Char& c : out)
        c = '#';
    const size_t nChars = size ? data[size - 1] % 80 : 0;
    const bool bMade = PlacementDpiEntry(entry, out, nChars);
    FUZZ_CHECK(bMade == (nEntry + 4 <= nChars));
    if (bMade) {
        FUZZ_CHECK(memcmp(out, entry, nEntry * sizeof(Char)) == 0);
        FUZZ_CHECK(out[nEntry] == 'D' && out[nEntry + 1] == 'p' && out[nEntry + 2] == 'i'
                   && out[nEntry + 3] == 0);
    } else {
        FUZZ_CHECK(out[0] == '#');
    }
    for (size_t i = nChars; i < sizeof out / sizeof out[0]; ++i)
        FUZZ_CHECK(out[i] == '#');
}

}  // namespace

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

    CheckDpiEntryOf<char>(data, size);
    CheckDpiEntryOf<wchar_t>(data, size);

    FuzzInput in(data, size);
    in.UInt32();    // length
    const UINT flags = in.UInt32();
    const UINT showCmd = in.UInt32();
    for (int i = 0; i < 4; ++i)
        in.Int32();     // the minimized and maximized positions
    RECT stored;
    stored.left = in.Int32();
    stored.top = in.Int32();
    stored.right = in.Int32();
    stored.bottom = in.Int32();
    CheckFittedRect(stored, in);
    const UINT restored = RestoredShowCommand(showCmd, flags);
    if (showCmd == SW_SHOWMINIMIZED)
        FUZZ_CHECK(restored == ((flags & WPF_RESTORETOMAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL));
    else if (showCmd == SW_SHOWMAXIMIZED)
        FUZZ_CHECK(restored == SW_SHOWMAXIMIZED);
    else
        FUZZ_CHECK(restored == SW_SHOWNORMAL);
    return 0;
}
