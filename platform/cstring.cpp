/*
 * Keeps text as code page 950 bytes in one std::string, m_bytes, which every method here reads or
 * edits. Positions, counts and lengths are in bytes, while searches, case changes and TrimRight
 * step from the first byte with DbcsCharLength, so that the second byte of a double-byte character
 * is not taken for a character of its own. Replace builds on Find, Format on FormatV, and the +
 * operators on +=. A caller that writes through GetBuffer calls ReleaseBuffer afterwards to settle
 * the length.
 */
#include "platform/cstring.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/dbcs.h"
#include "platform/string_table.h"

using platform::DbcsCharLength;

namespace {

// Works on ASCII letters only, whatever the locale; callers must keep trail bytes away from it,
// since these can have the values of letters.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsTrimmedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

CString::CString(const char* text) : m_bytes(text ? text : "") {}

// Copies exactly length bytes, zero bytes included, so text must have that many readable; a
// negative length gives an empty string.
CString::CString(const char* text, int length) : m_bytes(text, static_cast<size_t>(length > 0 ? length : 0)) {}

CString::CString(char c, int repeat) : m_bytes(static_cast<size_t>(repeat > 0 ? repeat : 0), c) {}

CString& CString::operator=(const char* text)
{
    m_bytes = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    m_bytes += other.m_bytes;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text) m_bytes += text;
    return *this;
}

CString& CString::operator+=(char c)
{
    m_bytes += c;
    return *this;
}

int CString::Compare(const char* text) const { return std::strcmp(m_bytes.c_str(), text ? text : ""); }

