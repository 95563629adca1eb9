// A dialog's layout kept in its resource file, read from the resource's bytes.
//
// TENSILO_LAYOUT, named like the dialog: records one after another, unaligned,
//   WORD first id, WORD last id, the line (UTF-8) and its NUL
// The line is of the language of engine/layout_line.h. first == last names
// one control, a range the controls from first to last in z-order, 0, 0
// every control; "min" is for ids 0, 0 alone. Up to three zero bytes after
// the last record are padding.
//
// AFX_DIALOG_LAYOUT, the dialog editor's dynamic layout:
//   WORD version (0), then per child in z-order WORD move X, move Y, size X,
//   size Y, each a percentage (above 100 reads as 100)
// The rates are left = move X, right = move X + size X, top = move Y,
// bottom = move Y + size Y, each over 100. A version alone is a dialog without
// a layout.
//
// Nothing outside [pData, pData + nBytes) is read.
#ifndef TENSILO_ENGINE_LAYOUT_RESOURCE_H
#define TENSILO_ENGINE_LAYOUT_RESOURCE_H

#include <windows.h>

#include <stddef.h>

#include <string>
#include <vector>

#include "engine/layout_line.h"
#include "engine/rate_layout.h"

#define TENSILO_LAYOUT_TYPE "TENSILO_LAYOUT"
#define DIALOG_LAYOUT_TYPE "AFX_DIALOG_LAYOUT"

struct LayoutRecord {
    int nRecord;        // counted from 1
    int nFirstID;
    int nLastID;
    std::string text;
    LayoutLine line;
};

// A record that cannot be used, or the cut where the records stop.
struct LayoutFault {
    int nRecord;
    int nFirstID;
    std::string text;   // the line as far as it was read
    std::string why;
};

struct TensiloLayout {
    std::vector<LayoutRecord> records;
    std::vector<LayoutFault> faults;
};

// Every record that reads is kept; each that does not is a fault, and a cut
// record ends the reading.
void ReadTensiloLayout(const BYTE* pData, size_t nBytes, TensiloLayout& layout);

struct DialogLayoutItem {
    bool bMoves;        // false for a record of zeros: the control is left alone
    RateSet rates;
};

struct DialogLayout {
    bool bRefused;      // why says why; no item is to be applied
    std::string why;
    std::vector<DialogLayoutItem> items;    // the children's, first in z-order first
    bool bCut;          // a record was cut short after the items (why says so)
};

void ReadDialogLayout(const BYTE* pData, size_t nBytes, DialogLayout& layout);

#endif
