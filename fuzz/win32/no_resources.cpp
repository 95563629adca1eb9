/*
 * Every resource lookup fails here: no module handle, and strings of length zero.
 */
#include <windows.h>

#include "platform/app.h"

HINSTANCE AfxFindResourceHandle(LPCSTR, LPCSTR)
{
    return NULL;
}

int LoadStringA(HINSTANCE, UINT, LPSTR pBuffer, int cchBufferMax)
{
    if (pBuffer && cchBufferMax > 0)
        pBuffer[0] = '\0';
    return 0;
}
