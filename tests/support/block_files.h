// Saved blocks in files, for the tests of the managers' writers and readers:
// a file's bytes, ints at offsets, and a manager's Save or Load on a file.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file.h"

namespace testing_support {

inline std::vector<char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline int32_t IntAt(const std::vector<char>& bytes, size_t offset)
{
    int32_t value;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

inline void PutInt(std::vector<char>& bytes, size_t offset, int32_t value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

// The manager's Save into a new file at path; its result.
template <class Manager>
int SaveTo(const Manager& manager, const std::string& path)
{
    platform::CFile file;
    EXPECT_TRUE(file.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
    return manager.Save(file);
}

// The manager's Load from the file at path; its result.
template <class Manager>
int LoadFrom(Manager& manager, const std::string& path)
{
    platform::CFile file;
    EXPECT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
    return manager.Load(file);
}

}  // namespace testing_support
