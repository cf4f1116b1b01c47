#include "platform/file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/codepage.h"
#include "platform/dbcs.h"

namespace platform {

namespace {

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

// The entry of folder whose name matches name without regard to ASCII case;
// an exact match wins.
std::string FindEntry(const std::string& folder, const std::string& name)
{
    struct stat info;
    const std::string exact = folder.empty() ? name : (folder.back() == '/' ? folder : folder + "/") + name;
    if (::lstat(exact.c_str(), &info) == 0) return name;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return name;
    std::string found = name;
    while (dirent* entry = ::readdir(dir)) {
        if (SameNameIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

const char* ModeString(unsigned flags)
{
    const bool create = flags & CFile::modeCreate;
    const bool keep = flags & CFile::modeNoTruncate;
    if (flags & CFile::modeReadWrite) return create && !keep ? "w+b" : "r+b";
    if (flags & CFile::modeWrite) return create && !keep ? "wb" : "r+b";
    return "rb";
}

}  // namespace

std::string ResolvePath(const char* path)
{
    bool absolute = false;
    const std::vector<std::string> parts = SplitPath(path, absolute);
    std::string native = absolute ? "/" : "";
    for (const std::string& part : parts) {
        std::string name;
        if (part == "." || part == "..") {
            name = part;
        } else {
            // "folder." names the folder itself, as on Windows.
            std::string utf8 = Cp950ToUtf8(part);
            while (utf8.size() > 1 && utf8.back() == '.' && utf8 != "..") utf8.pop_back();
            name = FindEntry(native, utf8);
        }
        if (!native.empty() && native.back() != '/') native += '/';
        native += name;
    }
    return native.empty() ? "." : native;
}

CFile::~CFile() { Close(); }

bool CFile::Open(const char* path, unsigned flags)
{
    Close();
    const std::string native = ResolvePath(path);
    if ((flags & modeCreate) && (flags & modeNoTruncate)) {
        // Keep an existing file; create a missing one.
        m_file = std::fopen(native.c_str(), "r+b");
        if (!m_file) m_file = std::fopen(native.c_str(), "w+b");
    } else {
        m_file = std::fopen(native.c_str(), ModeString(flags));
    }
    if (m_file) {
        struct stat info;
        if (::fstat(::fileno(m_file), &info) != 0 || S_ISDIR(info.st_mode)) Close();
    }
    return m_file != nullptr;
}

void CFile::Close()
{
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

long CFile::Read(void* buffer, size_t count)
{
    if (!m_file) return -1;
    const size_t n = std::fread(buffer, 1, count, m_file);
    if (n < count && std::ferror(m_file)) {
        std::clearerr(m_file);
        return -1;
    }
    return static_cast<long>(n);
}

bool CFile::Write(const void* buffer, size_t count)
{
    if (!m_file) return false;
    return std::fwrite(buffer, 1, count, m_file) == count;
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
    struct stat info;
    if (std::fflush(m_file) != 0 || ::fstat(::fileno(m_file), &info) != 0) return -1;
    return static_cast<int64_t>(info.st_size);
}

bool CFile::Flush() { return m_file && std::fflush(m_file) == 0; }

bool FileExists(const char* path)
{
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool RemoveFile(const char* path) { return ::unlink(ResolvePath(path).c_str()) == 0; }

bool CreateFolder(const char* path) { return ::mkdir(ResolvePath(path).c_str(), 0777) == 0; }

}  // namespace platform
