// CDemoApp: the Tensilo application object. The application is dialog
// based: InitInstance runs the main dialog and the program ends with it.
#ifndef TENSILO_DEMO_DEMO_APP_H
#define TENSILO_DEMO_DEMO_APP_H

#include "platform/framework.h"

class CDemoApp : public CWinApp {
public:
    CDemoApp();
    virtual ~CDemoApp();

    virtual BOOL InitInstance();

protected:
    DECLARE_MESSAGE_MAP()
};

extern CDemoApp theApp;

#endif
