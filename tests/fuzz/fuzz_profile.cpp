// Reading an ini file of any bytes gives values within the buffer; changing
// a key, writing the file and reading it again gives the new value and keeps
// the other keys' values.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/profile.h"

namespace {

const char* const kSections[] = {"Switch", "Settings", "\xA4\x5D"};
const char* const kKeys[] = {"Mall", "FrameWindowPos", "Music", "SE", "ToolBar", "CheckMMX", "\xA4\x41"};

// Each input gets a time of its own, so that the reader, which reads a file
// again only when it changed, never mistakes it for the one before.
void WriteInput(const std::string& path, const uint8_t* data, size_t size)
{
    static time_t stamp = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
    ++stamp;
    const timespec times[2] = {{stamp, 0}, {stamp, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) std::abort();
}

std::string Value(const char* section, const char* key, const std::string& path)
{
    char buffer[300];
    const unsigned length = platform::GetPrivateProfileString(section, key, "\x01", buffer, sizeof buffer, path.c_str());
    if (length >= sizeof buffer || buffer[length] != '\0') std::abort();
    return std::string(buffer, length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz_profile_" + std::to_string(::getpid()) + ".ini")).string();
    WriteInput(path, data, size);
    std::string before[3][7];
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 7; ++k) {
            before[s][k] = Value(kSections[s], kKeys[k], path);
            platform::GetPrivateProfileInt(kSections[s], kKeys[k], 0, path.c_str());
        }
    }
    // The first byte picks the key to change.
    const int section = size > 0 ? data[0] % 3 : 0;
    const int key = size > 0 ? data[0] / 3 % 7 : 0;
    if (!platform::WritePrivateProfileString(kSections[section], kKeys[key], "12", path.c_str())) std::abort();
    if (!platform::WritePrivateProfileString(nullptr, nullptr, nullptr, path.c_str())) std::abort();
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 7; ++k) {
            const std::string expected = s == section && k == key ? "12" : before[s][k];
            if (Value(kSections[s], kKeys[k], path) != expected) std::abort();
        }
    }
    ::unlink(path.c_str());
    return 0;
}
