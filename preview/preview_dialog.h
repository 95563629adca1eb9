// A dialog made from a template in memory, with the layout engine attached
// as a plain dialog attaches it, shown at any size and photographed.
#ifndef TENSILO_PREVIEW_PREVIEW_DIALOG_H
#define TENSILO_PREVIEW_PREVIEW_DIALOG_H

#include <windows.h>

#include <string>

class CRateLayout;

class PreviewDialog {
public:
    PreviewDialog();
    ~PreviewDialog();
    PreviewDialog(const PreviewDialog&) = delete;
    PreviewDialog& operator=(const PreviewDialog&) = delete;

    // Creates the dialog hidden at the top left of the screen; its icons and
    // bitmaps come from hResources.
    bool Create(HINSTANCE hResources, const void* pTemplate);
    HWND Handle() const { return m_hDlg; }
    CRateLayout* Layout() const { return m_pLayout; }

    // Shows it active, without a focused control: a caret or focus
    // rectangle would make two pictures of one layout differ.
    void Show();
    // Window size in pixels, frame included; every paint and the frame
    // refresh have happened when it returns, and then a full repaint.
    void SizeTo(int cx, int cy);
    SIZE WindowSize() const;
    SIZE ClientSize() const;

private:
    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hDlg;
    CRateLayout* m_pLayout;
};

// The whole window (caption and frame included) as a 24-bit BMP file.
bool WriteWindowBitmap(HWND hWnd, const std::string& path);

#endif
