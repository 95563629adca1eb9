// Any bytes as a TENSILO_LAYOUT and as an AFX_DIALOG_LAYOUT resource: reading
// stays inside them, every record and fault is counted in order, each record
// read is a sound line, and the dialog editor's items are whole records with
// rates inside 0..2.
#include <string.h>

#include <vector>

#include "engine/layout_resource.h"
#include "fuzz_input.h"

namespace {

void CheckTensiloLayout(const uint8_t* data, size_t size)
{
    // Exactly as large as the input, so a read past it is the sanitizer's.
    std::vector<BYTE> copy(data, data + size);
    TensiloLayout layout;
    ReadTensiloLayout(copy.empty() ? NULL : copy.data(), copy.size(), layout);
    size_t nBytes = 0;
    int nLast = 0;
    size_t nFault = 0, nRecord = 0;
    while (nFault < layout.faults.size() || nRecord < layout.records.size()) {
        const bool bFault = nRecord == layout.records.size()
            || (nFault < layout.faults.size()
                && layout.faults[nFault].nRecord < layout.records[nRecord].nRecord);
        const int n = bFault ? layout.faults[nFault].nRecord : layout.records[nRecord].nRecord;
        FUZZ_CHECK(n == nLast + 1);
        nLast = n;
        const std::string& text = bFault ? layout.faults[nFault].text : layout.records[nRecord].text;
        FUZZ_CHECK(text.find('\0') == std::string::npos);
        const bool bFinal = nFault + nRecord + 1 == layout.faults.size() + layout.records.size();
        if (!bFault || !bFinal)     // a cut record can only be the last
            nBytes += 4 + text.size() + 1;
        if (bFault) {
            FUZZ_CHECK(!layout.faults[nFault].why.empty());
            ++nFault;
            continue;
        }
        const LayoutRecord& record = layout.records[nRecord++];
        FUZZ_CHECK(record.nFirstID >= 0 && record.nFirstID <= 0xFFFF);
        FUZZ_CHECK(record.nLastID >= 0 && record.nLastID <= 0xFFFF);
        if (record.line.kind == LINE_MINIMUM)
            FUZZ_CHECK(record.nFirstID == 0 && record.nLastID == 0);
        else
            FUZZ_CHECK(record.line.rule.bRates || !record.line.rule.text.empty());
    }
    // Records lie back to back: all but a cut last one are whole.
    FUZZ_CHECK(nBytes <= size);
}

void CheckDialogLayout(const uint8_t* data, size_t size)
{
    std::vector<BYTE> copy(data, data + size);
    DialogLayout layout;
    ReadDialogLayout(copy.empty() ? NULL : copy.data(), copy.size(), layout);
    const bool bVersion0 = size >= 2 && data[0] == 0 && data[1] == 0;
    FUZZ_CHECK(layout.bRefused == !bVersion0);
    if (layout.bRefused) {
        FUZZ_CHECK(layout.items.empty() && !layout.why.empty());
        return;
    }
    FUZZ_CHECK(layout.items.size() == (size - 2) / 8);
    FUZZ_CHECK(layout.bCut == ((size - 2) % 8 != 0));
    for (const DialogLayoutItem& item : layout.items) {
        const RateSet& r = item.rates;
        FUZZ_CHECK(r.rateLeft >= 0 && r.rateLeft <= 1 && r.rateTop >= 0 && r.rateTop <= 1);
        FUZZ_CHECK(r.rateRight >= r.rateLeft && r.rateRight <= r.rateLeft + 1);
        FUZZ_CHECK(r.rateBottom >= r.rateTop && r.rateBottom <= r.rateTop + 1);
        if (!item.bMoves)
            FUZZ_CHECK(r.rateLeft == 0 && r.rateRight == 0 && r.rateTop == 0 && r.rateBottom == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckTensiloLayout(data, size);
    CheckDialogLayout(data, size);
    // The bytes as one line of the language.
    LayoutLine line;
    std::string why;
    if (!ParseLayoutLine(std::string(reinterpret_cast<const char*>(data), size), line, why))
        FUZZ_CHECK(!why.empty());
    return 0;
}
