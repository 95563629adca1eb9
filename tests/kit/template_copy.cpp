/*
 * Copies a dialog resource of the running executable and edits the two style DWORDs in its header.
 * The constructor loads the bytes, ChangeTemplateStyles finds the offsets for either header
 * layout, and the result is stored as WORDs only if that succeeded.
 */
#include "kit/template_copy.h"

#include <string.h>

namespace {

DWORD ReadDword(const std::vector<BYTE>& bytes, size_t at)
{
    DWORD value;
    memcpy(&value, &bytes[at], sizeof value);
    return value;
}

void WriteDword(std::vector<BYTE>& bytes, size_t at, DWORD value)
{
    memcpy(&bytes[at], &value, sizeof value);
}

// Bits are removed before others are added, so a bit in both masks ends up set.
void Change(std::vector<BYTE>& bytes, size_t at, DWORD add, DWORD remove)
{
    WriteDword(bytes, at, (ReadDword(bytes, at) & ~remove) | add);
}

}  // namespace

// DLGTEMPLATEEX starts with version 1 and signature 0xFFFF, then the help
// id, the extended style and the style; DLGTEMPLATE with style, extended style.
bool ChangeTemplateStyles(std::vector<BYTE>& bytes, const StyleChange& change)
{
    const bool bExtended = bytes.size() >= 4 && bytes[0] == 1 && bytes[1] == 0
                        && bytes[2] == 0xFF && bytes[3] == 0xFF;
    // Extended: 4 bytes of version and signature plus 4 of help id put the extended style at 8.
    const size_t styleAt = bExtended ? 12 : 0;
    const size_t exStyleAt = bExtended ? 8 : 4;
    if (bytes.size() < (bExtended ? 16u : 8u))
        return false;
    Change(bytes, styleAt, change.addStyle, change.removeStyle);
    Change(bytes, exStyleAt, change.addExStyle, change.removeExStyle);
    return true;
}

TemplateCopy::TemplateCopy(UINT nTemplate, const StyleChange& change)
{
    HMODULE hModule = GetModuleHandleA(NULL);
    HRSRC hRes = FindResourceA(hModule, MAKEINTRESOURCEA(nTemplate), RT_DIALOG);
    HGLOBAL hData = hRes ? LoadResource(hModule, hRes) : NULL;
    const BYTE* pData = hData ? static_cast<const BYTE*>(LockResource(hData)) : NULL;
    const DWORD cb = hRes ? SizeofResource(hModule, hRes) : 0;
    if (!pData || cb == 0)
        return;
    std::vector<BYTE> bytes(pData, pData + cb);
    if (!ChangeTemplateStyles(bytes, change))
        return;
    // Rounds up: 5 bytes take 3 words, the last half zero.
    m_words.resize((bytes.size() + 1) / 2);
    memcpy(m_words.data(), bytes.data(), bytes.size());
}
