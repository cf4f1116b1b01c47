#include "platform/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/dbcs.h"
#include "platform/drives.h"
#include "platform/internal/same_file.h"
#include "platform/native_names.h"

namespace platform {

namespace {

using detail::SameFile;

// Splits a code page 950 path at '\\' and '/', stepping over double-byte
// characters so that a trail byte 0x5C never splits a name.
std::vector<std::string> SplitPath(const char* path, bool& absolute)
{
    std::vector<std::string> parts;
    const int length = static_cast<int>(std::strlen(path));
    absolute = length > 0 && (path[0] == '/' || path[0] == '\\');
    std::string current;
    for (int i = 0; i < length;) {
        const int n = DbcsCharLength(path, i, length);
        if (n == 1 && (path[i] == '\\' || path[i] == '/')) {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current.append(path + i, static_cast<size_t>(n));
        }
        i += n;
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The entry of folder whose name matches name without regard to ASCII case;
// an exact match wins. False when there is none.
bool FindEntry(const std::string& folder, const std::string& name, std::string& found)
{
    struct stat info;
    if (::lstat(JoinPath(folder, name).c_str(), &info) == 0) {
        found = name;
        return true;
    }
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool matched = false;
    while (dirent* entry = ::readdir(dir)) {
        if (SameNameIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            matched = true;
            break;
        }
    }
    ::closedir(dir);
    return matched;
}

// The entry of folder that a path component names. "folder." names the
// folder itself, as on Windows; when no entry has the name without its
// trailing dots, an entry whose own name ends in dots is taken (a current
// folder "x." followed by ".\name" gives "x.."). A missing entry keeps the
// spelling it was given, without the trailing dots.
std::string ResolveComponent(const std::string& folder, const std::string& utf8)
{
    size_t length = utf8.size();
    while (length > 1 && utf8[length - 1] == '.') --length;
    std::string found;
    for (size_t n = length; n <= utf8.size(); ++n) {
        if (FindEntry(folder, utf8.substr(0, n), found)) return found;
    }
    return utf8.substr(0, length);
}

// The open(2) flags of a file's open flags. The file is opened without
// blocking, so that a FIFO or a device named like a game file can't hold the
// program; what isn't a regular file is then refused.
int OpenFlagsOf(unsigned flags)
{
    int result = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (flags & CFile::modeReadWrite)
        result |= O_RDWR;
    else if (flags & CFile::modeWrite)
        result |= O_WRONLY;
    else
        result |= O_RDONLY;
    if (flags & CFile::modeCreate) result |= O_CREAT;
    // A new file is made where the name is, never through a link at it.
    if (flags & CFile::modeCreateNew) result |= O_CREAT | O_EXCL;
    return result;
}

const char* StreamMode(unsigned flags)
{
    if (flags & CFile::modeReadWrite) return "r+b";
    if (flags & CFile::modeWrite) return "wb";
    return "rb";
}

// Keeps errno as the reason of a failure; a non-regular file gives EISDIR
// (a folder) or ENODEV (a pipe, a device...).
bool Failed(int error = errno)
{
    SetLastFileError(error);
    return false;
}

bool Succeeded()
{
    SetLastFileError(0);
    return true;
}

int NotRegularError(const struct stat& info) { return S_ISDIR(info.st_mode) ? EISDIR : ENODEV; }

FileWriteHook& WriteHook()
{
    static FileWriteHook hook;
    return hook;
}

void AfterWrite()
{
    if (WriteHook()) WriteHook()();
}

// A writer holds its temporary file by an exclusive lock on it from its
// making until it is renamed or removed; the lock ends with the writer, so a
// temporary nobody holds is what an interrupted write left.
//
// Makes native as a new file (never through a link) and holds it; -1 when
// something is already under the name, a live writer's temporary among them.
// A sweep may have opened the new file in the moment before the lock was
// taken: the lock waits for it, and when the sweep removed the file it is
// made again. On a file system without locks the file is used unheld.
int CreateHeldFile(const std::string& native, int openFlags)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(native.c_str(), openFlags | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return -1;
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat mine;
        struct stat named;
        if (::fstat(fd, &mine) == 0 && ::lstat(native.c_str(), &named) == 0 && SameFile(mine, named)) return fd;
        ::close(fd);
    }
    return -1;
}

// Removes what is under the name unless it is a file that a live writer
// holds. Only a regular file can be a writer's; anything else (a link among
// them) goes as it is.
void RemoveUnheld(const std::string& native)
{
    struct stat named;
    if (::lstat(native.c_str(), &named) != 0) return;
    if (!S_ISREG(named.st_mode)) {
        ::unlink(native.c_str());
        return;
    }
    const int fd = ::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) ::unlink(native.c_str());
        return;
    }
    // Held by this sweep, the file is removed only while the name is still
    // its own: a writer that made a new one meanwhile keeps it.
    struct stat opened;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!held && ::fstat(fd, &opened) == 0 && ::lstat(native.c_str(), &named) == 0 && SameFile(opened, named))
        ::unlink(native.c_str());
    ::close(fd);
}

}  // namespace

