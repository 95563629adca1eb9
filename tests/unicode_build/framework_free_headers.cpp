// A program on another framework includes the engine and the plain-dialog
// headers: its own CString (as MFC's and ATL's) must not meet one of ours.
// Compiled, never run.
#include <windows.h>

class CString {
public:
    explicit CString(const wchar_t* psz) : m_psz(psz) {}
    const wchar_t* m_psz;
};

#include "engine/rate_layout.h"
#include "dialog/plain_dialog_layout.h"
#include "dialog/plain_dialog_placement.h"

BOOL FrameworkFreeRules(HWND hDlg)
{
    const CString rule(L"SXY");
    CRateLayout* pLayout = AttachRateLayout(hDlg);
    return pLayout && pLayout->SetControlRule(0, rule.m_psz)
        && pLayout->SetControlRule(0, "X") && RestoreDialogPlacement(hDlg, L"Software", L"P");
}
