// A file name in the temporary folder that no other test process uses: CTest
// runs tests side by side. Whatever a test made under such a name is removed
// when the test ends (test_main.cpp).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {

// The names handed out since the last RemoveTempPaths.
inline std::vector<std::string>& TempPathsGiven()
{
    static std::vector<std::string> paths;
    return paths;
}

inline std::string TempPath(const char* name)
{
    std::string path = testing::TempDir() + std::to_string(::getpid()) + "_" + name;
    TempPathsGiven().push_back(path);
    return path;
}

// Removes what is under every name handed out, folders with their contents.
inline void RemoveTempPaths()
{
    for (const std::string& path : TempPathsGiven()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempPathsGiven().clear();
}

}  // namespace testing_support
