// Whether every file a generator wrote into a folder of its own has the same
// bytes as the file of that name in the run folder the build wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

// Checks each file below generated against runFolder; returns how many were compared.
inline size_t ExpectSameFilesAs(const std::filesystem::path& generated, const std::filesystem::path& runFolder)
{
    namespace fs = std::filesystem;
    size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(generated)) {
        if (!entry.is_regular_file()) continue;
        const fs::path built = runFolder / fs::relative(entry.path(), generated);
        std::ifstream a(entry.path(), std::ios::binary), b(built, std::ios::binary);
        EXPECT_TRUE(b) << built;
        const std::string x((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
        const std::string y((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(x == y) << entry.path();
        ++compared;
    }
    return compared;
}

}  // namespace testing_support
