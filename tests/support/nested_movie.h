// A movie file that is nothing but lists inside lists, as deep as asked:
// "RIFF" "AVI " holding a "LIST" "junk" holding another, down to an empty one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testing_support {

inline std::vector<uint8_t> NestedMovieLists(int depth)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(12 + size_t{12} * depth);
    auto put = [&](const char* fourcc, uint32_t size, const char* type) {
        bytes.insert(bytes.end(), fourcc, fourcc + 4);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(size >> shift));
        bytes.insert(bytes.end(), type, type + 4);
    };
    put("RIFF", 4 + 12 * static_cast<uint32_t>(depth), "AVI ");
    for (int i = depth; i > 0; --i) put("LIST", 4 + 12 * static_cast<uint32_t>(i - 1), "junk");
    return bytes;
}

}  // namespace testing_support
