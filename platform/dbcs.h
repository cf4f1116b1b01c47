// Double-byte character rules of code page 950 (Big5).
#pragma once

namespace platform {

// A lead byte starts a two-byte character; the byte after it is its trail
// byte, whatever value that has (a trail byte may look like '\\' or 'a').
inline bool IsDbcsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Byte length of the character that starts at text[i] (1 or 2); a lead byte
// at the very end of the text counts as one byte.
inline int DbcsCharLength(const char* text, int i, int length)
{
    return IsDbcsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
}

}  // namespace platform
