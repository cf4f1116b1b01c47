// Starts the game refuses: a second copy while the first (the built program,
// started as a process) holds its claim, a start whose claim can't be
// written, one that finds something not its own where its claim goes, and
// one that finds no runtime folder of the user's own. Each says why
// in one box and ends with exit status 1, without writing the settings file;
// the second copy then asks the first to come forward. A claim's file that
// no running copy holds is taken over whatever it holds, and a run that
// ends leaves nothing in the runtime folder.
#include <gtest/gtest.h>

#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "resources/vg95_art.h"
#include "resources/vg95_menus.h"
#include "platform/testing/instance_probe.h"
#include "shell/game_app.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/left_lock_files.h"
#include "tests/support/lock_obstacles.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/block_files.h"
#include "tests/support/scoped_variable.h"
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

// Waits for the file to appear in the folder (made there or moved there);
// false when it doesn't within the time limit.
bool WaitForFile(const fs::path& path)
{
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0) return false;
    inotify_add_watch(watch, path.parent_path().c_str(), IN_CREATE | IN_MOVED_TO);
    bool found = fs::exists(path);
    pollfd ready{watch, POLLIN, 0};
    while (!found && poll(&ready, 1, 10000) > 0) {
        alignas(inotify_event) char events[4096];
        while (read(watch, events, sizeof events) > 0) {}
        found = fs::exists(path);
    }
    close(watch);
    return found;
}

// A listening socket put in place of the channel at path, as the running copy
// would listen: what a refused start sends arrives here.
struct ChannelStandIn {
    int socket = -1;
    explicit ChannelStandIn(const std::string& path)
    {
        unlink(path.c_str());
        socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket, 4) != 0) {
            close(socket);
            socket = -1;
        }
    }
    ~ChannelStandIn()
    {
        if (socket >= 0) close(socket);
    }
    // Whether a connection is waiting to be taken.
    bool HasConnection() const
    {
        pollfd ready{socket, POLLIN, 0};
        return poll(&ready, 1, 0) > 0;
    }
    // Everything the waiting connection sent before it closed ("" when none).
    std::string Received() const
    {
        const int connection = accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) return std::string();
        std::string bytes;
        char buffer[256];
        ssize_t got;
        while ((got = read(connection, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(got));
        close(connection);
        return bytes;
    }
};

// The message boxes go to the recorder; each notes whether a request had
// reached the channel when it opened.
struct BoxesBeforeRequest : platform::MessageBoxBackend {
    const ChannelStandIn& channel;
    std::vector<bool> requestBefore;
    platform::MessageBoxBackend* previous;
    explicit BoxesBeforeRequest(const ChannelStandIn& channel)
        : channel(channel), previous(platform::SetMessageBoxBackend(this))
    {
    }
    ~BoxesBeforeRequest() override { platform::SetMessageBoxBackend(previous); }
    int Show(const char* text, const char* caption, unsigned type) override
    {
        requestBefore.push_back(channel.HasConnection());
        return testing_support::MessageBoxes().Show(text, caption, type);
    }
};

// The claim's files in the runtime folder (its lock and its socket), by name.
std::vector<std::string> ClaimFilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("vg95-", 0) == 0) names.push_back(entry.path().filename().string());
    return names;
}

bool HasLockFile(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".lock") return true;
    return false;
}

// A start of the game in this process, with the runtime folder given: its
// exit status when it is refused, -1 when it started (then `running` runs
// before it ends).
int StartHere(const fs::path& runtime, const std::function<void()>& running = [] {})
{
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    resources::InstallVg95Menus();
    resources::InstallVg95Art();
    CGameApp app;
    if (app.InitInstance()) {
        running();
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

TEST(SecondInstance, IsToldThatTheGameRunsEndsWithStatusOneAndAsksTheFirstForward)
{
    testing_support::TempFolder folder;
    const fs::path runtime = PrivateFolder(folder.Path() / "runtime");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::string channelPath = platform_testing::InstanceChannelPath("VG95");

    // The first start holds its claim and listens beside it (and waits at its
    // first box, offscreen) until the test ends it. It runs in the test's
    // folder, which holds a data folder, empty.
    fs::create_directory(folder.Path() / "res");
    // It takes over an empty lock file, as a crash leaves one.
    testing_support::WriteBytes(platform_testing::InstanceLockPath("VG95"), {});
    const FirstCopy first{StartGame(runtime.string())};
    ASSERT_GT(first.pid, 0);
    ASSERT_TRUE(WaitForFile(channelPath));
    EXPECT_TRUE(HasLockFile(runtime));
    const ChannelStandIn channel(channelPath);
    ASSERT_GE(channel.socket, 0);

    int status = 0;
    std::vector<bool> requestBeforeBox;
    {
        BoxesBeforeRequest boxes(channel);
        status = StartHere(runtime);
        requestBeforeBox = boxes.requestBefore;
    }
    EXPECT_EQ(status, 1);
    const auto& boxes = testing_support::MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "遊戲已經在執行中，不能同時執行兩個。");
    EXPECT_EQ(boxes[0].caption, "錯誤");
    EXPECT_FALSE(fs::exists(folder.Path() / "vg95.ini"));
    // The request goes once the player has closed the box.
    EXPECT_EQ(requestBeforeBox, std::vector<bool>{false});
    EXPECT_EQ(channel.Received(), "vg95 forward\n");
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

    // Once the disk has room, the game starts, and listens beside its claim.
    testing_support::MessageBoxes().Reset();
    EXPECT_EQ(StartHere(runtime, [] { EXPECT_TRUE(fs::exists(platform_testing::InstanceChannelPath("VG95"))); }),
              -1);
}

TEST(SecondInstance, ALockFileNoCopyHoldsIsTakenOverAndARunLeavesNothingBehind)
{
    std::vector<testing_support::LeftLockFile> forms = testing_support::LeftLockFiles();
    forms.push_back({"a number of no running copy", true, {'9', '9', '9', '9', '9', '9', '9', '\n'}});
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        testing_support::MessageBoxes().Reset();
        testing_support::TempFolder folder;
        const fs::path runtime = PrivateFolder(folder.Path() / "runtime");
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        if (form.present) testing_support::WriteBytes(platform_testing::InstanceLockPath("VG95"), form.bytes);
        EXPECT_EQ(StartHere(runtime), -1);  // a refused start ends with its status
        EXPECT_EQ(ClaimFilesIn(runtime), std::vector<std::string>{});
    }
}

