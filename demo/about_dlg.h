// CAboutDlg: the About box, opened from the main dialog's system menu.
#ifndef TENSILO_DEMO_ABOUT_DLG_H
#define TENSILO_DEMO_ABOUT_DLG_H

#include "platform/framework.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    DECLARE_MESSAGE_MAP()
};

#endif
