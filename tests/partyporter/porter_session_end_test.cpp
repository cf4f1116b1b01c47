// The transfer tool itself, started as a player starts it, sent SIGTERM or
// SIGHUP once it holds its stock: it ends as closing it does, with status 0
// and its claim on the stock released; also when its start shows a box (a
// damaged stock) that the end closes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "tests/support/started_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(PorterSessionEnd, EachSignalEndsTheToolAndReleasesTheStock)
{
    const struct {
        bool damaged;
        int signal;
    } cases[] = {{false, SIGTERM}, {false, SIGHUP}, {true, SIGTERM}, {true, SIGHUP}};
    for (const auto& [damaged, signal] : cases) {
        SCOPED_TRACE(strsignal(signal));
        SCOPED_TRACE(damaged ? "a damaged stock told at the start" : "no stock yet");
        testing_support::TempFolder folder;
        // A run folder of the test's own (the tool runs where the game's
        // data folder is).
        fs::create_directory(folder.Path() / "res");
        // Too short to be read: the start tells so in a box, and the signal
        // the box's loop takes.
        if (damaged) folder.WriteFile("VGSTOCK.DAT", "0123456789");
        const fs::path runtime = folder.Path() / "runtime";
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);
        const fs::path claim = folder.Path() / "VGSTOCK.DAT.lock";

        testing_support::StartedProgram tool(VG95_PORTER, folder.Path(), runtime);
        ASSERT_TRUE(tool.Started());
        ASSERT_TRUE(testing_support::WaitInFolder(folder.Path(), [&] { return fs::exists(claim); }));
        tool.Signal(signal);
        const int status = tool.WaitForEnd(std::chrono::seconds(60));
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::DescribeEnd(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_FALSE(fs::exists(claim));
    }
}

}  // namespace