std::string ResolvePath(const char* path)
{
    std::string root;
    const bool drive = GetDriveRoot(DriveOfPath(path), root);
    bool absolute = false;
    const std::vector<std::string> parts = SplitPath(drive ? path + 2 : path, absolute);
    std::string native = drive ? root : absolute ? "/" : "";
    for (const std::string& part : parts) {
        std::string name;
        if (part == "." || part == "..") {
            name = part;
        } else {
            name = ResolveComponent(native, Cp950ToNative(part));
        }
        if (!native.empty() && native.back() != '/') native += '/';
        native += name;
    }
    return native.empty() ? "." : native;
}

CString FolderOf(const char* path)
{
    const int length = static_cast<int>(std::strlen(path));
    int end = 0;
    for (int i = 0; i < length;) {
        const int n = DbcsCharLength(path, i, length);
        if (n == 1 && (path[i] == '\\' || path[i] == '/')) end = i + 1;
        i += n;
    }
    return end > 0 ? CString(path, end) : CString(".");
}

CFile::~CFile() { Close(); }

bool CFile::Open(const char* path, unsigned flags)
{
    Close();
    if (!path) return Failed(ENOENT);
    const std::string native = ResolvePath(path);
    const bool held = (flags & modeHeld) && (flags & modeCreateNew);
    const int fd = held ? CreateHeldFile(native, OpenFlagsOf(flags) & ~(O_CREAT | O_EXCL))
                        : ::open(native.c_str(), OpenFlagsOf(flags), 0666);
    if (fd < 0) return Failed();
    struct stat info;
    const bool truncate = (flags & (modeCreate | modeCreateNew)) && !(flags & modeNoTruncate);
    const int status = ::fcntl(fd, F_GETFL);
    const bool stated = ::fstat(fd, &info) == 0;
    if (!stated || !S_ISREG(info.st_mode) || status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0
        || (truncate && ::ftruncate(fd, 0) != 0)) {
        const int error = stated && !S_ISREG(info.st_mode) ? NotRegularError(info) : errno;
        ::close(fd);
        return Failed(error);
    }
    m_file = ::fdopen(fd, StreamMode(flags));
    if (!m_file) {
        const int error = errno;
        ::close(fd);
        return Failed(error);
    }
    return Succeeded();
}

bool CFile::OpenMemory(const void* bytes, size_t size)
{
    Close();
    // The stream only reads, so the bytes are never written through it.
    m_file = ::fmemopen(const_cast<void*>(bytes), size, "rb");
    if (!m_file) return false;
    m_memory = static_cast<const char*>(bytes);
    m_memoryLength = static_cast<int64_t>(size);
    return true;
}

bool CFile::Close()
{
    m_memory = nullptr;
    m_memoryLength = -1;
    if (!m_file) return true;
    const bool ok = !std::ferror(m_file);
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    // A stream error was kept by the call that met it.
    if (!closed) return Failed();
    return ok ? Succeeded() : false;
}

long CFile::Read(void* buffer, size_t count)
{
    if (!m_file) {
        Failed(EBADF);
        return -1;
    }
    errno = 0;
    const size_t n = std::fread(buffer, 1, count, m_file);
    if (n < count && std::ferror(m_file)) {
        Failed(errno ? errno : EIO);
        std::clearerr(m_file);
        return -1;
    }
    Succeeded();
    return static_cast<long>(n);
}

const char* CFile::ReadBlock(size_t count, std::vector<char>& storage)
{
    if (m_memory) {
        const int64_t at = GetPosition();
        if (at < 0 || static_cast<uint64_t>(m_memoryLength - at) < count) return nullptr;
        return Seek(at + static_cast<int64_t>(count), begin) < 0 ? nullptr : m_memory + at;
    }
    storage.resize(count);
    return Read(storage.data(), count) == static_cast<long>(count) ? storage.data() : nullptr;
}

bool CFile::Write(const void* buffer, size_t count)
{
    if (!m_file) return Failed(EBADF);
    errno = 0;
    const bool written = std::fwrite(buffer, 1, count, m_file) == count;
    if (!written) return Failed(errno ? errno : EIO);
    AfterWrite();
    return Succeeded();
}

int64_t CFile::Seek(int64_t offset, SeekPosition from)
{
    if (!m_file) return -1;
    const int whence = from == begin ? SEEK_SET : (from == current ? SEEK_CUR : SEEK_END);
    if (::fseeko(m_file, static_cast<off_t>(offset), whence) != 0) return -1;
    return GetPosition();
}

int64_t CFile::GetPosition() const
{
    if (!m_file) return -1;
    return static_cast<int64_t>(::ftello(m_file));
}

