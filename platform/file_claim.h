// A file one process writes at a time: a claim beside it ("<file>.lock")
// that the claiming process holds until it releases it or ends. A claim
// left by a process that died is taken over, whatever its file holds.
#pragma once

#include <string>

#include "platform/lock_file.h"

namespace platform {

struct FileClaim {
    enum Result {
        Claimed,   // this process holds it now (or held it already)
        Taken,     // another running process holds it
        InTheWay,  // something else is at the claim's path (obstacle)
        Failed,    // it can't be made: a folder that refuses files, a full disk
    };
    Result result = Claimed;
    std::string lockPath;  // the claim's file, absolute, code page 950
    LockFile::Obstacle obstacle = LockFile::Unopenable;  // with InTheWay: what is there
};

FileClaim ClaimFileForWriting(const char* path);

// Lets go of the file's claim and removes its file; nothing when this
// process doesn't hold it.
void ReleaseFileClaim(const char* path);

}  // namespace platform
