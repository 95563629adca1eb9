// Facts about an exe file that a test program runs or reads.
#ifndef TENSILO_TESTS_SUPPORT_EXE_FILE_H
#define TENSILO_TESTS_SUPPORT_EXE_FILE_H

#include <windows.h>

#include <string>

// A path that the Windows calls take: an absolute Unix path is reached
// through wine's drive Z:.
std::string WindowsPath(std::string path);

// The machine the exe is built for (IMAGE_FILE_MACHINE_I386, _AMD64, ...)
// from its PE header; 0 when the file can't be read as one.
WORD ExeMachine(const std::string& path);

#endif
