// A sweep of what interrupted writes left may come between a writer's making
// of its temporary file and its lock on it, and remove the file: the writer
// makes it again and its write succeeds. The sweep is run at that moment by
// this program's own flock, which runs it once before the next lock taken.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
// SYS_flock's header is <sys/syscall.h>, not glibc's alias of it.
// IWYU pragma: no_include <syscall.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/file.h"
#include "tests/support/temp_folder.h"

namespace {

std::function<void(int)>& BeforeNextLock()
{
    static std::function<void(int)> action;
    return action;
}

}  // namespace

extern "C" int flock(int fd, int operation) noexcept
{
    if (BeforeNextLock()) {
        const std::function<void(int)> action = std::move(BeforeNextLock());
        BeforeNextLock() = nullptr;
        action(fd);
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

namespace {

using platform::CFile;

TEST(HeldTemporary, RemovedByASweepBeforeItIsHeldItIsMadeAgainAndTheWriteSucceeds)
{
    const struct {
        const char* writer;
        std::function<bool()> write;
    } writers[] = {
        {"a whole-file write", [] { return platform::WriteWholeFile("Data.bin", "new bytes", 9); }},
        {"a held file",
         [] {
             CFile file;
             return file.Open("Data.bin.new", CFile::modeCreateNew | CFile::modeHeld | CFile::modeWrite) &&
                    file.Write("new bytes", 9) && file.Close() && std::rename("Data.bin.new", "Data.bin") == 0;
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.writer);
        testing_support::TempFolder folder;
        folder.WriteFile("Data.bin", "old bytes");
        bool swept = false;
        BeforeNextLock() = [&swept](int fd) {
            struct stat locking {};
            struct stat temporary {};
            swept = ::fstat(fd, &locking) == 0 && ::lstat("Data.bin.new", &temporary) == 0 &&
                    locking.st_ino == temporary.st_ino;
            platform::RemoveInterruptedWrite("Data.bin");
            swept = swept && !std::filesystem::exists("Data.bin.new");
        };
        EXPECT_TRUE(writer.write());
        EXPECT_TRUE(swept);
        EXPECT_EQ(folder.ReadFile("Data.bin"), "new bytes");
        EXPECT_FALSE(std::filesystem::exists("Data.bin.new"));
    }
}

}  // namespace
