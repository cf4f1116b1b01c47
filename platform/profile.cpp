#include "platform/profile.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/file.h"
#include "platform/profile_lines.h"

namespace platform {

namespace {

using Lines = ProfileLines;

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
    lines = SplitProfileLines(text.data(), text.size());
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
    const std::string text = JoinProfileLines(cached.lines);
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

// The value of key, unquoted; false when the file, section or key is missing.
bool LookUp(const char* section, const char* key, const char* file, std::string& value)
{
    if (!section || !key || !file) return false;
    const CachedFile& cached = Fetch(file);
    return cached.readable && LookUpProfileValue(cached.lines, section, key, value);
}

}  // namespace

unsigned GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* file)
{
    std::string value;
    if (!LookUp(section, key, file, value) || value.empty()) return static_cast<unsigned>(defaultValue);
    return ParseProfileInteger(value);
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

    EditProfileLines(lines, section, key, value);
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
    return cached.readable ? CountBrokenProfileLines(cached.lines) : 0;
}

ProfileProblem GetProfileProblem(const char* file)
{
    if (!file) return ProfileProblem::None;
    auto found = Cache().find(CacheKey(ResolvePath(file)));
    return found == Cache().end() ? ProfileProblem::None : found->second.problem;
}

}  // namespace platform
