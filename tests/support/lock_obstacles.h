// What may stand at a lock file's path that is no file of the lock's own,
// made the same way every run: a folder, a symbolic link to a file, one to
// nothing, a pipe, and a second name of a file (a hard link). The file a
// link names lies beside the path ("<path>.target") and holds "kept\n"; a
// lock must leave all of it as it was made.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lock_file.h"

namespace testing_support {

struct LockObstacle {
    enum Form { Folder, LinkToFile, LinkToNothing, Pipe, HardLink };
    const char* name;
    Form form;
    platform::LockFile::Obstacle kind;  // what the lock finds there
};

inline std::vector<LockObstacle> LockObstacles()
{
    using platform::LockFile;
    return {{"a folder", LockObstacle::Folder, LockFile::Folder},
            {"a link to a file", LockObstacle::LinkToFile, LockFile::SymbolicLink},
            {"a link to nothing", LockObstacle::LinkToNothing, LockFile::SymbolicLink},
            {"a pipe", LockObstacle::Pipe, LockFile::Special},
            {"a hard link", LockObstacle::HardLink, LockFile::HardLink}};
}

inline std::filesystem::path LockObstacleTarget(const std::filesystem::path& at) { return at.string() + ".target"; }

inline void MakeLockObstacle(const LockObstacle& obstacle, const std::filesystem::path& at)
{
    namespace fs = std::filesystem;
    const fs::path target = LockObstacleTarget(at);
    if (obstacle.form == LockObstacle::LinkToFile || obstacle.form == LockObstacle::HardLink)
        std::ofstream(target, std::ios::binary) << "kept\n";
    switch (obstacle.form) {
    case LockObstacle::Folder:
        fs::create_directory(at);
        break;
    case LockObstacle::LinkToFile:
    case LockObstacle::LinkToNothing:
        fs::create_symlink(target, at);
        break;
    case LockObstacle::Pipe:
        ::mkfifo(at.c_str(), 0600);
        break;
    case LockObstacle::HardLink:
        fs::create_hard_link(target, at);
        break;
    }
}

// Whether what MakeLockObstacle made is still there as it was made: the same
// kind of thing at the path, the linked file's bytes and names as they were,
// and nothing made through the link to nothing.
inline testing::AssertionResult LeftAsMade(const LockObstacle& obstacle, const std::filesystem::path& at)
{
    namespace fs = std::filesystem;
    const fs::path target = LockObstacleTarget(at);
    if (obstacle.form == LockObstacle::LinkToNothing && fs::exists(fs::symlink_status(target)))
        return testing::AssertionFailure() << target << " was made through the link";
    if (obstacle.form == LockObstacle::LinkToFile || obstacle.form == LockObstacle::HardLink) {
        std::ifstream in(target, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes != "kept\n") return testing::AssertionFailure() << target << " holds \"" << bytes << "\"";
    }
    struct stat there {};
    if (::lstat(at.c_str(), &there) != 0) return testing::AssertionFailure() << "nothing is left at " << at;
    const bool sameKind = obstacle.form == LockObstacle::Folder     ? S_ISDIR(there.st_mode)
                          : obstacle.form == LockObstacle::Pipe     ? S_ISFIFO(there.st_mode)
                          : obstacle.form == LockObstacle::HardLink ? S_ISREG(there.st_mode) && there.st_nlink == 2
                                                                    : S_ISLNK(there.st_mode);
    if (!sameKind) return testing::AssertionFailure() << at << " is no longer " << obstacle.name;
    return testing::AssertionSuccess();
}

}  // namespace testing_support
