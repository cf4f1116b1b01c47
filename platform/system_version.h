// The kind of Windows the program believes it runs on: Windows 95 (not NT,
// not Win32s) in Traditional Chinese, fixed here because saved games record
// it and the program's behaviour follows it.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum : uint32_t { VER_PLATFORM_WIN32s = 0, VER_PLATFORM_WIN32_WINDOWS = 1, VER_PLATFORM_WIN32_NT = 2 };

struct OSVERSIONINFO {
    uint32_t dwOSVersionInfoSize;
    uint32_t dwMajorVersion;
    uint32_t dwMinorVersion;
    uint32_t dwBuildNumber;
    uint32_t dwPlatformId;
    char szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFO) == 148, "the version record is 148 bytes");

// The version word: major version in the low byte, minor in the next; the
// high bit set for a system that isn't NT.
uint32_t GetVersion();
// False when the record's size field isn't 148.
bool GetVersionEx(OSVERSIONINFO* info);
uint16_t GetSystemDefaultLangID();
// The Windows and System folders, code page 950, without a trailing
// backslash: the program's own folder, where its settings live.
std::string GetWindowsDirectory();
std::string GetSystemDirectory();

}  // namespace platform
