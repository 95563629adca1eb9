/*
 * Builds window placement records and the type and size pairs used to test how stored ones are
 * read. The case lists give only a type and a length; RepeatedRecord supplies bytes to cut to that
 * length.
 */
#include "kit/placement.h"

#include <cstring>

WINDOWPLACEMENT PlacementOf(HWND hWnd)
{
    WINDOWPLACEMENT wp = {};
    // GetWindowPlacement needs the length set before the call.
    wp.length = sizeof wp;
    ::GetWindowPlacement(hWnd, &wp);
    return wp;
}

WINDOWPLACEMENT PlacementRecord(UINT showCmd, UINT flags, const RECT& rcNormal)
{
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    wp.flags = flags;
    wp.showCmd = showCmd;
    wp.rcNormalPosition = rcNormal;
    return wp;
}

bool PlacementFromBytes(const std::vector<BYTE>& bytes, WINDOWPLACEMENT* pwp)
{
    // On a wrong size *pwp is left untouched.
    if (bytes.size() != sizeof *pwp)
        return false;
    std::memcpy(pwp, bytes.data(), sizeof *pwp);
    return true;
}

namespace {

const DWORD kTypes[] = {
    REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, REG_DWORD_BIG_ENDIAN,
    REG_LINK, REG_MULTI_SZ, REG_RESOURCE_LIST, REG_QWORD,
};

}  // namespace

std::vector<StoredValueCase> HostileStoredValueCases()
{
    const DWORD nRecord = sizeof(WINDOWPLACEMENT);
    std::vector<DWORD> sizes;
    for (DWORD nBytes = 0; nBytes <= nRecord + 4; ++nBytes)
        sizes.push_back(nBytes);
    // With a 44-byte record the sizes are 0 to 48, then 86 to 89: 53 sizes for each type.
    for (DWORD nBytes = 2 * nRecord - 2; nBytes <= 2 * nRecord + 1; ++nBytes)
        sizes.push_back(nBytes);
    std::vector<StoredValueCase> cases;
    for (DWORD type : kTypes)
        for (DWORD nBytes : sizes)
            cases.push_back({ type, nBytes });
    return cases;
}

std::vector<BYTE> RepeatedRecord(const WINDOWPLACEMENT& wp)
{
    std::vector<BYTE> bytes;
    // Whole copies are added until 89 bytes are reached: 44, 88, then 132.
    while (bytes.size() < 2 * sizeof wp + 1)
        bytes.insert(bytes.end(), reinterpret_cast<const BYTE*>(&wp),
                     reinterpret_cast<const BYTE*>(&wp + 1));
    return bytes;
}

std::vector<StoredValueCase> HostileDpiValueCases()
{
    std::vector<StoredValueCase> cases;
    // Sizes 0 to 9 for each type.
    for (DWORD type : kTypes)
        for (DWORD nBytes = 0; nBytes <= 2 * sizeof(DWORD) + 1; ++nBytes)
            cases.push_back({ type, nBytes });
    return cases;
}