int64_t CFile::GetLength() const
{
    if (!m_file) return -1;
    if (m_memoryLength >= 0) return m_memoryLength;
    struct stat info;
    if (std::fflush(m_file) != 0 || ::fstat(::fileno(m_file), &info) != 0) return -1;
    return static_cast<int64_t>(info.st_size);
}

bool CFile::Flush()
{
    if (!m_file) return Failed(EBADF);
    return std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0 ? Succeeded() : Failed();
}

namespace {

bool WriteAll(int fd, const void* bytes, size_t size)
{
    const auto* next = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t n = ::write(fd, next, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        next += n;
        size -= static_cast<size_t>(n);
        AfterWrite();
    }
    return true;
}

bool ReadAllAt(int fd, char* bytes, size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, bytes, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteAllAt(int fd, const char* bytes, size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        at += n;
        size -= static_cast<size_t>(n);
        AfterWrite();
    }
    return true;
}

// Copies the bytes of the file in, of the given length, into the empty file
// out at the same places, a piece at a time. Only the parts that hold data
// are read (as far as the file system tells them apart); the holes between
// them, and the end, stay holes.
bool CopyContents(int in, int out, off_t length)
{
    constexpr size_t kPiece = 1 << 20;
    std::vector<char> piece(kPiece);
    off_t at = 0;
    while (at < length) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // nothing but a hole up to the end
        if (data < 0) data = at;                // no holes known here
        off_t hole = ::lseek(in, data, SEEK_HOLE);
        if (hole < 0 || hole > length) hole = length;
        for (off_t next = data; next < hole;) {
            const size_t count = static_cast<size_t>(std::min<off_t>(hole - next, kPiece));
            if (!ReadAllAt(in, piece.data(), count, next) || !WriteAllAt(out, piece.data(), count, next)) return false;
            next += static_cast<off_t>(count);
        }
        at = hole;
    }
    return ::ftruncate(out, length) == 0;
}

// Writes the file at native through a held "<native>.new", which fill writes
// (given its descriptor), then flushes it to the disk and renames it over
// the file while still holding it, keeping an existing file's permissions.
template <class Fill>
bool ReplaceWholeFile(const std::string& native, Fill&& fill)
{
    struct stat info;
    const bool exists = ::stat(native.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) return Failed(NotRegularError(info));
    if (exists && !(info.st_mode & S_IWUSR)) return Failed(EACCES);
    const std::string temporary = native + ".new";
    RemoveUnheld(temporary);
    const int fd = CreateHeldFile(temporary, O_WRONLY);
    if (fd < 0) return Failed();
    errno = 0;
    bool ok = (!exists || ::fchmod(fd, info.st_mode & 07777) == 0) && fill(fd) && ::fsync(fd) == 0;
    ok = ok && ::rename(temporary.c_str(), native.c_str()) == 0;
    int error = ok ? 0 : errno ? errno : EIO;
    if (!ok) ::unlink(temporary.c_str());
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    return ok ? Succeeded() : Failed(error);
}

}  // namespace

bool WriteWholeFile(const char* path, const void* bytes, size_t size)
{
    return ReplaceWholeFile(ResolvePath(path), [bytes, size](int fd) { return WriteAll(fd, bytes, size); });
}

bool CopyWholeFile(const char* from, const char* to)
{
    const int in = ::open(ResolvePath(from).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) return Failed();
    struct stat info;
    bool ok = ::fstat(in, &info) == 0 || Failed();
    ok = ok && (S_ISREG(info.st_mode) || Failed(NotRegularError(info)));
    ok = ok && ReplaceWholeFile(ResolvePath(to), [in, &info](int fd) { return CopyContents(in, fd, info.st_size); });
    ::close(in);
    return ok;
}

void RemoveInterruptedWrite(const char* path) { RemoveUnheld(ResolvePath(path) + ".new"); }

FileWriteHook SetFileWriteHook(FileWriteHook hook)
{
    FileWriteHook previous = std::move(WriteHook());
    WriteHook() = std::move(hook);
    return previous;
}

bool FileExists(const char* path)
{
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsRegularFile(const char* path)
{
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const char* path)
{
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool GetFileStamp(const char* path, FileStamp& out)
{
    struct stat info;
    if (::stat(ResolvePath(path).c_str(), &info) != 0) return Failed();
    if (S_ISDIR(info.st_mode)) return Failed(EISDIR);
    Succeeded();
    out.size = static_cast<int64_t>(info.st_size);
    out.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

bool RemoveFile(const char* path) { return ::unlink(ResolvePath(path).c_str()) == 0 ? Succeeded() : Failed(); }

bool RenameFile(const char* from, const char* to)
{
    return ::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0 ? Succeeded() : Failed();
}

bool CreateFolder(const char* path) { return ::mkdir(ResolvePath(path).c_str(), 0777) == 0 ? Succeeded() : Failed(); }

}  // namespace platform
