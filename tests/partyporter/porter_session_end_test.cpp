// The transfer tool itself, started as a player starts it, sent SIGTERM or
// SIGHUP once it holds its stock: it ends as closing it does, with status 0
// and its claim on the stock released; also when its start shows a box (a
// damaged stock) that the end closes. The same signals sent again at any
// moment of that end are part of it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "tests/support/end_signal_sweep.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A folder to start the tool in, with a runtime folder of its own; its
// stock damaged (too short to be read: the start tells so in a box, and the
// signal the box's loop takes) or none.
class ToolFolder {
public:
    explicit ToolFolder(bool damaged)
    {
        // A run folder of the test's own (the tool runs where the game's data
        // folder is).
        fs::create_directory(folder.Path() / "res");
        if (damaged) folder.WriteFile("VGSTOCK.DAT", "0123456789");
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);
    }

    // Once the tool holds its claim on the stock.
    bool Up() const
    {
        return testing_support::WaitInFolder(folder.Path(), [&] { return fs::exists(claim); });
    }

    void ExpectEndedInOrder(int status) const
    {
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::DescribeEnd(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_FALSE(fs::exists(claim));
    }

    testing_support::TempFolder folder;
    const fs::path runtime = folder.Path() / "runtime";
    const fs::path claim = folder.Path() / "VGSTOCK.DAT.lock";
};

TEST(PorterSessionEnd, EachSignalEndsTheToolAndReleasesTheStock)
{
    const struct {
        bool damaged;
        int signal;
    } cases[] = {{false, SIGTERM}, {false, SIGHUP}, {true, SIGTERM}, {true, SIGHUP}};
    for (const auto& [damaged, signal] : cases) {
        SCOPED_TRACE(strsignal(signal));
        SCOPED_TRACE(damaged ? "a damaged stock told at the start" : "no stock yet");
        ToolFolder place(damaged);
        testing_support::StartedProgram tool(VG95_PORTER, place.folder.Path(), place.runtime);
        ASSERT_TRUE(tool.Started());
        ASSERT_TRUE(place.Up());
        tool.Signal(signal);
        place.ExpectEndedInOrder(tool.WaitForEnd(std::chrono::seconds(60)));
    }
}

// The signal that comes again, at a moment of the end swept from its start
// to past its exit, is part of it: with the start's box up.
TEST(PorterSessionEnd, ASignalThatComesAgainAtAnyMomentOfTheEndIsPartOfIt)
{
    testing_support::SweepASecondEndSignal<ToolFolder>(VG95_PORTER, true);
}

// A hangup's SIGHUPs at every moment of the end, each one sent once the
// tool has taken the one before, until it has ended.
TEST(PorterSessionEnd, HangupsThroughoutTheEndArePartOfIt)
{
    testing_support::SweepHangupsThroughTheEnd<ToolFolder>(VG95_PORTER, true);
}

}  // namespace
