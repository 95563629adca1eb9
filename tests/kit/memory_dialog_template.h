// A dialog template built in memory, for dialogs whose controls are made at
// run time: an empty, resizable, captioned popup of a given size.
#ifndef TENSILO_TESTS_KIT_MEMORY_DIALOG_TEMPLATE_H
#define TENSILO_TESTS_KIT_MEMORY_DIALOG_TEMPLATE_H

#include <windows.h>

#include <vector>

class MemoryDialogTemplate {
public:
    // Size in dialog units of the system font (the template sets no font).
    MemoryDialogTemplate(short cxUnits, short cyUnits, const char* pszCaption);
    // The same with a dialog font (DS_SETFONT) of that size and face, in
    // the units of that font.
    MemoryDialogTemplate(short cxUnits, short cyUnits, const char* pszCaption, WORD nPoints,
                         const wchar_t* pszFace);

    LPCDLGTEMPLATE Get() const
        { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

private:
    std::vector<WORD> m_words;  // WORD-aligned, as the template requires
};

// Dialog units of the system font that give at least that many pixels.
short DialogUnitsForWidth(int cxPixels);
short DialogUnitsForHeight(int cyPixels);

#endif
