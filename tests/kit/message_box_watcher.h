// Closes every message box that the calling thread shows with OK as soon
// as it is activated, and records what each showed, so that code which
// shows modal boxes can run unattended. One watcher per thread at a time.
#ifndef TENSILO_TESTS_KIT_MESSAGE_BOX_WATCHER_H
#define TENSILO_TESTS_KIT_MESSAGE_BOX_WATCHER_H

#include <windows.h>

#include <string>
#include <vector>

// What a box showed, read as it closed.
struct ObservedMessageBox {
    std::string text;       // the message
    std::wstring wideText;  // the message as UTF-16, as the box shows it
    HICON hIcon;            // the icon shown, null for none
    bool bHasOk;            // an OK button
    bool bHasCancel;        // a Cancel button
    bool bHasYesNo;         // Yes or No buttons
};

// The text of the box the engine shows for a rule's unknown keyword.
std::string UnknownKeywordWarning(const std::string& keyword);

class MessageBoxWatcher {
public:
    MessageBoxWatcher();
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    bool IsActive() const { return m_hHook != NULL; }
    const std::vector<ObservedMessageBox>& Boxes() const { return m_boxes; }
    int Count() const { return static_cast<int>(m_boxes.size()); }
    // The texts of the boxes seen so far, in order.
    std::vector<std::string> Texts() const;
    void Clear() { m_boxes.clear(); }

private:
    static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
    void OnActivate(HWND hWnd);
    void OnDestroy(HWND hWnd);

    HHOOK m_hHook;
    std::vector<ObservedMessageBox> m_boxes;
    std::vector<HWND> m_closing;    // boxes sent their OK, not yet gone
};

#endif
