#include "kit/placement.h"

#include <cstring>

WINDOWPLACEMENT PlacementOf(HWND hWnd)
{
    WINDOWPLACEMENT wp = {};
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
    if (bytes.size() != sizeof *pwp)
        return false;
    std::memcpy(pwp, bytes.data(), sizeof *pwp);
    return true;
}
