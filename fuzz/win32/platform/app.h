// Stands in for the framework header that the string class takes resource
// lookup from: natively there is no module with resources.
#ifndef TENSILO_FUZZ_WIN32_PLATFORM_APP_H
#define TENSILO_FUZZ_WIN32_PLATFORM_APP_H

#include <windows.h>

HINSTANCE AfxFindResourceHandle(LPCSTR pszName, LPCSTR pszType);

#endif
