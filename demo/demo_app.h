// CDemoApp: the Tensilo application object. The application is dialog
// based: InitInstance runs the main dialog and the program ends with it.
#ifndef TENSILO_DEMO_DEMO_APP_H
#define TENSILO_DEMO_DEMO_APP_H

#include "platform/framework.h"

// The start-up steps (platform/startup.h): the module's constants, then the
// application object.
enum { DEMO_APP_STARTUP_STEP = 1001, DEMO_APP_OBJECT_STARTUP_STEP = 1002 };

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
