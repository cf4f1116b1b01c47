// A lock file that a process holds by a kernel lock for as long as it keeps
// the file open: a process that ends, however it ends, lets go of it, so a
// file left behind holds nobody off, whatever it contains (empty, damaged,
// another process's number). The holder writes its process number into it
// for the reader and removes it when it lets go.
#pragma once

#include <string>
#include <utility>

namespace platform {

class LockFile {
public:
    enum Result {
        Held,          // this process holds it now
        Taken,         // another running process holds it
        InTheWay,      // something else is at its path (WhatIsInTheWay)
        NoFolder,      // its folder is missing or is no folder
        NoPermission,  // its folder refuses new files
        NotWritten,    // it could not be written (a full disk, among others)
    };

    // What is at the path when it is in the way. A link is never followed,
    // and a file of more than one name is never written.
    enum Obstacle {
        Folder,
        SymbolicLink,
        HardLink,    // a regular file that has other names too
        Special,     // a pipe, a device or a socket
        Unopenable,  // a regular file it may not open (or nothing there now)
    };

    explicit LockFile(std::string path) : m_path(std::move(path)) {}
    ~LockFile() { Release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock unless it is held (by this object too: then Held).
    Result Take();
    // Removes the file and lets go of the lock; nothing when it isn't held.
    // A child process that inherited the lock only closes its copy.
    void Release();
    // What is at the path now; meant after Take gave InTheWay.
    Obstacle WhatIsInTheWay() const;

    bool IsHeld() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }  // native (UTF-8)

private:
    std::string m_path;
    int m_fd = -1;
    int m_owner = 0;  // the process that took it
};

}  // namespace platform
