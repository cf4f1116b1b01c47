// A lock takes only a regular file of its own at its path: whatever else is
// there is in the way, named for what it is, and left as it was, the file
// behind a link or a second name included. A file no process holds is taken
// over and holds the holder's number alone; letting go removes the file only
// in the process that took it, and only while the path still names it.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/lock_file.h"
#include "tests/support/block_files.h"
#include "tests/support/left_lock_files.h"
#include "tests/support/lock_obstacles.h"
#include "tests/support/temp_folder.h"

using platform::LockFile;

namespace {

std::string Own() { return std::to_string(::getpid()) + "\n"; }

std::string Held(const std::filesystem::path& path)
{
    const std::vector<char> bytes = testing_support::ReadBytes(path.string());
    return std::string(bytes.begin(), bytes.end());
}

TEST(LockFile, WhatIsNoFileOfItsOwnIsInTheWayAndLeftAsItWas)
{
    for (const auto& obstacle : testing_support::LockObstacles()) {
        SCOPED_TRACE(obstacle.name);
        testing_support::TempFolder folder;
        const std::filesystem::path path = folder.Path() / "program.lock";
        testing_support::MakeLockObstacle(obstacle, path);
        LockFile lock(path.string());
        EXPECT_EQ(lock.Take(), LockFile::InTheWay);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_EQ(lock.WhatIsInTheWay(), obstacle.kind);
        lock.Release();
        EXPECT_TRUE(testing_support::LeftAsMade(obstacle, path));
    }
}

TEST(LockFile, AFileNoProcessHoldsIsTakenOverAndHoldsTheHoldersNumberAlone)
{
    std::vector<testing_support::LeftLockFile> forms = testing_support::LeftLockFiles();
    forms.push_back({"a longer number of no running process", true, {'9', '9', '9', '9', '9', '9', '9', '9', '9', '\n'}});
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        testing_support::TempFolder folder;
        const std::filesystem::path path = folder.Path() / "program.lock";
        if (form.present) testing_support::WriteBytes(path.string(), form.bytes);
        LockFile lock(path.string());
        ASSERT_EQ(lock.Take(), LockFile::Held);
        EXPECT_EQ(Held(path), Own());
        lock.Release();
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// A forked copy of the holder (which inherits the lock) lets go of its copy
// only: the holder's file stays, and holds others off.
TEST(LockFile, AForkedCopyLettingGoLeavesTheHoldersFile)
{
    testing_support::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "program.lock";
    LockFile lock(path.string());
    ASSERT_EQ(lock.Take(), LockFile::Held);
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        lock.Release();
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(copy, nullptr, 0), copy);
    EXPECT_EQ(Held(path), Own());
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        LockFile second(path.string());
        ::_exit(second.Take() == LockFile::Taken ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The holder lets go of its own file only: a file put at the path in its
// place stays.
TEST(LockFile, LettingGoLeavesAFileThatTookItsPlace)
{
    testing_support::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "program.lock";
    LockFile lock(path.string());
    ASSERT_EQ(lock.Take(), LockFile::Held);
    std::filesystem::rename(path, folder.Path() / "moved.lock");
    std::ofstream(path) << "another\n";
    lock.Release();
    EXPECT_EQ(Held(path), "another\n");
}

TEST(LockFile, AFolderThatIsMissingOrNoFolderIsNoFolder)
{
    testing_support::TempFolder folder;
    std::ofstream(folder.Path() / "a file") << "x";
    for (const char* in : {"missing", "a file"}) {
        SCOPED_TRACE(in);
        LockFile lock((folder.Path() / in / "program.lock").string());
        EXPECT_EQ(lock.Take(), LockFile::NoFolder);
        EXPECT_FALSE(lock.IsHeld());
    }
}

}  // namespace
