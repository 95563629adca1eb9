/*
 * Walks the bytes of a dialog template once from front to back, keeping the style, the rectangles,
 * the point size and the item ids and stepping over the rest. The reader remembers the first
 * failure, so the parser reads straight on and asks for the outcome at the end. Both loaders find
 * the resource in their own character set and hand its locked bytes to the same parser.
 */
#include "dialog/dialog_template.h"

#include <string.h>

namespace {

// Reads little-endian values from a bounded byte range; once a read would
// pass the end, every later read fails too.
class TemplateReader {
public:
    TemplateReader(const BYTE* pData, size_t nBytes) : m_pData(pData), m_nBytes(nBytes), m_nAt(0), m_bOk(pData != NULL) {}

    bool Ok() const { return m_bOk; }

    WORD Word()
    {
        BYTE bytes[2] = {};
        Read(bytes, 2);
        return static_cast<WORD>(bytes[0] | (bytes[1] << 8));
    }
    DWORD Dword()
    {
        // The low word is read in a statement of its own, since the operands of | have no fixed
        // order of evaluation.
        const DWORD low = Word();
        return low | (static_cast<DWORD>(Word()) << 16);
    }
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte()
    {
        BYTE b = 0;
        Read(&b, 1);
        return b;
    }
    void Skip(size_t n)
    {
        // Compared by subtraction because m_nAt never exceeds m_nBytes, whereas m_nAt + n could
        // wrap around for a large n.
        if (!m_bOk || n > m_nBytes - m_nAt)
            m_bOk = false;
        else
            m_nAt += n;
    }
    // A null-terminated UTF-16 string.
    void SkipString()
    {
        while (m_bOk && Word() != 0) {
        }
    }
    // 0 (none), 0xFFFF and an ordinal, or a string.
    void SkipStringOrOrdinal()
    {
        // This word may already be the string's first character, so SkipString goes on from the
        // second.
        const WORD first = Word();
        if (first == 0xFFFF)
            Word();
        else if (first != 0)
            SkipString();
    }
    // Counts from the start of the template, not from the memory address: at offset 18 it skips 2
    // bytes, at offset 20 none.
    void AlignToDword() { Skip((4 - m_nAt % 4) % 4); }

private:
    void Read(BYTE* pOut, size_t n)
    {
        if (!m_bOk || n > m_nBytes - m_nAt) {
            m_bOk = false;
            return;
        }
        memcpy(pOut, m_pData + m_nAt, n);
        m_nAt += n;
    }

    const BYTE* m_pData;
    size_t m_nBytes;
    size_t m_nAt;
    bool m_bOk;
};

DialogUnitRect ReadUnits(TemplateReader& in)
{
    DialogUnitRect units;
    units.x = in.Short();
    units.y = in.Short();
    units.cx = in.Short();
    units.cy = in.Short();
    return units;
}

}  // namespace

bool ParseDialogTemplate(const BYTE* pData, size_t nBytes, DialogTemplateInfo* pInfo)
{
    TemplateReader in(pData, nBytes);
    const WORD version = in.Word();
    const bool bExtended = in.Word() == 0xFFFF && version == 1;
    // Back to byte 0, because in the short form the two words just read are the style.
    TemplateReader header(pData, nBytes);
    in = header;
    if (bExtended) {
        in.Skip(4 + 4 + 4);     // version and signature, help id, extended style
        pInfo->style = in.Dword();
    } else {
        pInfo->style = in.Dword();
        in.Skip(4);             // extended style
    }
    const WORD nItems = in.Word();
    pInfo->units = ReadUnits(in);
    in.SkipStringOrOrdinal();   // menu
    in.SkipStringOrOrdinal();   // class
    in.SkipString();            // caption
    pInfo->bHasFont = (pInfo->style & DS_SETFONT) != 0;
    pInfo->nPoints = 0;
    // The font fields exist only with this style bit; reading them without it would shift every
    // item after them.
    if (pInfo->bHasFont) {
        pInfo->nPoints = in.Word();
        if (bExtended)
            in.Skip(2 + 1 + 1);     // weight, italic, charset
        in.SkipString();            // face
    }
    pInfo->items.clear();
    for (WORD i = 0; i < nItems && in.Ok(); ++i) {
        in.AlignToDword();
        DialogTemplateItem item;
        in.Skip(bExtended ? 4 + 4 + 4 : 4 + 4);    // [help id,] styles
        item.units = ReadUnits(in);
        item.nID = bExtended ? in.Dword() : in.Word();
        in.SkipStringOrOrdinal();   // class
        in.SkipStringOrOrdinal();   // text
        // The creation data's size counts its own word in the short form.
        const WORD nData = in.Word();
        // In the short form a size of 6 skips 4 bytes, and 0 or 1 skips nothing instead of
        // wrapping below zero.
        in.Skip(bExtended ? nData : nData >= 2 ? nData - 2u : 0u);
        if (in.Ok())
            pInfo->items.push_back(item);
    }
    return in.Ok();
}

namespace {

// Takes the result of FindResource unchecked: a null hRes ends in false.
bool ParseResource(HINSTANCE hInstance, HRSRC hRes, DialogTemplateInfo* pInfo)
{
    HGLOBAL hData = hRes ? LoadResource(hInstance, hRes) : NULL;
    const BYTE* pData = hData ? static_cast<const BYTE*>(LockResource(hData)) : NULL;
    return pData && ParseDialogTemplate(pData, SizeofResource(hInstance, hRes), pInfo);
}

}  // namespace

bool LoadDialogTemplate(HINSTANCE hInstance, LPCSTR pszTemplate, DialogTemplateInfo* pInfo)
{
    return pszTemplate
        && ParseResource(hInstance, FindResourceA(hInstance, pszTemplate, DIALOG_RESOURCE_TYPE), pInfo);
}

bool LoadDialogTemplate(HINSTANCE hInstance, LPCWSTR pszTemplate, DialogTemplateInfo* pInfo)
{
    return pszTemplate
        && ParseResource(hInstance, FindResourceW(hInstance, pszTemplate, MAKEINTRESOURCEW(5)), pInfo);
}
