// The game program itself, started as a player starts it, sent SIGTERM or
// SIGHUP (a logout without a session manager, a plain kill, a closed
// terminal) once it is up: it ends as a quit does, with status 0, its
// settings file written and nothing of its own left in its runtime folder;
// the same signals sent again at any moment of that end (a hangup's two, a
// second kill) are part of it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>

#include "tests/shell/claim_files.h"
#include "tests/support/end_signal_sweep.h"
#include "tests/support/run_data.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A folder to start the game in, with the run folder's data and a private
// runtime folder of its own.
class GameFolder {
public:
    GameFolder()
    {
        testing_support::LinkRunData(folder.Path());
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);
    }

    // Once the game holds its claim and listens beside it.
    bool Up() const
    {
        return testing_support::WaitInFolder(runtime, [&] { return HoldsGameClaim(runtime); });
    }

    // The game ended as a quit ends it.
    void ExpectEndedInOrder(int status)
    {
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::DescribeEnd(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const std::string settings = folder.ReadFile("vg95.ini");
        for (const char* line : {"[Switch]", "Music=", "SE=", "Movie=", "ToolBar=", "Mall=", "[Settings]",
                                 "FrameWindowPos="})
            EXPECT_NE(settings.find(line), std::string::npos) << line << "\n" << settings;
        EXPECT_EQ(GameFilesIn(runtime), "");
    }

    testing_support::TempFolder folder;
    const fs::path runtime = folder.Path() / "runtime";
};

TEST(GameSessionEnd, EachSignalEndsTheGameAsAQuitDoes)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        GameFolder place;
        testing_support::StartedProgram game(VG95_PROGRAM, place.folder.Path(), place.runtime);
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(place.Up());
        game.Signal(signal);
        place.ExpectEndedInOrder(game.WaitForEnd());
    }
}

// Each signal after the first is sent once the game has taken the one before
// (so that the two are not merged into one), at a moment of the end swept
// from its start to past its exit: the window system's end and the exit
// take it too.
TEST(GameSessionEnd, ASignalThatComesAgainAtAnyMomentOfTheEndIsPartOfIt)
{
    testing_support::SweepASecondEndSignal<GameFolder>(VG95_PROGRAM);
}

// A hangup's SIGHUPs may come at every moment of the end, after SIGTERM as
// after SIGHUP: each one sent once the game has taken the one before, until
// it has ended.
TEST(GameSessionEnd, HangupsThroughoutTheEndArePartOfIt)
{
    testing_support::SweepHangupsThroughTheEnd<GameFolder>(VG95_PROGRAM);
}

// The terminal the game was started from is closed: the kernel hangs up the
// terminal (SIGHUP to the game, which leads its session, as a shell's
// foreground job would be sent it, with a SIGCONT), and the shell sends its
// jobs SIGHUP too, at a moment of the end. The game is stopped while the
// terminal closes: the hangup's SIGCONT lets it go on, and nothing else
// would, so the hangup has come before the shell's signal is sent.
TEST(GameSessionEnd, TheTerminalClosedEndsTheGameAsAQuitDoes)
{
    for (const testing_support::EndSignalMoment& moment : testing_support::EndSignalSweep()) {
        SCOPED_TRACE("the shell's SIGHUP " + std::to_string(moment.delay.count()) + " ms after the kernel's");
        GameFolder place;
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(terminal, 0);
        ASSERT_EQ(grantpt(terminal), 0);
        ASSERT_EQ(unlockpt(terminal), 0);
        testing_support::StartOptions options;
        options.terminal = ptsname(terminal);
        testing_support::StartedProgram game(VG95_PROGRAM, place.folder.Path(), place.runtime, options);
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(place.Up());
        ASSERT_TRUE(game.Stop());
        close(terminal);
        ASSERT_TRUE(game.WaitUntilGoingOn(std::chrono::seconds(10))) << "the terminal's close sent the game nothing";
        ASSERT_TRUE(game.WaitUntilTaken(SIGHUP));
        std::this_thread::sleep_for(moment.delay);
        game.Signal(SIGHUP);
        place.ExpectEndedInOrder(game.WaitForEnd(std::chrono::seconds(60)));
    }
}

}  // namespace
