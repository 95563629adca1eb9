// A UNICODE program names its dialog template as the README shows, with
// MAKEINTRESOURCE, which is wide there; the route takes both forms too.
// Compiled, never run.
#include <windows.h>

#include "dialog/layout_route.h"
#include "dialog/plain_dialog_layout.h"

enum { IDD_RENAME = 101 };

CRateLayout* AttachWithTemplate(HWND hDlg, HINSTANCE hInstance)
{
    return AttachRateLayout(hDlg, hInstance, MAKEINTRESOURCE(IDD_RENAME));
}

bool RouteWithTemplate(CLayoutRoute& route, HINSTANCE hInstance)
{
    return route.UseTemplate(hInstance, MAKEINTRESOURCE(IDD_RENAME))
        && route.UseTemplate(hInstance, MAKEINTRESOURCEA(IDD_RENAME))
        && route.UseTemplate(hInstance, TEXT("RENAME"));
}
