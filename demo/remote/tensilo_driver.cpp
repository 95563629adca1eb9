// TensiloDriver: one step of the scripted demo tour per run, applied to the
// Tensilo that is running on this wine desktop.
//
//   TensiloDriver forget <app name>   remove that application's profile
//   TensiloDriver wait                wait for the main dialog
//   TensiloDriver enlarge <dx> <dy>   grow its client area
//   TensiloDriver click <id>          click one of its buttons
//   TensiloDriver about               open the About box from the system menu
//   TensiloDriver close-about         close the About box with its button
//   TensiloDriver close               end the main dialog with OK
//   TensiloDriver area dialog|windows activate the main dialog and print its
//                                     rectangle, or print the rectangle
//                                     around all of Tensilo's windows, as
//                                     WxH+X+Y (for cropping a screenshot)
#include "demo/remote/tensilo_remote.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace remote = tensilo_remote;

namespace {

const DWORD kWaitMs = 30000;

HWND MainDialog()
{
    DWORD start = ::GetTickCount();
    do {
        for (HWND hWnd : remote::FindDialogs(0, remote::kMainCaption))
            if (!::GetWindow(hWnd, GW_OWNER))
                return hWnd;
        ::Sleep(50);
    } while (::GetTickCount() - start < kWaitMs);
    return NULL;
}

RECT UnionOfWindows(HWND hMain)
{
    RECT rcAll;
    ::GetWindowRect(hMain, &rcAll);
    for (const wchar_t* pszCaption : { remote::kMainCaption, remote::kAboutCaption }) {
        for (HWND hWnd : remote::FindDialogs(0, pszCaption)) {
            RECT rc;
            ::GetWindowRect(hWnd, &rc);
            ::UnionRect(&rcAll, &rcAll, &rc);
        }
    }
    return rcAll;
}

// The part of the desktop to picture, clipped to the desktop.
int PrintArea(HWND hMain, const std::string& what)
{
    RECT rc;
    if (what == "dialog") {
        // The dialog may be the foreground window and still have its caption
        // drawn inactive (its desktop lost the X focus): activating it anew,
        // from another window, has it drawn active.
        ::SetForegroundWindow(::GetDesktopWindow());
        remote::Sync(hMain);
        ::SetForegroundWindow(hMain);
        remote::Sync(hMain);
        ::GetWindowRect(hMain, &rc);
    } else {
        rc = UnionOfWindows(hMain);
    }
    RECT rcDesktop;
    ::GetWindowRect(::GetDesktopWindow(), &rcDesktop);
    ::IntersectRect(&rc, &rc, &rcDesktop);
    std::printf("%ldx%ld+%ld+%ld\n", rc.right - rc.left, rc.bottom - rc.top, rc.left, rc.top);
    return 0;
}

int Fail(const char* pszWhat)
{
    std::fprintf(stderr, "TensiloDriver: %s\n", pszWhat);
    return 1;
}

std::wstring Widen(const char* psz)
{
    std::wstring result;
    for (; *psz; ++psz)
        result += static_cast<wchar_t>(static_cast<unsigned char>(*psz));
    return result;
}

int RunStep(int argc, char** argv)
{
    std::string step = argv[1];
    if (step == "forget" && argc == 3)
        return remote::DeleteProfile(Widen(argv[2])) ? 0 : Fail("profile not removed");

    HWND hMain = MainDialog();
    if (!hMain)
        return Fail("no Tensilo main dialog");
    if (step == "wait") {
        remote::Sync(hMain);
        return 0;
    }
    if (step == "enlarge" && argc == 4) {
        remote::ResizeClientBy(hMain, std::atoi(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    if (step == "click" && argc == 3) {
        remote::Click(hMain, std::atoi(argv[2]));
        remote::Sync(hMain);
        return 0;
    }
    if (step == "about") {
        ::PostMessageW(hMain, WM_SYSCOMMAND, 0x10, 0);
        return remote::WaitForDialog(0, remote::kAboutCaption, kWaitMs) ? 0 : Fail("no About box");
    }
    if (step == "close-about") {
        HWND hAbout = remote::WaitForDialog(0, remote::kAboutCaption, kWaitMs);
        if (!hAbout)
            return Fail("no About box");
        ::PostMessageW(hAbout, WM_COMMAND, IDOK, 0);
        return remote::WaitUntilHidden(hAbout, kWaitMs) ? 0 : Fail("About box stays");
    }
    if (step == "area" && argc == 3)
        return PrintArea(hMain, argv[2]);
    if (step == "close") {
        ::PostMessageW(hMain, WM_COMMAND, IDOK, 0);
        return 0;
    }
    return Fail("unknown step");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Fail("usage: TensiloDriver <step> [arguments]");
    return RunStep(argc, argv);
}
