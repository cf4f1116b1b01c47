// Names of the file system in program text. A folder or file name may hold
// what code page 950 has no code for (an accented letter, a simplified
// character, kana, an emoji, a '\\' or bytes that are no UTF-8 at all). Each
// such character is given a stand-in for the run: a pair of the last
// user-defined area (0xFEFE downwards) that stands for exactly those bytes,
// so that a path built from a listed name or the current folder leads back
// to the same file. The same character always gets the same stand-in during
// a run; the pairs are not kept across runs.
#pragma once

#include <string>

namespace platform {

// A native (UTF-8) name or path as program text; '/' stays '/'.
std::string NativeToCp950(const std::string& native);
// Program text as a native name or path: stand-ins become the bytes they
// stand for, everything else is converted as Cp950ToUtf8 does.
std::string Cp950ToNative(const std::string& text);
// Program text as it is shown: Cp950ToUtf16, with every stand-in shown as
// the character it stands for (U+FFFD for a byte that is no UTF-8).
std::u16string Cp950ToShownUtf16(const std::string& text);

}  // namespace platform
