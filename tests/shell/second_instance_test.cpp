// Starts the game refuses: a second copy while the first (the built program,
// started as a process) holds its claim, and a start whose claim can't be
// written. Each says why in one box and ends with exit status 1, without
// writing the settings file.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/vg95_art.h"
#include "resources/vg95_menus.h"
#include "shell/game_app.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/recording_message_box.h"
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

// A started copy of the game, ended with the test whatever its outcome.
struct FirstCopy {
    pid_t pid;
    ~FirstCopy()
    {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

bool HasLockFile(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".lock") return true;
    return false;
}

// A start of the game in this process, with the runtime folder given: its
// exit status when it is refused, -1 when it started.
int StartHere(const fs::path& runtime)
{
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    resources::InstallVg95Menus();
    resources::InstallVg95Art();
    CGameApp app;
    if (app.InitInstance()) {
        app.ExitInstance();
        return -1;
    }
    return app.ExitInstance();
}

fs::path PrivateFolder(const fs::path& path)
{
    fs::create_directory(path);
    chmod(path.c_str(), 0700);
    return path;
}

TEST(SecondInstance, IsToldThatTheGameRunsAndEndsWithStatusOne)
{
    testing_support::TempFolder folder;
    const fs::path runtime = PrivateFolder(folder.Path() / "runtime");

    // The first start holds its claim (and waits at its first box, offscreen)
    // until the test ends it.
    const FirstCopy first{StartGame(runtime.string())};
    ASSERT_GT(first.pid, 0);
    for (int waited = 0; waited < 10000 && !HasLockFile(runtime); waited += 20) usleep(20000);
    EXPECT_TRUE(HasLockFile(runtime));

    EXPECT_EQ(StartHere(runtime), 1);
    const auto& boxes = testing_support::MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "遊戲已經在執行中，不能同時執行兩個。");
    EXPECT_EQ(boxes[0].caption, "錯誤");
    EXPECT_FALSE(fs::exists(folder.Path() / "vg95.ini"));
}

TEST(SecondInstance, AClaimThatCantBeWrittenNamesItsFolderAndEndsWithStatusOne)
{
    testing_support::TempFolder folder;
    const fs::path runtime = PrivateFolder(folder.Path() / "runtime");
    int status = 0;
    {
        testing_support::FileSizeLimit full(0);  // the folder's disk is full
        status = StartHere(runtime);
    }
    EXPECT_EQ(status, 1);
    const auto& boxes = testing_support::MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "無法在資料夾 " + runtime.string() + " 中建立執行用的檔案：可能是容量不足或是磁碟機不對。\n遊戲無法啟動。");
    EXPECT_EQ(boxes[0].caption, "錯誤");
    EXPECT_FALSE(HasLockFile(runtime));
    EXPECT_FALSE(fs::exists(folder.Path() / "vg95.ini"));

    // Once the disk has room, the game starts.
    testing_support::MessageBoxes().Reset();
    EXPECT_EQ(StartHere(runtime), -1);
}

}  // namespace