TEST(SecondInstance, WhatIsNoFileOfTheClaimsOwnIsNamedInTheBoxLeftAsItWasAndEndsWithStatusOne)
{
    for (const auto& obstacle : testing_support::LockObstacles()) {
        SCOPED_TRACE(obstacle.name);
        testing_support::MessageBoxes().Reset();
        testing_support::TempFolder folder;
        const fs::path runtime = PrivateFolder(folder.Path() / "runtime");
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        const fs::path lock = platform_testing::InstanceLockPath("VG95");
        testing_support::MakeLockObstacle(obstacle, lock);
        EXPECT_EQ(StartHere(runtime), 1);
        const auto& boxes = testing_support::MessageBoxes().boxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "無法開啟執行用的檔案 " + lock.string() +
                                     "：那裡是一個資料夾或無法使用的檔案，請把它移走。\n遊戲無法啟動。");
        EXPECT_EQ(boxes[0].caption, "錯誤");
        EXPECT_TRUE(testing_support::LeftAsMade(obstacle, lock));
        EXPECT_FALSE(fs::exists(folder.Path() / "vg95.ini"));
    }
}

// With no usable runtime folder given, the claim goes to runtime-<user> in
// the temporary folder, made for the user alone; what is there under that
// name and is no private folder of the user's, or a temporary folder that
// isn't there, stops the start with a box that says why.
TEST(SecondInstance, WithoutARuntimeFolderTheClaimGoesToAFolderOfTheUsersOwnOrTheBoxSaysWhyNone)
{
    testing_support::TempFolder folder;
    const fs::path temporary = PrivateFolder(folder.Path() / "tmp");
    const testing_support::ScopedVariable tmpdir("TMPDIR", temporary.c_str());
    const fs::path own = temporary / (std::string("runtime-") + getpwuid(geteuid())->pw_name);
    const fs::path unusable = folder.Path() / "no runtime folder";

    const fs::path missing = folder.Path() / "no temporary folder";
    const struct {
        const char* form;
        std::function<void()> make;
        std::string text;
    } refused[] = {
        {"a file", [&] { testing_support::WriteBytes(own, {'x'}); },
         "無法使用執行用的資料夾 " + own.string() + "：那裡是一個檔案或連結，不是資料夾。\n遊戲無法啟動。"},
        {"a folder others may write in",
         [&] {
             fs::create_directory(own);
             chmod(own.c_str(), 0777);
         },
         "無法使用執行用的資料夾 " + own.string() + "：它屬於另一個使用者，或是別人也能寫入。\n遊戲無法啟動。"},
        {"no temporary folder to make it in", [&] { setenv("TMPDIR", missing.c_str(), 1); },
         "無法在資料夾 " + missing.string() + " 中建立執行用的檔案：資料夾不存在。\n遊戲無法啟動。"},
    };
    for (const auto& form : refused) {
        SCOPED_TRACE(form.form);
        testing_support::MessageBoxes().Reset();
        setenv("TMPDIR", temporary.c_str(), 1);
        fs::remove_all(own);
        form.make();
        EXPECT_EQ(StartHere(unusable), 1);
        const auto& boxes = testing_support::MessageBoxes().boxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, form.text);
        EXPECT_FALSE(fs::exists(folder.Path() / "vg95.ini"));
    }
    setenv("TMPDIR", temporary.c_str(), 1);

    fs::remove_all(own);
    EXPECT_EQ(StartHere(unusable, [&] { EXPECT_TRUE(HasLockFile(own)); }), -1);
    struct stat made {};
    ASSERT_EQ(lstat(own.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, 0700u);
    EXPECT_EQ(ClaimFilesIn(own), std::vector<std::string>{});
}

}  // namespace
