// Conversion between code page 950 bytes and Unicode. It never fails and
// round-trips every pair Windows knows: the user-defined areas map to the
// Private Use Area as Windows maps them; a byte or pair without a character
// keeps a code point of its own so that converting back restores it.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

std::u16string Cp950ToUtf16(const char* text, size_t length);
std::u16string Cp950ToUtf16(const std::string& text);
std::string Utf16ToCp950(const std::u16string& text);

std::string Cp950ToUtf8(const char* text, size_t length);
std::string Cp950ToUtf8(const std::string& text);
std::string Utf8ToCp950(const std::string& text);

// UTF-8 as UTF-16; a malformed sequence gives U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace platform
