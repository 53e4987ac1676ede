// The library that makes the suites' precompiled header (cmake/Testing.cmake) needs one C++ file
// for CMake to know its language; this one holds nothing else.
#include "tests/CabecerasGTest.h"
