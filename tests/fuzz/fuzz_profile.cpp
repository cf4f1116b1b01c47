// Reading an ini file of any bytes finds values in its lines; changing a
// key, writing the lines out and reading them again gives the new value and
// keeps the other keys' values. The file's lines are read from memory, by
// the same functions the ini file functions use on a file's lines.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/profile_lines.h"

namespace {

const char* const kSections[] = {"Switch", "Settings", "\xA4\x5D"};
const char* const kKeys[] = {"Mall", "FrameWindowPos", "Music", "SE", "ToolBar", "CheckMMX", "\xA4\x41"};

// The key's value, "\x01" when it is missing.
std::string Value(const platform::ProfileLines& lines, int section, int key)
{
    std::string value;
    if (!platform::LookUpProfileValue(lines, kSections[section], kKeys[key], value)) return "\x01";
    platform::ParseProfileInteger(value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::ProfileLines lines = platform::SplitProfileLines(reinterpret_cast<const char*>(data), size);
    platform::CountBrokenProfileLines(lines);
    std::string before[3][7];
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 7; ++k) before[s][k] = Value(lines, s, k);

    // The first byte picks the key to change.
    const int section = size > 0 ? data[0] % 3 : 0;
    const int key = size > 0 ? data[0] / 3 % 7 : 0;
    platform::EditProfileLines(lines, kSections[section], kKeys[key], "12");
    const std::string text = platform::JoinProfileLines(lines);
    const platform::ProfileLines again = platform::SplitProfileLines(text.data(), text.size());
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 7; ++k) {
            const std::string expected = s == section && k == key ? "12" : before[s][k];
            if (Value(again, s, k) != expected) std::abort();
        }
    }
    return 0;
}
