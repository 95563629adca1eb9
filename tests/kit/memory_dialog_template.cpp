#include "kit/memory_dialog_template.h"

MemoryDialogTemplate::MemoryDialogTemplate(short cxUnits, short cyUnits,
                                           const char* pszCaption)
    : MemoryDialogTemplate(cxUnits, cyUnits, pszCaption, 0, NULL)
{
}

MemoryDialogTemplate::MemoryDialogTemplate(short cxUnits, short cyUnits, const char* pszCaption,
                                           WORD nPoints, const wchar_t* pszFace)
{
    DLGTEMPLATE header = {};
    header.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME
                 | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | (pszFace ? DS_SETFONT : 0);
    header.cdit = 0;
    header.x = 0;
    header.y = 0;
    header.cx = cxUnits;
    header.cy = cyUnits;
    const WORD* pHeader = reinterpret_cast<const WORD*>(&header);
    m_words.assign(pHeader, pHeader + sizeof(header) / sizeof(WORD));
    m_words.push_back(0);   // no menu
    m_words.push_back(0);   // the standard dialog class
    for (const char* p = pszCaption; *p; ++p)
        m_words.push_back(static_cast<unsigned char>(*p));
    m_words.push_back(0);
    if (!pszFace)
        return;
    m_words.push_back(nPoints);
    for (const wchar_t* p = pszFace; *p; ++p)
        m_words.push_back(static_cast<WORD>(*p));
    m_words.push_back(0);
}

// The system-font dialog unit is a quarter of the base width and an eighth
// of the base height; rounding up keeps the client at least that large.
short DialogUnitsForWidth(int cxPixels)
{
    const int baseX = LOWORD(GetDialogBaseUnits());
    return static_cast<short>((cxPixels * 4 + baseX - 1) / baseX);
}

short DialogUnitsForHeight(int cyPixels)
{
    const int baseY = HIWORD(GetDialogBaseUnits());
    return static_cast<short>((cyPixels * 8 + baseY - 1) / baseY);
}
