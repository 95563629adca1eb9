// The sizes a preview renders, as given after --sizes: a comma-separated
// list of "template", "N%" (of the template's window size), "min" (the
// smallest size the rules allow) and "WIDTHxHEIGHT" (window pixels).
#ifndef TENSILO_PREVIEW_SIZE_LIST_H
#define TENSILO_PREVIEW_SIZE_LIST_H

#include <windows.h>

#include <string>
#include <vector>

enum SizeKind { SIZE_TEMPLATE, SIZE_PERCENT, SIZE_MINIMUM, SIZE_PIXELS };

struct SizeEntry {
    SizeKind kind;
    int nPercent;
    SIZE pixels;
    std::string label;      // for the picture's file name and caption
};

// False with the entry it cannot read in error. An empty list is the
// default: template, 150%, 200%, min.
bool ParseSizeList(const std::string& text, std::vector<SizeEntry>& sizes, std::string& error);

// The window size an entry stands for.
SIZE ResolveSize(const SizeEntry& entry, SIZE templateSize, SIZE minimumSize);

#endif
