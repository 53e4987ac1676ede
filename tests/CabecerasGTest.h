#pragma once

// GoogleTest's header, parsed once per build folder into a precompiled header that every plain
// suite shares (cmake/Testing.cmake), rather than once per suite. Each suite still includes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>
