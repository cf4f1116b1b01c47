/*
 * Picks the folder for files that last only as long as the program runs. FindRuntimeFolder takes
 * the one the environment names if IsPrivateFolder accepts it, else makes or reuses one in the
 * temporary folder and puts that through the same test. A failure comes back as a result code with
 * the path it concerns.
 */
#include "platform/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

bool IsPrivateFolder(const struct stat& info)
{
    // Mode 0755 passes, 0775 doesn't: its group may write.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The user's login name, or the number of a user without one.
std::string UserName()
{
    passwd entry {};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    return std::to_string(::geteuid());
}

std::string TemporaryFolder()
{
    const char* named = std::getenv("TMPDIR");
    std::string folder = named && *named ? named : "/tmp";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

RuntimeFolder FindRuntimeFolder()
{
    struct stat info {};
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    // lstat looks at a link itself, so a link fails S_ISDIR even when it leads to a folder.
    if (given && *given && ::lstat(given, &info) == 0 && IsPrivateFolder(info)) return {RuntimeFolder::Usable, given};
    const std::string temporary = TemporaryFolder();
    const std::string own = temporary + "/runtime-" + UserName();
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {RuntimeFolder::NoFolder, temporary};
        if (error == EACCES || error == EPERM || error == EROFS) return {RuntimeFolder::NoPermission, temporary};
        return {RuntimeFolder::NotWritten, temporary};
    }
    // Made now or earlier, by this user or by another.
    if (::lstat(own.c_str(), &info) != 0) return {RuntimeFolder::NotWritten, temporary};
    // Tested before IsPrivateFolder, which refuses a file or link as well, so that NotPrivate is
    // left for real folders.
    if (!S_ISDIR(info.st_mode)) return {RuntimeFolder::NotAFolder, own};
    if (!IsPrivateFolder(info)) return {RuntimeFolder::NotPrivate, own};
    return {RuntimeFolder::Usable, own};
}

}  // namespace platform
