// What a dialog template (DLGTEMPLATE or DLGTEMPLATEEX) says about the
// dialog's geometry and font, read from its bytes. The layout is
//   header:  [DLGTEMPLATEEX: version 1, 0xFFFF, help id] style and extended
//            style (swapped between the two forms), item count, x, y, cx, cy
//   then     menu, class (each 0, 0xFFFF + ordinal, or a string), caption
//   font:    with DS_SETFONT: points [EX: weight, italic, charset], face
//   items:   each DWORD-aligned: [EX: help id] styles, x, y, cx, cy, id
//            (WORD, or DWORD in EX), class, text, extra-data size and data
// Strings are null-terminated UTF-16. Anything cut short is refused.
#ifndef TENSILO_DIALOG_DIALOG_TEMPLATE_H
#define TENSILO_DIALOG_DIALOG_TEMPLATE_H

#include <windows.h>

#include <stddef.h>

#include <vector>

#include "engine/dialog_units.h"

struct DialogTemplateItem {
    DWORD nID;
    DialogUnitRect units;
};

struct DialogTemplateInfo {
    DWORD style;
    DialogUnitRect units;       // the dialog's own place and client size
    bool bHasFont;
    int nPoints;
    std::vector<DialogTemplateItem> items;
};

// False, with *pInfo unspecified, for bytes that are not a whole template.
bool ParseDialogTemplate(const BYTE* pData, size_t nBytes, DialogTemplateInfo* pInfo);

// RT_DIALOG follows UNICODE; dialog resources are looked up 8-bit in every build.
#define DIALOG_RESOURCE_TYPE MAKEINTRESOURCEA(5)

// The dialog resource of that name in the module, parsed; a name is a string
// or an id made with MAKEINTRESOURCE, in either character set.
bool LoadDialogTemplate(HINSTANCE hInstance, LPCSTR pszTemplate, DialogTemplateInfo* pInfo);
bool LoadDialogTemplate(HINSTANCE hInstance, LPCWSTR pszTemplate, DialogTemplateInfo* pInfo);

#endif
