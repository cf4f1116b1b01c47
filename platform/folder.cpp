// Folder listings and free space, declared in file.h.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/cstring.h"
#include "platform/drives.h"
#include "platform/file.h"
#include "platform/native_names.h"

namespace platform {

namespace {

// The attribute word Windows would give the entry. Folders are never marked
// read-only: Windows ignores that bit on folders, and a folder we can't
// write into can still be opened and read.
unsigned AttributesOf(const char* name, const std::string& path, const struct stat& info)
{
    unsigned attrib = 0;
    if (S_ISDIR(info.st_mode)) {
        attrib = FILE_ATTRIBUTE_DIRECTORY;
    } else {
        attrib = FILE_ATTRIBUTE_ARCHIVE;
        // Not writable by us, or by anyone (which also holds for root).
        const bool noWriteBits = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
        if (noWriteBits || ::access(path.c_str(), W_OK) != 0) attrib |= FILE_ATTRIBUTE_READONLY;
    }
    const bool dotName = name[0] == '.' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
    if (dotName) attrib |= FILE_ATTRIBUTE_HIDDEN;
    return attrib;
}

}  // namespace

unsigned GetCurrentDirectory(unsigned size, char* buffer)
{
    char* native = ::getcwd(nullptr, 0);
    if (!native) return 0;
    const std::string folder = NativeToCp950(native);
    std::free(native);
    if (folder.size() + 1 > size) return static_cast<unsigned>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<unsigned>(folder.size());
}

CString FullPathOf(const char* path)
{
    if (path[0] == '/' || path[0] == '\\' || DriveOfPath(path) >= 0) return CString(path);
    char* native = ::getcwd(nullptr, 0);
    if (!native) return CString(path);
    std::string folder = NativeToCp950(native);
    std::free(native);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return CString(folder + path);
}

bool ListFolder(const char* folder, std::vector<FolderEntry>& entries)
{
    entries.clear();
    const std::string native = ResolvePath(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) {
        SetLastFileError(errno);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string path = native + "/" + entry->d_name;
        struct stat info;
        // A dangling link is listed as the link itself.
        if (::stat(path.c_str(), &info) != 0 && ::lstat(path.c_str(), &info) != 0) continue;
        FolderEntry item;
        item.name = CString(NativeToCp950(entry->d_name));
        item.attrib = AttributesOf(entry->d_name, path, info);
        item.size = S_ISDIR(info.st_mode) ? 0 : static_cast<int64_t>(info.st_size);
        entries.push_back(item);
    }
    ::closedir(dir);
    SetLastFileError(0);
    return true;
}

namespace {

FreeSpaceHook& FreeSpace()
{
    static FreeSpaceHook hook;
    return hook;
}

}  // namespace

FreeSpaceHook SetFreeSpaceHook(FreeSpaceHook hook)
{
    FreeSpaceHook previous = std::move(FreeSpace());
    FreeSpace() = std::move(hook);
    return previous;
}

int64_t GetFreeDiskSpace(const char* folder)
{
    SetLastFileError(0);
    if (FreeSpace()) return FreeSpace()(folder);
    struct statvfs info;
    if (::statvfs(ResolvePath(folder).c_str(), &info) != 0) {
        SetLastFileError(errno);
        return -1;
    }
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

}  // namespace platform