// Orders by unsigned byte after lowering ASCII letters, so bytes from 0x80 up sort after ASCII.
int CString::CompareNoCase(const char* text) const
{
    const std::string other = text ? text : "";
    // One step past the longer text lets the end count as a zero byte: "ab" against "ABC" reaches
    // 0 against 'c' and gives -1.
    const size_t length = std::max(m_bytes.size(), other.size()) + 1;
    bool trail = false;  // the byte after a lead byte keeps its case
    for (size_t i = 0; i < length; ++i) {
        const char a = i < m_bytes.size() ? m_bytes[i] : '\0';
        const char b = i < other.size() ? other[i] : '\0';
        const auto ca = static_cast<unsigned char>(trail ? a : AsciiLower(a));
        const auto cb = static_cast<unsigned char>(trail ? b : AsciiLower(b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
        // A byte just handled as a trail byte cannot also open a character, even when its value is
        // in the lead range.
        trail = !trail && platform::IsDbcsLeadByte(ca);
    }
    return 0;
}

CString CString::Left(int count) const
{
    if (count <= 0) return CString();
    return CString(m_bytes.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// A negative first becomes 0 without shortening count, and substr cuts a count that runs past the
// end.
CString CString::Mid(int first, int count) const
{
    if (first < 0) first = 0;
    if (first >= GetLength() || count <= 0) return CString();
    return CString(m_bytes.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    return CString(m_bytes.substr(m_bytes.size() - static_cast<size_t>(count)));
}

// The walk begins at byte 0 even for a later start, because character boundaries are known only
// from the front. A start inside a double-byte character takes effect at the next character.
int CString::Find(char c, int start) const
{
    const int length = GetLength();
    for (int i = 0; i < length; i += DbcsCharLength(m_bytes.data(), i, length)) {
        if (i >= start && m_bytes[static_cast<size_t>(i)] == c) return i;
    }
    return -1;
}

int CString::Find(const char* sub, int start) const
{
    const int length = GetLength();
    const size_t subLength = std::strlen(sub);
    for (int i = 0; i < length; i += DbcsCharLength(m_bytes.data(), i, length)) {
        if (i >= start && m_bytes.compare(static_cast<size_t>(i), subLength, sub) == 0) return i;
    }
    // The loop stops before the end position, so an empty sub sought at start == length is
    // answered here.
    return (subLength == 0 && start <= length) ? start : -1;
}

// Scans forward and remembers the last hit: going backwards, a 0x5C trail byte would look like a
// real backslash.
int CString::ReverseFind(char c) const
{
    int found = -1;
    const int length = GetLength();
    for (int i = 0; i < length; i += DbcsCharLength(m_bytes.data(), i, length)) {
        if (m_bytes[static_cast<size_t>(i)] == c) found = i;
    }
    return found;
}

int CString::Replace(const char* from, const char* to)
{
    const int fromLength = static_cast<int>(std::strlen(from));
    if (fromLength == 0) return 0;
    const int toLength = static_cast<int>(std::strlen(to));
    int count = 0;
    // The search resumes after the inserted text, so replacing "a" with "aa" in "aa" gives "aaaa"
    // and a count of 2 instead of looping forever.
    for (int at = Find(from); at >= 0; at = Find(from, at + toLength)) {
        m_bytes.replace(static_cast<size_t>(at), static_cast<size_t>(fromLength), to);
        ++count;
    }
    return count;
}

int CString::Insert(int index, const char* text)
{
    if (index < 0) index = 0;
    if (index > GetLength()) index = GetLength();
    m_bytes.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index >= 0 && index < GetLength() && count > 0) {
        m_bytes.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    }
    return GetLength();
}

CString& CString::TrimLeft()
{
    // No character walk is needed: the loop stops at the first byte that is not a space, so it
    // never gets to a trail byte.
    size_t i = 0;
    while (i < m_bytes.size() && IsTrimmedSpace(m_bytes[i])) ++i;
    m_bytes.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    // Only whole single-byte characters are trimmed: a trail byte is never a
    // space in code page 950, but walk the characters to be sure.
    const int length = GetLength();
    // Ends up just past the last character to keep: 2 for "ab  ", 0 when all is space.
    int keep = 0;
    for (int i = 0; i < length;) {
        const int n = DbcsCharLength(m_bytes.data(), i, length);
        if (n == 2 || !IsTrimmedSpace(m_bytes[static_cast<size_t>(i)])) keep = i + n;
        i += n;
    }
    m_bytes.resize(static_cast<size_t>(keep));
    return *this;
}

CString& CString::MakeUpper()
{
    const int length = GetLength();
    for (int i = 0; i < length;) {
        const int n = DbcsCharLength(m_bytes.data(), i, length);
        // Double-byte characters are skipped whole, as changing a trail byte in the letter range
        // would turn them into other characters.
        if (n == 1) m_bytes[static_cast<size_t>(i)] = AsciiUpper(m_bytes[static_cast<size_t>(i)]);
        i += n;
    }
    return *this;
}

CString& CString::MakeLower()
{
    const int length = GetLength();
    for (int i = 0; i < length;) {
        const int n = DbcsCharLength(m_bytes.data(), i, length);
        if (n == 1) m_bytes[static_cast<size_t>(i)] = AsciiLower(m_bytes[static_cast<size_t>(i)]);
        i += n;
    }
    return *this;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        m_bytes.clear();
        return;
    }
    // The result is built outside m_bytes, so an argument may point into this very string; the
    // extra byte holds the terminator.
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    m_bytes.assign(buffer.data(), static_cast<size_t>(needed));
}

// An unknown id empties the string and returns false, while an entry with empty text still returns
// true.
bool CString::LoadString(unsigned id)
{
    const char* text = platform::FindString(id);
    m_bytes = text ? text : "";
    return text != nullptr;
}

// Grows the string with zero bytes to minLength but never shrinks it. The pointer holds only until
// the string is next changed in size or assigned.
char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength()) m_bytes.resize(static_cast<size_t>(minLength));
    return m_bytes.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means the text ends at the first zero byte, which drops the unused padding
    // from GetBuffer.
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_bytes.c_str()));
    if (newLength > GetLength()) newLength = GetLength();
    m_bytes.resize(static_cast<size_t>(newLength));
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b)
{
    CString result(a);
    result += b;
    return result;
}
