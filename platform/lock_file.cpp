#include "platform/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/internal/same_file.h"

namespace platform {

namespace {

using detail::SameFile;

// How often the lock is tried again when its holder removed the file
// between this process's opening and locking it.
constexpr int kAttempts = 8;

LockFile::Result WhyNotOpened(int error, const std::string& path)
{
    struct stat there {};
    if (::lstat(path.c_str(), &there) == 0) return LockFile::InTheWay;
    if (error == ENOENT || error == ENOTDIR) return LockFile::NoFolder;
    if (error == EACCES || error == EPERM || error == EROFS) return LockFile::NoPermission;
    return LockFile::NotWritten;
}

}  // namespace

LockFile::Result LockFile::Take()
{
    if (IsHeld()) return Held;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Not blocking: a pipe at the path must not hold the start up.
        const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0) return WhyNotOpened(errno, m_path);
        // Only a regular file of no other name: truncating a hard link would
        // destroy the file it shares with its other names.
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink > 1) {
            ::close(fd);
            return InTheWay;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            return Taken;
        }
        // A file system without such locks holds the file by its name alone.
        struct stat named {};
        if (::lstat(m_path.c_str(), &named) != 0 || !SameFile(opened, named)) {
            ::close(fd);  // its holder removed it meanwhile: the lock is on the file at the path now
            continue;
        }
        const std::string number = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, number.data(), number.size(), 0) != static_cast<ssize_t>(number.size())) {
            ::unlink(m_path.c_str());
            ::close(fd);
            return NotWritten;
        }
        m_fd = fd;
        m_owner = ::getpid();
        return Held;
    }
    return Taken;
}

LockFile::Obstacle LockFile::WhatIsInTheWay() const
{
    struct stat there {};
    if (::lstat(m_path.c_str(), &there) != 0) return Unopenable;
    if (S_ISDIR(there.st_mode)) return Folder;
    if (S_ISLNK(there.st_mode)) return SymbolicLink;
    if (!S_ISREG(there.st_mode)) return Special;
    return there.st_nlink > 1 ? HardLink : Unopenable;
}

void LockFile::Release()
{
    if (!IsHeld()) return;
    // Removed while still locked, and only when the path still names it.
    struct stat held {};
    struct stat named {};
    if (m_owner == ::getpid() && ::fstat(m_fd, &held) == 0 && ::lstat(m_path.c_str(), &named) == 0 &&
        SameFile(held, named))
        ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace platform
