// A file one process writes at a time: a claim beside it ("<file>.lock")
// that the claiming process holds until it ends. A claim left by a process
// that died is taken over.
#pragma once

namespace platform {

// True when this process now holds the file's claim (or held it already);
// false when another running process holds it or it can't be made.
bool ClaimFileForWriting(const char* path);

}  // namespace platform
