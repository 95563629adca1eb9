/*
 * Hosts a dialog built from a template in memory and captures it as a bitmap. Create fills in the
 * window and layout pointers through DialogProc, and must succeed before Show or SizeTo is used.
 * Those two pump messages and wait, so that delayed layout work is done by the time
 * WriteWindowBitmap copies the window's pixels.
 */
#include "preview/preview_dialog.h"

#include <stdio.h>

#include <vector>

#include "dialog/plain_dialog_layout.h"

namespace {

void PumpAll()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Long enough for the frame refresh, 10 ms after the last size change.
void Settle()
{
    // Sleeping and pumping take turns, so work that falls due during a sleep is dispatched right
    // after it; six rounds give about 60 ms.
    for (int i = 0; i < 6; ++i) {
        Sleep(10);
        PumpAll();
    }
}

}  // namespace

PreviewDialog::PreviewDialog() : m_hDlg(NULL), m_pLayout(NULL)
{
}

PreviewDialog::~PreviewDialog()
{
    if (m_hDlg)
        DestroyWindow(m_hDlg);
}

INT_PTR CALLBACK PreviewDialog::DialogProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        PreviewDialog* pThis = reinterpret_cast<PreviewDialog*>(lParam);
        // Stored during creation, so the destructor can destroy the window even when attaching the
        // layout fails.
        pThis->m_hDlg = hDlg;
        pThis->m_pLayout = AttachRateLayout(hDlg);
        return FALSE;       // no focus: see Show
    }
    case WM_GETMINMAXINFO: {
        // Any size the preview asks for, also beyond the screen.
        MINMAXINFO* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
        // Uses no object pointer, since this message can arrive before WM_INITDIALOG.
        pInfo->ptMinTrackSize.x = pInfo->ptMinTrackSize.y = 1;
        pInfo->ptMaxTrackSize.x = pInfo->ptMaxTrackSize.y = 16384;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

bool PreviewDialog::Create(HINSTANCE hResources, const void* pTemplate)
{
    HWND hDlg = CreateDialogIndirectParamA(
        hResources, static_cast<LPCDLGTEMPLATEA>(pTemplate), NULL, DialogProc,
        reinterpret_cast<LPARAM>(this));
    // WM_INITDIALOG has already been handled inside the call above, so m_pLayout tells whether
    // attaching worked.
    if (!hDlg || !m_pLayout)
        return false;
    SetWindowPos(hDlg, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void PreviewDialog::Show()
{
    ShowWindow(m_hDlg, SW_SHOW);
    SetForegroundWindow(m_hDlg);
    // Comes after activation, which can hand the focus to a control.
    SetFocus(NULL);
    PumpAll();
    Settle();
}

void PreviewDialog::SizeTo(int cx, int cy)
{
    SetWindowPos(m_hDlg, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpAll();
    // Lets the delayed frame refresh finish first, so the forced repaint covers the final state.
    Settle();
    RedrawWindow(m_hDlg, NULL, NULL, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Settle();
}

SIZE PreviewDialog::WindowSize() const
{
    RECT rc;
    GetWindowRect(m_hDlg, &rc);
    SIZE size = { rc.right - rc.left, rc.bottom - rc.top };
    return size;
}

SIZE PreviewDialog::ClientSize() const
{
    RECT rc;
    GetClientRect(m_hDlg, &rc);
    SIZE size = { rc.right, rc.bottom };
    return size;
}

bool WriteWindowBitmap(HWND hWnd, const std::string& path)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    if (width <= 0 || height <= 0)
        return false;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;     // bottom-up, as BMP files keep their rows
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    void* pBits = NULL;
    // A 24-bit BI_RGB bitmap needs no colour table, so the bare header is enough. The bitmap owns
    // the memory at pBits and must outlive the fwrite below.
    HBITMAP hBitmap = CreateDIBSection(NULL, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                       &pBits, NULL, 0);
    HDC hMemory = CreateCompatibleDC(NULL);
    HDC hWindow = GetWindowDC(hWnd);
    bool bCopied = false;
    if (hBitmap && hMemory && hWindow) {
        HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
        bCopied = BitBlt(hMemory, 0, 0, width, height, hWindow, 0, 0, SRCCOPY) != FALSE;
        // GDI may batch the copy; flushing completes it before pBits is read directly.
        GdiFlush();
        SelectObject(hMemory, hOld);
    }
    if (hWindow)
        ReleaseDC(hWnd, hWindow);
    if (hMemory)
        DeleteDC(hMemory);

    bool bWritten = false;
    // BMP rows are padded to four bytes: width 5 gives 15 bytes, rounded up to 16.
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    if (bCopied) {
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;   // "BM"
        file.bfOffBits = sizeof(file) + sizeof(info);
        file.bfSize = file.bfOffBits + imageSize;
        info.biSizeImage = imageSize;
        if (FILE* f = fopen(path.c_str(), "wb")) {
            bWritten = fwrite(&file, sizeof(file), 1, f) == 1 && fwrite(&info, sizeof(info), 1, f) == 1
                && fwrite(pBits, 1, imageSize, f) == imageSize;
            // fclose comes first in the expression, so the file is closed after a short write too,
            // and a failed final flush counts as failure.
            bWritten = fclose(f) == 0 && bWritten;
        }
    }
    if (hBitmap)
        DeleteObject(hBitmap);
    return bWritten;
}
