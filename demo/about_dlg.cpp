/*
 * Builds the About box from its dialog template, with an empty message map.
 */
#include "demo/about_dlg.h"

#include "demo/resource.h"

CAboutDlg::CAboutDlg()
    : CDialog(IDD_ABOUTBOX, NULL)
{
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()
