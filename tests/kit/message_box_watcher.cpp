/*
 * A CBT hook on the creating thread reports window events to CbtProc, which finds the watcher
 * through a thread-local pointer. Activation of a dialog that has a message text puts its handle
 * in m_closing and posts an OK to it. Destruction of a window on that list takes it off and
 * appends what it showed to m_boxes. The OK is handled once the thread dispatches messages, which
 * a modal box's own loop does.
 */
#include "kit/message_box_watcher.h"

#include <algorithm>
#include <cstring>

namespace {

// The child that holds a message box's text on Windows; other
// implementations give it another id, so any text static will do.
const int kMessageTextId = 0xFFFF;

// A hook procedure gets no user pointer, so this is how it reaches the object; null while no hook
// is installed.
thread_local MessageBoxWatcher* t_pWatcher = NULL;

bool IsDialogClass(HWND hWnd)
{
    char szClass[16];
    // A longer class name is cut to 15 characters, so it can't match by accident.
    return GetClassNameA(hWnd, szClass, sizeof szClass) > 0 && std::strcmp(szClass, "#32770") == 0;
}

bool IsStatic(HWND hWnd, bool bIcon)
{
    char szClass[16];
    if (GetClassNameA(hWnd, szClass, sizeof szClass) <= 0 || lstrcmpiA(szClass, "Static") != 0)
        return false;
    // The static's type is a number in the low style bits, not a flag, so it is masked out and
    // compared whole.
    const bool bIsIcon = (GetWindowLongA(hWnd, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    return bIsIcon == bIcon;
}

HWND FindStatic(HWND hBox, bool bIcon)
{
    for (HWND h = GetWindow(hBox, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsStatic(h, bIcon))
            return h;
    return NULL;
}

HWND MessageTextOf(HWND hBox)
{
    HWND hText = GetDlgItem(hBox, kMessageTextId);
    return hText ? hText : FindStatic(hBox, false);
}

HICON ShownIcon(HWND hBox)
{
    HWND hIcon = FindStatic(hBox, true);
    return hIcon ? reinterpret_cast<HICON>(SendMessageA(hIcon, STM_GETICON, 0, 0)) : NULL;
}

std::string WindowText(HWND hWnd)
{
    const int n = GetWindowTextLengthA(hWnd);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    const int got = GetWindowTextA(hWnd, &text[0], n + 1);
    // The reported length may exceed what is copied, so the string is cut to the count actually
    // read.
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

std::wstring WideWindowText(HWND hWnd)
{
    const int n = GetWindowTextLengthW(hWnd);
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    const int got = GetWindowTextW(hWnd, &text[0], n + 1);
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

}  // namespace

MessageBoxWatcher::MessageBoxWatcher() : m_hHook(NULL)
{
    // A second watcher on the thread stays inactive, and its destructor then leaves the first
    // one's hook alone.
    if (t_pWatcher)
        return;
    m_hHook = SetWindowsHookExA(WH_CBT, &CbtProc, NULL, GetCurrentThreadId());
    if (m_hHook)
        t_pWatcher = this;
}

// Must run on the thread that built the watcher, since t_pWatcher is a separate variable in each
// thread.
MessageBoxWatcher::~MessageBoxWatcher()
{
    if (!m_hHook)
        return;
    UnhookWindowsHookEx(m_hHook);
    t_pWatcher = NULL;
}

std::string UnknownKeywordWarning(const std::string& keyword)
{
    return "'" + keyword + "' is not a predefined keyword.";
}

std::vector<std::string> MessageBoxWatcher::Texts() const
{
    std::vector<std::string> texts;
    for (const ObservedMessageBox& box : m_boxes)
        texts.push_back(box.text);
    return texts;
}

LRESULT CALLBACK MessageBoxWatcher::CbtProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    MessageBoxWatcher* self = t_pWatcher;
    if (self && nCode == HCBT_ACTIVATE)
        self->OnActivate(reinterpret_cast<HWND>(wParam));
    if (self && nCode == HCBT_DESTROYWND)
        self->OnDestroy(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(self ? self->m_hHook : NULL, nCode, wParam, lParam);
}

// A box may be activated more than once, and under load even before its
// text is set; it is sent OK the first time only.
void MessageBoxWatcher::OnActivate(HWND hWnd)
{
    if (!IsDialogClass(hWnd) || !MessageTextOf(hWnd))
        return;
    if (std::find(m_closing.begin(), m_closing.end(), hWnd) != m_closing.end())
        return;
    m_closing.push_back(hWnd);
    // Posted rather than sent, so that activation finishes before the box handles its OK.
    PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hWnd, IDOK)));
}

// Read as the box goes, when it has shown all it will show and its
// controls still exist.
void MessageBoxWatcher::OnDestroy(HWND hWnd)
{
    // The hook also reports controls and unrelated windows; those are not in m_closing and are
    // ignored.
    std::vector<HWND>::iterator it = std::find(m_closing.begin(), m_closing.end(), hWnd);
    if (it == m_closing.end())
        return;
    m_closing.erase(it);

    ObservedMessageBox box;
    HWND hText = MessageTextOf(hWnd);
    box.text = hText ? WindowText(hText) : std::string();
    box.wideText = hText ? WideWindowText(hText) : std::wstring();
    box.hIcon = ShownIcon(hWnd);
    box.bHasOk = GetDlgItem(hWnd, IDOK) != NULL;
    box.bHasCancel = GetDlgItem(hWnd, IDCANCEL) != NULL;
    box.bHasYesNo = GetDlgItem(hWnd, IDYES) != NULL || GetDlgItem(hWnd, IDNO) != NULL;
    m_boxes.push_back(box);
}
