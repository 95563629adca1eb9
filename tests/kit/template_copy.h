// A dialog template resource copied into memory with other window styles,
// so that one template serves as a popup, a mirrored popup or a child page.
#ifndef TENSILO_TESTS_SUPPORT_TEMPLATE_COPY_H
#define TENSILO_TESTS_SUPPORT_TEMPLATE_COPY_H

#include <windows.h>

#include <vector>

struct StyleChange {
    DWORD addStyle;
    DWORD removeStyle;
    DWORD addExStyle;
    DWORD removeExStyle;
};

// Rewrites the style words of a DLGTEMPLATE or DLGTEMPLATEEX in place;
// false (nothing changed) when the bytes are too short for the header.
bool ChangeTemplateStyles(std::vector<BYTE>& bytes, const StyleChange& change);

class TemplateCopy {
public:
    // Empty (Get() null) when the module has no such dialog resource.
    TemplateCopy(UINT nTemplate, const StyleChange& change);

    LPCDLGTEMPLATE Get() const
        { return m_words.empty() ? NULL : reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

private:
    std::vector<WORD> m_words;  // WORD-aligned, as a template must be
};

// A page: a borderless child of a dialog that takes part in its tabbing.
const StyleChange kAsChildPage = {
    WS_CHILD | DS_CONTROL | WS_VISIBLE,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX,
    0, 0 };
const StyleChange kMirrored = { 0, 0, WS_EX_LAYOUTRTL, 0 };
const StyleChange kFixedFrame = { 0, WS_THICKFRAME | WS_MAXIMIZEBOX, 0, 0 };

#endif
