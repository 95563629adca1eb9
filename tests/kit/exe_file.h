// Facts about an exe file that a test program runs or reads.
#ifndef TENSILO_TESTS_KIT_EXE_FILE_H
#define TENSILO_TESTS_KIT_EXE_FILE_H

#include <windows.h>

#include <string>

// The machine the exe is built for (IMAGE_FILE_MACHINE_I386, _AMD64, ...)
// from its PE header; 0 when the file can't be read as one.
WORD ExeMachine(const std::string& path);

#endif
