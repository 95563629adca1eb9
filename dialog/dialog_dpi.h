// A resizable dialog across DPI changes: what the dialog manager made of its
// template (dialog units of the client area and of every control, the
// dialog font) is recorded once, and on every change of DPI the font is made
// again and the controls are placed as the dialog manager would place the
// template at the new DPI; the layout then works from there.
#ifndef TENSILO_DIALOG_DIALOG_DPI_H
#define TENSILO_DIALOG_DIALOG_DPI_H

#include <windows.h>

#include <vector>

#include "engine/dialog_units.h"

class CRateLayout;
struct DialogTemplateInfo;

class CDialogDpi {
public:
    CDialogDpi();
    ~CDialogDpi();          // frees the fonts it made, not the dialog manager's
    CDialogDpi(const CDialogDpi&) = delete;
    CDialogDpi& operator=(const CDialogDpi&) = delete;

    // Call once the template's controls exist and before any has moved
    // (WM_INITDIALOG). With the template, its controls are placed from its
    // dialog units; without it, from the units their pixels come from, which
    // list boxes and combo boxes that size themselves do not keep. Also
    // turns off the dialog manager's own relayout where the system has one.
    void Record(HWND hDlg, HWND hGrip, const DialogTemplateInfo* pTemplate);
    bool IsRecorded() const { return m_hDlg != NULL; }
    UINT GetDpi() const { return m_nDpi; }

    // WM_GETDPISCALEDSIZE: the window size the dialog takes at that DPI.
    BOOL GetScaledSize(UINT dpi, SIZE* pSize) const;
    // WM_DPICHANGED: font, controls, grip and size for the new DPI; the
    // window goes to the suggested rectangle's corner (or stays where it is
    // for none). A DPI that is no DPI, or the present one, changes nothing.
    void ChangeDpi(CRateLayout& layout, UINT dpi, const RECT* pSuggested);

    // A window size given at the DPI the dialog was recorded at, for the
    // present DPI: its client part kept in dialog units, its frame the
    // frame at the present DPI.
    SIZE ScaledWindowSize(SIZE sizeAtRecord) const;
    // The window size the template gives the dialog at the present DPI;
    // sizeAtRecord until the DPI changes.
    SIZE TemplateWindowSize(SIZE sizeAtRecord) const;
    // A window size saved at another DPI, for the present one: its client
    // part kept in dialog units.
    SIZE WindowSizeFromDpi(SIZE window, UINT fromDpi) const;
    // The base units of the dialog font made at that DPI.
    DialogBaseUnits BaseUnitsAt(UINT dpi) const;

private:
    struct Child {
        HWND hCtrl;
        bool bFromTemplate;     // placed from units; else scaled from rcOrigin
        bool bDialogFont;
        DialogUnitRect units;
        RECT rcOrigin;
        UINT nOriginDpi;
        // What the control made of its template rectangle when it was
        // created (an etched line adds its edge), in pixels per edge.
        RECT rcAdjust;
    };

    HFONT MakeFont(UINT dpi) const;
    SIZE TemplateClient(DialogBaseUnits base) const;
    SIZE FrameSizeAt(UINT dpi) const;
    SIZE WindowSizeFor(SIZE client, UINT dpi) const;
    DialogSize KeptSize() const;
    void Rebase(CRateLayout& layout, HFONT hFont, DialogBaseUnits base, UINT dpi);
    void RecordChild(HWND hCtrl, const RECT& rc, UINT dpi, const DialogUnitRect* pUnits);
    int FindChild(HWND hCtrl) const;

    HWND m_hDlg;
    HWND m_hGrip;
    UINT m_nRecordDpi;
    UINT m_nDpi;
    DialogBaseUnits m_baseRecord;
    DialogBaseUnits m_base;
    LOGFONTW m_lfDialog;        // wide: a face name outside the code page stays whole
    bool m_bHasFont;
    int m_nPoints;              // 0: the font's height is scaled instead
    HFONT m_hFontDialog;        // the dialog manager's, never freed here
    HFONT m_hFontMade;          // ours, in use since the last change
    bool m_bClientFromUnits;
    DialogUnitRect m_clientUnits;
    DialogSize m_clientRecord;  // the client size the template gave at Record
    SIZE m_frameRecord;         // the window's frame at Record
    DialogSize m_size;          // the client size, kept in dialog units
    SIZE m_sizePlaced;          // the client pixels that m_size last gave
    std::vector<Child> m_children;
};

#endif
