// The application object of a test program.
#ifndef TENSILO_TESTS_RUNNER_TEST_APP_H
#define TENSILO_TESTS_RUNNER_TEST_APP_H

#include "platform/framework.h"

// Registry key of the tests' profile (inside the tests' own wine prefix).
constexpr const char* kTestRegistryKey = "Tensilo Test Suite";

CWinApp& TestApp();

#endif
