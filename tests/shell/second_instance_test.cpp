// The game program started twice in one folder: the second start finds the
// first and ends at once, without a box and without writing the settings.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t StartGame(const std::string& runtimeFolder)
{
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtimeFolder};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char program[] = VG95_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    return posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) == 0 ? pid : -1;
}

// The exit status, or -1 when the process still runs after timeoutMs.
int WaitForExit(pid_t pid, int timeoutMs)
{
    for (int waited = 0; waited <= timeoutMs; waited += 20) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        usleep(20000);
    }
    return -1;
}

bool HasLockFile(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".lock") return true;
    return false;
}

TEST(SecondInstance, EndsAtOnceWithoutWritingTheSettingsFile)
{
    testing_support::TempFolder folder;
    const fs::path runtime = folder.Path() / "runtime";
    fs::create_directory(runtime);
    chmod(runtime.c_str(), 0700);

    // The first start holds its claim (and waits at its first box, offscreen).
    const pid_t first = StartGame(runtime.string());
    ASSERT_GT(first, 0);
    for (int waited = 0; waited < 10000 && !HasLockFile(runtime); waited += 20) usleep(20000);
    EXPECT_TRUE(HasLockFile(runtime));

    const pid_t second = StartGame(runtime.string());
    ASSERT_GT(second, 0);
    const int status = WaitForExit(second, 10000);
    if (status == -1) kill(second, SIGKILL), waitpid(second, nullptr, 0);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(folder.Path() / "vg95.ini"));

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
}

}  // namespace
