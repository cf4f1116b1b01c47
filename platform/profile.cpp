#include "platform/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/dbcs.h"
#include "platform/file.h"

namespace platform {

namespace {

using Lines = std::vector<std::string>;

// A file as last read or written. While it has changes not yet written it
// stays as it is here; otherwise it is read again only when the file on disk
// changed since (another identity, size or time).
struct CachedFile {
    Lines lines;
    bool readable = false;  // false: the file exists but can't be read
    bool changed = false;   // changes not yet written
    bool lostWrite = false; // a change refused because the file couldn't be read
    bool exists = false;
    ProfileProblem problem = ProfileProblem::None;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified = {};
};

std::map<std::string, CachedFile>& Cache()
{
    static std::map<std::string, CachedFile> cache;
    return cache;
}

// The file's key in the cache: its native path, made absolute, so that the
// same relative name in another current folder is another file.
std::string CacheKey(const std::string& native)
{
    if (!native.empty() && native[0] == '/') return native;
    char folder[4096];
    if (!::getcwd(folder, sizeof folder)) return native;
    return std::string(folder) + "/" + native;
}

bool SameStamp(const CachedFile& cached, bool exists, const struct stat& info)
{
    if (!exists) return !cached.exists;
    return cached.exists && cached.device == info.st_dev && cached.inode == info.st_ino &&
           cached.size == info.st_size && cached.modified.tv_sec == info.st_mtim.tv_sec &&
           cached.modified.tv_nsec == info.st_mtim.tv_nsec;
}

// Reads the file's lines without their line ends. A missing file reads as
// no lines; false only when an existing file can't be read (or isn't a
// regular file).
bool ReadLines(const char* file, Lines& lines)
{
    lines.clear();
    CFile in;
    errno = 0;
    if (!in.Open(file, CFile::modeRead)) return errno == ENOENT || errno == ENOTDIR;
    std::string text;
    char chunk[4096];
    long n;
    while ((n = in.Read(chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(n));
    if (n < 0) return false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.push_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return true;
}

// The file's cache entry, read from disk when it has no pending changes and
// the file changed since it was last read.
CachedFile& Fetch(const char* file)
{
    const std::string native = ResolvePath(file);
    CachedFile& cached = Cache()[CacheKey(native)];
    if (cached.changed || cached.lostWrite) return cached;
    struct stat info;
    const bool exists = ::stat(native.c_str(), &info) == 0;
    if (cached.readable && SameStamp(cached, exists, info)) return cached;
    cached.readable = ReadLines(file, cached.lines);
    cached.exists = exists;
    cached.problem = cached.readable ? ProfileProblem::None
                     : exists && !S_ISREG(info.st_mode) ? ProfileProblem::NotAFile
                                                       : ProfileProblem::Unreadable;
    if (exists) {
        cached.device = info.st_dev;
        cached.inode = info.st_ino;
        cached.size = info.st_size;
        cached.modified = info.st_mtim;
    }
    return cached;
}

// Writes the entry's lines over the file as a whole; false, with the
// changes kept for another try, when it can't.
bool WriteBack(const char* file, CachedFile& cached)
{
    if (cached.lostWrite) {
        cached.lostWrite = false;  // reported once
        return false;
    }
    if (!cached.changed) return true;
    std::string text;
    for (const std::string& line : cached.lines) text += line + "\r\n";
    if (!WriteWholeFile(file, text.data(), text.size())) {
        const std::string native = ResolvePath(file);
        struct stat info;
        const bool exists = ::stat(native.c_str(), &info) == 0;
        cached.problem = exists && !S_ISREG(info.st_mode)                 ? ProfileProblem::NotAFile
                         : exists && (!(info.st_mode & S_IWUSR) || ::access(native.c_str(), W_OK) != 0)
                             ? ProfileProblem::ReadOnly
                                                                          : ProfileProblem::WriteFailed;
        return false;
    }
    cached.problem = ProfileProblem::None;
    cached.changed = false;
    cached.readable = false;  // read again at the next use, with the new stamp
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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
    for (size_t i = header + 1; i < end; ++i) {
        if (ParseKeyLine(lines[i], storedKey, value) && SameName(storedKey, key)) {
            index = i;
            return true;
        }
    }
    return false;
}

// The value of key, unquoted; false when the file, section or key is missing.
bool LookUp(const char* section, const char* key, const char* file, std::string& value)
{
    if (!section || !key || !file) return false;
    const CachedFile& cached = Fetch(file);
    if (!cached.readable) return false;
    const Lines& lines = cached.lines;
    size_t header = 0, end = 0, index = 0;
    std::string storedKey;
    if (!FindSection(lines, section, header, end)) return false;
    if (!FindKey(lines, header, end, key, index, storedKey, value)) return false;
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
        value = value.substr(1, value.size() - 2);
    }
    return true;
}

// The number held at the ends of int: a value too large for it is its
// largest (or smallest) value, never a wrapped one.
unsigned ParseInteger(const std::string& text)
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
        result = std::min(result * base + digit, limit);
    }
    return static_cast<unsigned>(static_cast<int32_t>(negative ? -result : result));
}

}  // namespace

