// What a lock file may hold when no running copy holds it: nothing there, an
// empty file (a crash between making and writing it), or bytes of no meaning,
// the same every run.
#pragma once

#include <random>
#include <vector>

namespace testing_support {

struct LeftLockFile {
    const char* form;
    bool present;
    std::vector<char> bytes;
};

inline std::vector<LeftLockFile> LeftLockFiles()
{
    std::vector<char> randomBytes(64);
    std::mt19937 draw(7);
    for (char& byte : randomBytes) byte = static_cast<char>(draw());
    return {{"none", false, {}}, {"empty", true, {}}, {"random bytes", true, randomBytes}};
}

}  // namespace testing_support
