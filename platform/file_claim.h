// A file one process writes at a time: a claim beside it ("<file>.lock")
// that the claiming process holds until it releases it or ends. A claim
// left by a process that died is taken over, whatever its file holds.
#pragma once

#include <string>

namespace platform {

struct FileClaim {
    enum Result {
        Claimed,  // this process holds it now (or held it already)
        Taken,    // another running process holds it
        Failed,   // it can't be made: a folder in the way, a folder that refuses files
    };
    Result result = Claimed;
    std::string lockPath;  // the claim's file, absolute, code page 950
};

FileClaim ClaimFileForWriting(const char* path);

// Lets go of the file's claim and removes its file; nothing when this
// process doesn't hold it.
void ReleaseFileClaim(const char* path);

}  // namespace platform
