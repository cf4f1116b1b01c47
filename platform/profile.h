// Ini (profile) files with the Windows profile functions' behaviour. A file
// is a list of "[section]" headers each followed by "key=value" lines;
// section and key names match without regard to ASCII case, and names and
// values lose their surrounding blanks. Lines starting with ';' are comments.
// Text is code page 950 bytes as it stands. Files are program paths (see
// file.h); lines end in CRLF when written, LF or CRLF when read. Section and
// key must be given: listing every section or key is not supported.
//
// As on Windows, a file is read once and kept: later calls read it again only
// when it changed on disk. Writes change the kept copy; the file itself is
// written, as a whole, when it is flushed (all of section, key and value
// null), so that a program writes its settings once, and a failure or an
// interruption leaves the old file whole.
#pragma once

namespace platform {

// The value of key as an integer: optional blanks, an optional sign, then
// decimal digits, or hex digits after "0x"; reading stops at the first other
// character ("12abc" gives 12, "abc" gives 0). A number beyond the range of
// int gives its nearest end. defaultValue when the file, section or key is
// missing or the value is empty.
unsigned GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* file);

// Copies the value of key, or defaultValue (null counts as "") when the file,
// section or key is missing, into buffer; a value in matching quotes loses
// them. At most size - 1 bytes are copied, always followed by a zero. Returns
// the number of bytes copied, without the zero.
unsigned GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                 char* buffer, unsigned size, const char* file);

// Sets key to value, creating the file, the section and the key as needed;
// every other line keeps its text and place. A null value removes the key, a
// null key removes the section with all its lines. False when the file can't
// be read. With section, key and value all null, writes the file's changes;
// false when they can't be written (they are kept for another try) or a write
// since the last flush was refused.
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

// The lines of the file that are neither blank, a comment, a "[section]"
// header nor a "key=value" line: they are passed over when the file is read
// (and kept as they are when it is written). 0 for a file that can't be read.
int CountBrokenProfileLines(const char* file);

// What went wrong with the file at its last read or write.
enum class ProfileProblem {
    None,
    Unreadable,   // there, but can't be read
    NotAFile,     // a folder or another thing that isn't a regular file
    ReadOnly,     // may not be written
    WriteFailed,  // the write failed on the way (a full disk, a missing folder)
};
ProfileProblem GetProfileProblem(const char* file);

}  // namespace platform
