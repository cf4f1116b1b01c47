// CSystemInfo: what the game knows of the Windows it runs on, collected once
// at start-up. Its fields are read directly.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/system_version.h"

class CSystemInfo {
public:
    CSystemInfo();
    virtual ~CSystemInfo() = default;

    platform::OSVERSIONINFO m_versionInfo;
    int m_isWindowsNT = 0;
    int m_isWin32s = 0;
    uint32_t m_majorVersion = 0;
    uint32_t m_minorVersion = 0;
    // Each ends in a backslash, unless it is a drive root such as "C:\".
    CString m_windowsFolder;
    CString m_systemFolder;
    uint16_t m_languageId = 0x0C04;
    uint16_t m_systemLanguageId = 0;
};

// A folder with a backslash at its end, unless it is a drive root of three
// characters (drive letter, colon, backslash).
CString WithTrailingBackslash(const char* folder);
