/*
 * Answers questions about the Windows version, language and folders from fixed values, and takes
 * only the folder from the running process.
 */
#include "platform/system_version.h"

#include <unistd.h>

#include <cstring>

#include "platform/native_names.h"

namespace platform {

namespace {
constexpr uint32_t kMajor = 4;
constexpr uint32_t kMinor = 0;
constexpr uint32_t kBuild = 950;
}  // namespace

// With these constants the word is 0x83B60004: 950 is 0x3B6, shifted above the two version bytes.
uint32_t GetVersion() { return 0x80000000u | (kBuild << 16) | (kMinor << 8) | kMajor; }

bool GetVersionEx(OSVERSIONINFO* info)
{
    if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFO)) return false;
    info->dwMajorVersion = kMajor;
    info->dwMinorVersion = kMinor;
    info->dwBuildNumber = kBuild;
    info->dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    return true;
}

uint16_t GetSystemDefaultLangID() { return 0x0404; }  // Chinese (Taiwan)

std::string GetWindowsDirectory()
{
    char buffer[4096];
    // A path too long for the buffer makes getcwd return null, hence ".".
    return getcwd(buffer, sizeof buffer) ? NativeToCp950(buffer) : std::string(".");
}

std::string GetSystemDirectory() { return GetWindowsDirectory(); }

}  // namespace platform
