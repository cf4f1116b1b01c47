// A file name in the temporary folder that no other test process uses: CTest
// runs tests side by side.
#pragma once

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace testing_support {

inline std::string TempPath(const char* name)
{
    return testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}

}  // namespace testing_support
