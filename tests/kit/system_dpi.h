// The system DPI of programs started from a test: wine reads it from the
// profile's LogPixels when a process starts, so a second process started
// after a change is a dialog "opened fresh" at that DPI.
#ifndef TENSILO_TESTS_SUPPORT_SYSTEM_DPI_H
#define TENSILO_TESTS_SUPPORT_SYSTEM_DPI_H

#include <windows.h>

#include <string>

// Sets HKCU\Control Panel\Desktop LogPixels for its lifetime and puts back
// what was there (or nothing) afterwards. The tests' prefix is their own.
class ScopedSystemDpi {
public:
    explicit ScopedSystemDpi(DWORD dpi);
    ~ScopedSystemDpi();
    ScopedSystemDpi(const ScopedSystemDpi&) = delete;
    ScopedSystemDpi& operator=(const ScopedSystemDpi&) = delete;

    bool Set() const { return m_bSet; }

private:
    bool m_bSet;
    bool m_bHadValue;
    DWORD m_nPrevious;
};

// Runs exe (a Windows or absolute Unix path) with the arguments at the given
// system DPI and waits for it (up to a minute); true when it ended with exit
// code 0. Its standard output, with line ends as LF, goes to *pOutput.
bool RunAtSystemDpi(DWORD dpi, const std::string& exe, const std::string& arguments,
                    std::string* pOutput);

#endif
