// The game program itself, started as a player starts it, sent SIGTERM or
// SIGHUP (a logout without a session manager, a plain kill) once it is up:
// it ends as a quit does, with status 0, its settings file written and
// nothing of its own left in its runtime folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "tests/support/run_data.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

bool HasFileEndingIn(const fs::path& folder, const std::string& extension)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension) return true;
    return false;
}

// The game's own files in the runtime folder (its claim's lock and socket;
// the sound server's client may keep a folder of its own there).
std::string GameFilesIn(const fs::path& folder)
{
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("vg95-", 0) == 0) names += entry.path().filename().string() + " ";
    return names;
}

TEST(GameSessionEnd, EachSignalEndsTheGameAsAQuitDoes)
{
    testing_support::RequireRunFiles();
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        testing_support::TempFolder folder;
        for (const char* data : {"res", "cdaudio", "avi", "help"})
            fs::create_directory_symlink(testing_support::RunFolder() / data, folder.Path() / data);
        const fs::path runtime = folder.Path() / "runtime";
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);

        testing_support::StartedProgram game(VG95_PROGRAM, folder.Path(), runtime);
        ASSERT_TRUE(game.Started());
        // Up once it holds its claim and listens beside it.
        ASSERT_TRUE(testing_support::WaitInFolder(
            runtime, [&] { return HasFileEndingIn(runtime, ".lock") && HasFileEndingIn(runtime, ".sock"); }));
        game.Signal(signal);
        const int status = game.WaitForEnd();
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::DescribeEnd(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const std::string settings = folder.ReadFile("vg95.ini");
        for (const char* line : {"[Switch]", "Music=", "SE=", "Movie=", "ToolBar=", "Mall=", "[Settings]",
                                 "FrameWindowPos="})
            EXPECT_NE(settings.find(line), std::string::npos) << line << "\n" << settings;
        EXPECT_EQ(GameFilesIn(runtime), "");
    }
}

}  // namespace
