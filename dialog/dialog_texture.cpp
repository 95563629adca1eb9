#include "dialog/dialog_texture.h"

#include "engine/window_traits.h"

namespace {

typedef BOOL(WINAPI* IsThemeDialogTextureEnabledFn)(HWND);

IsThemeDialogTextureEnabledFn TextureQuery()
{
    HMODULE hTheme = GetModuleHandleA("uxtheme.dll");
    FARPROC pfn = hTheme ? GetProcAddress(hTheme, "IsThemeDialogTextureEnabled") : NULL;
    return reinterpret_cast<IsThemeDialogTextureEnabledFn>(reinterpret_cast<void (*)()>(pfn));
}

}  // namespace

// Only a child window is a page: wine reports the texture on for a top-level
// dialog that never asked for it. Not cached: the library may be loaded
// after the first question.
bool HasDialogTexture(HWND hDlg)
{
    if (!hDlg || !IsChildWindow(hDlg))
        return false;
    IsThemeDialogTextureEnabledFn pfnQuery = TextureQuery();
    return pfnQuery && pfnQuery(hDlg);
}
