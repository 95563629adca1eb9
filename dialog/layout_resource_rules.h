// A dialog's rules from its resource file: the TENSILO_LAYOUT resource named
// like the dialog, else its AFX_DIALOG_LAYOUT (engine/layout_resource.h for
// both formats). They are applied once the template's controls exist and
// before the program's own rules, which then override them.
//
// Each warning reaches the engine's rule-warning handler (or the warning box)
// with the rule text "TENSILO_LAYOUT record N: LINE" or "AFX_DIALOG_LAYOUT";
// the keyword is the unknown keyword, or what is wrong with the record. A
// record that reads is applied as the rule language reads it; one that does
// not is left out.
#ifndef TENSILO_DIALOG_LAYOUT_RESOURCE_RULES_H
#define TENSILO_DIALOG_LAYOUT_RESOURCE_RULES_H

#include <windows.h>

#include <stddef.h>

#include "engine/rate_layout.h"

// The minimum window size a "min" record asks for (the last one counts).
struct LayoutMinimum {
    bool bSet;
    bool bTemplate;     // the template's window size, else size (pixels, frame included)
    SIZE size;
};

// What was found and applied: no resource of either type applies nothing.
enum LayoutResourceKind {
    LAYOUT_RESOURCE_NONE,
    LAYOUT_RESOURCE_TENSILO,
    LAYOUT_RESOURCE_DIALOG_EDITOR
};

struct LayoutResourceResult {
    LayoutResourceKind kind;
    LayoutMinimum minimum;
};

LayoutResourceResult ApplyLayoutResource(CRateLayout& layout, HINSTANCE hInstance,
                                         LPCSTR pszTemplate);
LayoutResourceResult ApplyLayoutResource(CRateLayout& layout, HINSTANCE hInstance,
                                         LPCWSTR pszTemplate);

// The same from the resources' bytes.
LayoutMinimum ApplyTensiloLayout(CRateLayout& layout, const BYTE* pData, size_t nBytes);
void ApplyDialogLayout(CRateLayout& layout, const BYTE* pData, size_t nBytes);

#endif
