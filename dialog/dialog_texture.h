// Whether a dialog paints the theme's texture as its background: a tab page
// on which EnableThemeDialogTexture was called, so that it matches the body
// of its tab control.
#ifndef TENSILO_DIALOG_DIALOG_TEXTURE_H
#define TENSILO_DIALOG_DIALOG_TEXTURE_H

#include <windows.h>

// IsThemeDialogTextureEnabled for a child dialog, where the theme library is
// loaded (a program that has not loaded it cannot have enabled the texture
// either); false for a top-level one.
bool HasDialogTexture(HWND hDlg);

#endif
