#include "dialog/dialog_texture.h"

namespace {

typedef BOOL(WINAPI* IsThemeDialogTextureEnabledFn)(HWND);

IsThemeDialogTextureEnabledFn TextureQuery()
{
    HMODULE hTheme = GetModuleHandleA("uxtheme.dll");
    FARPROC pfn = hTheme ? GetProcAddress(hTheme, "IsThemeDialogTextureEnabled") : NULL;
    return reinterpret_cast<IsThemeDialogTextureEnabledFn>(reinterpret_cast<void (*)()>(pfn));
}

}  // namespace

// Not cached: the library may be loaded after the first question.
bool HasDialogTexture(HWND hDlg)
{
    IsThemeDialogTextureEnabledFn pfnQuery = hDlg ? TextureQuery() : NULL;
    return pfnQuery && pfnQuery(hDlg);
}
