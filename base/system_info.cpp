/*
 * Fills the system fields once, in the constructor; a failed version query leaves the version
 * numbers and platform flags at 0.
 */
#include "base/system_info.h"

#include <cstring>

// "C:\" comes back unchanged and "C:\WINDOWS" becomes "C:\WINDOWS\"; a longer path must not
// already end in a backslash.
CString WithTrailingBackslash(const char* folder)
{
    CString text(folder);
    if (text.GetLength() == 3 && text[1] == ':' && text[2] == '\\') return text;
    text += '\\';
    return text;
}

CSystemInfo::CSystemInfo()
{
    std::memset(&m_versionInfo, 0, sizeof m_versionInfo);
    // GetVersionEx identifies the structure by this size, so it must be set before the call.
    m_versionInfo.dwOSVersionInfoSize = sizeof m_versionInfo;
    if (platform::GetVersionEx(&m_versionInfo)) {
        m_isWindowsNT = m_versionInfo.dwPlatformId == platform::VER_PLATFORM_WIN32_NT;
        m_isWin32s = m_versionInfo.dwPlatformId == platform::VER_PLATFORM_WIN32s;
        m_majorVersion = m_versionInfo.dwMajorVersion;
        m_minorVersion = m_versionInfo.dwMinorVersion;
    }
    m_windowsFolder = WithTrailingBackslash(platform::GetWindowsDirectory().c_str());
    m_systemFolder = WithTrailingBackslash(platform::GetSystemDirectory().c_str());
    m_systemLanguageId = platform::GetSystemDefaultLangID();
}