unsigned GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* file)
{
    std::string value;
    if (!LookUp(section, key, file, value) || value.empty()) return static_cast<unsigned>(defaultValue);
    return ParseInteger(value);
}

unsigned GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                 char* buffer, unsigned size, const char* file)
{
    if (!buffer || size == 0) return 0;
    std::string value;
    if (!LookUp(section, key, file, value)) value = defaultValue ? defaultValue : "";
    const size_t copied = value.size() < size ? value.size() : size - 1;
    std::memcpy(buffer, value.data(), copied);
    buffer[copied] = '\0';
    return static_cast<unsigned>(copied);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file)
{
    if (!file) return false;
    if (!section && !key && !value) {
        auto found = Cache().find(CacheKey(ResolvePath(file)));
        return found == Cache().end() || WriteBack(file, found->second);
    }
    if (!section) return false;
    CachedFile& cached = Fetch(file);
    if (!cached.readable) {
        // Writing over a file that can't be read would lose its other lines.
        cached.lostWrite = true;
        return false;
    }
    Lines lines = cached.lines;

    size_t header = 0, end = 0, index = 0;
    std::string storedKey, oldValue;
    const bool hasSection = FindSection(lines, section, header, end);
    const bool hasKey = hasSection && key && FindKey(lines, header, end, key, index, storedKey, oldValue);

    if (!key) {
        if (!hasSection) return true;
        lines.erase(lines.begin() + static_cast<long>(header), lines.begin() + static_cast<long>(end));
    } else if (!value) {
        if (!hasKey) return true;
        lines.erase(lines.begin() + static_cast<long>(index));
    } else if (hasKey) {
        lines[index] = storedKey + "=" + value;
    } else if (hasSection) {
        // After the section's last line that isn't empty.
        size_t at = end;
        while (at > header + 1 && Trim(lines[at - 1]).empty()) --at;
        lines.insert(lines.begin() + static_cast<long>(at), std::string(key) + "=" + value);
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(key) + "=" + value);
    }
    if (lines != cached.lines) {
        cached.lines = std::move(lines);
        cached.changed = true;
    }
    return true;
}

int CountBrokenProfileLines(const char* file)
{
    if (!file) return 0;
    const CachedFile& cached = Fetch(file);
    if (!cached.readable) return 0;
    int count = 0;
    std::string name, key, value;
    for (const std::string& line : cached.lines) {
        const std::string text = Trim(line);
        if (!text.empty() && text[0] != ';' && !ParseSectionHeader(text, name) && !ParseKeyLine(text, key, value))
            ++count;
    }
    return count;
}

ProfileProblem GetProfileProblem(const char* file)
{
    if (!file) return ProfileProblem::None;
    auto found = Cache().find(CacheKey(ResolvePath(file)));
    return found == Cache().end() ? ProfileProblem::None : found->second.problem;
}

}  // namespace platform
