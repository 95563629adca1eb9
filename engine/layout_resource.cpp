/*
 * Decodes two binary layout resources into records or rates and puts what cannot be used into
 * words. ReadTensiloLayout walks records of varying length and has each line read by
 * ParseLayoutLine; ReadDialogLayout walks fixed records of eight bytes. Both clear their output
 * first and check how many bytes are left before they read, so null or short data ends in an empty
 * or partial result.
 */
#include "engine/layout_resource.h"

namespace {

WORD WordAt(const BYTE* p)
{
    // Put together byte by byte, low byte first, because a record may start at an odd address.
    return static_cast<WORD>(p[0] | (p[1] << 8));
}

bool AllZero(const BYTE* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

// The line's meaning, or why it has none. The ids decide what "min" may be.
bool ReadRecordLine(LayoutRecord& record, std::string& why)
{
    if (!ParseLayoutLine(record.text, record.line, why))
        return false;
    if (record.line.kind == LINE_MINIMUM && (record.nFirstID != 0 || record.nLastID != 0)) {
        why = "min is for ids 0, 0";
        return false;
    }
    return true;
}

double Percent(WORD value)
{
    // Capped before the division: 50 gives 0.5 and 250 gives 1.0.
    return (value > 100 ? 100 : value) / 100.0;
}

}  // namespace

void ReadTensiloLayout(const BYTE* pData, size_t nBytes, TensiloLayout& layout)
{
    layout.records.clear();
    layout.faults.clear();
    if (!pData)
        return;
    size_t at = 0;
    for (int nRecord = 1; at < nBytes; ++nRecord) {
        const size_t left = nBytes - at;
        // Must come before the test for a cut record, which would report the padding as a fault.
        if (left < 4 && AllZero(pData + at, left))
            return;
        LayoutFault fault = { nRecord, 0, std::string(), std::string() };
        if (left < 4) {
            fault.why = "record cut short in its ids";
            layout.faults.push_back(fault);
            return;
        }
        LayoutRecord record = LayoutRecord();
        record.nRecord = nRecord;
        record.nFirstID = WordAt(pData + at);
        record.nLastID = WordAt(pData + at + 2);
        fault.nFirstID = record.nFirstID;
        const BYTE* pText = pData + at + 4;
        size_t nText = 0;
        while (nText < left - 4 && pText[nText] != 0)
            ++nText;
        record.text.assign(reinterpret_cast<const char*>(pText), nText);
        // Without the NUL there is no telling where a next record would start, so the reading ends
        // here.
        if (nText == left - 4) {
            fault.text = record.text;
            fault.why = "line without its NUL";
            layout.faults.push_back(fault);
            return;
        }
        // Moves on before the line is judged, so a line that does not parse costs only its own
        // record. With "min template" a record takes 4 + 12 + 1 = 17 bytes.
        at += 4 + nText + 1;
        if (ReadRecordLine(record, fault.why)) {
            layout.records.push_back(record);
        } else {
            fault.text = record.text;
            layout.faults.push_back(fault);
        }
    }
}

void ReadDialogLayout(const BYTE* pData, size_t nBytes, DialogLayout& layout)
{
    layout.bRefused = false;
    layout.bCut = false;
    layout.why.clear();
    layout.items.clear();
    if (!pData || nBytes < 2) {
        layout.bRefused = true;
        layout.why = "no version word";
        return;
    }
    const WORD version = WordAt(pData);
    if (version != 0) {
        layout.bRefused = true;
        layout.why = "version " + std::to_string(version) + " is not 0: nothing applied";
        return;
    }
    size_t at = 2;
    // at starts at 2 and grows only while eight bytes are left, so the unsigned difference cannot
    // wrap.
    for (; nBytes - at >= 8; at += 8) {
        const WORD moveX = WordAt(pData + at), moveY = WordAt(pData + at + 2);
        const WORD sizeX = WordAt(pData + at + 4), sizeY = WordAt(pData + at + 6);
        DialogLayoutItem item;
        item.bMoves = (moveX | moveY | sizeX | sizeY) != 0;
        // Move 50 and size 50 give left 0.5 and right 1.0. Each percentage is capped on its own,
        // so a sum can reach 2.0.
        item.rates.rateLeft = Percent(moveX);
        item.rates.rateRight = Percent(moveX) + Percent(sizeX);
        item.rates.rateTop = Percent(moveY);
        item.rates.rateBottom = Percent(moveY) + Percent(sizeY);
        layout.items.push_back(item);
    }
    // One to seven bytes are left over; the items already read stay, and bRefused stays false.
    if (at < nBytes) {
        layout.bCut = true;
        layout.why = "record " + std::to_string(layout.items.size() + 1) + " cut short after "
                     + std::to_string(nBytes - at) + " bytes";
    }
}
