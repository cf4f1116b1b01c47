/*
 * Reads and edits an ini file's text as a plain list of lines. Lookups and edits both start with
 * FindSection, which gives the section as the lines from header up to but not including end, and
 * go on with FindKey inside that range. Each call searches anew, so the list is the only state,
 * and an index found before an insertion or removal no longer holds after it. An edit leaves the
 * lines it isn't about untouched.
 */
#include "platform/profile_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/dbcs.h"

namespace platform {

namespace {

using Lines = ProfileLines;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Works byte by byte: the codes of blanks lie below 0x40, where the trail bytes of code page 950
// begin, so no double-byte character is cut.
std::string Trim(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compare without regard to ASCII case; the trail byte of a
// double-byte character is compared as it stands.
bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    const int length = static_cast<int>(a.size());
    for (int i = 0; i < length;) {
        // A trail byte can have the code of a letter: folding 0x41 to 0x61 there would make two
        // different characters equal.
        const int n = DbcsCharLength(a.c_str(), i, length);
        if (n == 2) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
        } else if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
        i += n;
    }
    return true;
}

// The name of a "[section]" line; false for any other line.
bool ParseSectionHeader(const std::string& line, std::string& name)
{
    const std::string text = Trim(line);
    if (text.empty() || text[0] != '[') return false;
    const int length = static_cast<int>(text.size());
    // Moves by whole characters, since ']' (0x5D) can also be a trail byte. Without a ']' the name
    // runs to the end of the line, and text after the ']' is ignored: "[a" and "[a] x" both name
    // section a.
    int close = 1;
    while (close < length && text[close] != ']') close += DbcsCharLength(text.c_str(), close, length);
    name = Trim(text.substr(1, static_cast<size_t>(close - 1)));
    return true;
}

// The key and value of a "key=value" line; false for headers, comments and
// lines without '='.
bool ParseKeyLine(const std::string& line, std::string& key, std::string& value)
{
    const std::string text = Trim(line);
    if (text.empty() || text[0] == '[' || text[0] == ';') return false;
    // The first '=' divides the line: "a=b=c" has the key a and the value b=c. Its code, 0x3D, is
    // no trail byte, so a search by bytes will do.
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    key = Trim(text.substr(0, equals));
    value = Trim(text.substr(equals + 1));
    return true;
}

// The section's header line and the line after its last line; false when the
// file has no such section. The first of several equal sections counts.
bool FindSection(const Lines& lines, const std::string& section, size_t& header, size_t& end)
{
    std::string name;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!ParseSectionHeader(lines[i], name) || !SameName(name, section)) continue;
        header = i;
        end = i + 1;
        while (end < lines.size() && !ParseSectionHeader(lines[end], name)) ++end;
        return true;
    }
    return false;
}

// The line of key within a section's lines; the first of several counts.
bool FindKey(const Lines& lines, size_t header, size_t end, const std::string& key, size_t& index,
             std::string& storedKey, std::string& value)
{
    // Each key line passed overwrites storedKey and value, so they mean something only when true
    // is returned.
    for (size_t i = header + 1; i < end; ++i) {
        if (ParseKeyLine(lines[i], storedKey, value) && SameName(storedKey, key)) {
            index = i;
            return true;
        }
    }
    return false;
}

}  // namespace

ProfileLines SplitProfileLines(const char* text, size_t size)
{
    Lines lines;
    size_t start = 0;
    while (start < size) {
        // Bounded by size, so a zero byte doesn't end the text. A line end at the very end opens
        // no further line: "a\r\nb\n" gives a and b.
        const void* found = std::memchr(text + start, '\n', size - start);
        const size_t end = found ? static_cast<size_t>(static_cast<const char*>(found) - text) : size;
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text + start, stop - start);
        start = end + 1;
    }
    return lines;
}

std::string JoinProfileLines(const ProfileLines& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// section and key must not be null, as they become strings here. After false, value may hold
// another key's value.
bool LookUpProfileValue(const ProfileLines& lines, const char* section, const char* key, std::string& value)
{
    size_t header = 0, end = 0, index = 0;
    std::string storedKey;
    if (!FindSection(lines, section, header, end)) return false;
    if (!FindKey(lines, header, end, key, index, storedKey, value)) return false;
    // At least two characters, or a lone quote would match itself. One pair goes; blanks inside it
    // stay, as trimming came before.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
        value = value.substr(1, value.size() - 2);
    }
    return true;
}

// The number held at the ends of int: a value too large for it is its
// largest (or smallest) value, never a wrapped one.
unsigned ParseProfileInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // The smallest int, -2147483648, has a magnitude one above the largest int.
    const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : int64_t{INT32_MAX};
    int64_t result = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (base == 16 && AsciiLower(c) >= 'a' && AsciiLower(c) <= 'f') {
            digit = static_cast<unsigned>(AsciiLower(c) - 'a' + 10);
        } else {
            break;
        }
        // Cut to the limit after each digit, so the next product stays within 64 bits however long
        // the number is: 99999999999 ends as 2147483647.
        result = std::min(result * base + digit, limit);
    }
    return static_cast<unsigned>(static_cast<int32_t>(negative ? -result : result));
}

void EditProfileLines(ProfileLines& lines, const char* section, const char* key, const char* value)
{
    size_t header = 0, end = 0, index = 0;
    std::string storedKey, oldValue;
    const bool hasSection = FindSection(lines, section, header, end);
    const bool hasKey = hasSection && key && FindKey(lines, header, end, key, index, storedKey, oldValue);

    if (!key) {
        if (!hasSection) return;
        lines.erase(lines.begin() + static_cast<long>(header), lines.begin() + static_cast<long>(end));
    } else if (!value) {
        if (!hasKey) return;
        lines.erase(lines.begin() + static_cast<long>(index));
    } else if (hasKey) {
        lines[index] = storedKey + "=" + value;
    } else if (hasSection) {
        // After the section's last line that isn't empty.
        size_t at = end;
        while (at > header + 1 && Trim(lines[at - 1]).empty()) --at;
        // Blank lines before the next header stay below the new key: with "[a]", "x=1" and an
        // empty line, end is 3 and the key goes in at 2.
        lines.insert(lines.begin() + static_cast<long>(at), std::string(key) + "=" + value);
    } else {
        // A blank line sets the new section off, unless the file is empty or ends in one already.
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(key) + "=" + value);
    }
}

int CountBrokenProfileLines(const ProfileLines& lines)
{
    int count = 0;
    std::string name, key, value;
    for (const std::string& line : lines) {
        const std::string text = Trim(line);
        if (!text.empty() && text[0] != ';' && !ParseSectionHeader(text, name) && !ParseKeyLine(text, key, value))
            ++count;
    }
    return count;
}

}  // namespace platform
