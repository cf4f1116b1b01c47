// The lines of an ini file and what the profile functions (profile.h) read
// from them and change in them, apart from any file: the file functions keep
// a file's lines and use these on them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

using ProfileLines = std::vector<std::string>;

// The lines of text, without their line ends (LF or CRLF).
ProfileLines SplitProfileLines(const char* text, size_t size);
// The lines, each ended by CRLF.
std::string JoinProfileLines(const ProfileLines& lines);

// The value of key in section, unquoted; false when the section or the key
// is missing.
bool LookUpProfileValue(const ProfileLines& lines, const char* section, const char* key, std::string& value);
// A value read as GetPrivateProfileInt reads it.
unsigned ParseProfileInteger(const std::string& text);

// Sets key to value as WritePrivateProfileString does: a null value removes
// the key, a null key the section.
void EditProfileLines(ProfileLines& lines, const char* section, const char* key, const char* value);

// The lines that are neither blank, a comment, a header nor a "key=value" line.
int CountBrokenProfileLines(const ProfileLines& lines);

}  // namespace platform
