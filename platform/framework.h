// The application framework that Tensilo's dialogs are written against.
#ifndef TENSILO_PLATFORM_FRAMEWORK_H
#define TENSILO_PLATFORM_FRAMEWORK_H

#include <windows.h>
#include <commctrl.h>

#include "platform/cstring.h"
#include "platform/wnd.h"
#include "platform/gdi.h"
#include "platform/dialog.h"
#include "platform/controls.h"
#include "platform/app.h"

#endif
