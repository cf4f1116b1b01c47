// The game and the transfer tool, started as a player starts them from
// another folder than their run folder: each finds the run folder beside
// itself, where the build writes it, and runs there; where there is none it
// says once, in one box and on standard error, where to start it, and ends
// as a refused start does (status 1) once the box is gone. Without the game's
// font either says so first, in Latin letters too, and ends the same way.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tests/shell/claim_files.h"
#include "tests/support/another_font.h"
#include "tests/support/run_data.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Program {
    const char* built;  // the program the build wrote
    const char* name;
    // Whether the program, once up, holds its claim (lock and socket) in the
    // runtime folder, else a lock file beside its stock in the run folder.
    bool claimsInRuntime;
};

const Program kPrograms[] = {
    {VG95_PROGRAM, "vg95", true},
    {VG95_PORTER, "partyporter", false},
};

// A place of the test's own: the program (a link to the built one, so that
// it finds its own folder here) in "install", the run folder beside it when
// asked for (the build's data linked in), a folder to start it from, and a
// private runtime folder.
class Place {
public:
    Place(const Program& program, bool withRunFolder)
    {
        fs::create_directories(install);
        fs::create_directories(elsewhere);
        fs::create_directories(runtime);
        chmod(runtime.c_str(), 0700);
        std::error_code error;
        fs::create_hard_link(program.built, this->program, error);
        if (error) fs::copy_file(program.built, this->program);
        if (!withRunFolder) return;
        fs::create_directories(run);
        testing_support::LinkRunData(run);
    }

    // The program started from the folder elsewhere as a player starts it,
    // its standard error written to errors.txt, with the variables given
    // ("NAME=value") added to the environment.
    testing_support::StartedProgram& Start(const std::vector<std::string>& environment = {})
    {
        testing_support::StartOptions options;
        options.errors = errors;
        options.environment = environment;
        return started.emplace(program.string(), elsewhere, runtime, options);
    }

    // Everything in the folder the program was started from.
    std::vector<std::string> LeftElsewhere() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(elsewhere)) names.push_back(entry.path().filename().string());
        return names;
    }

    testing_support::TempFolder folder;
    const fs::path install = folder.Path() / "install";
    const fs::path run = install / "run";
    const fs::path program = install / "program";
    const fs::path elsewhere = folder.Path() / "elsewhere";
    const fs::path runtime = folder.Path() / "runtime";
    const fs::path errors = folder.Path() / "errors.txt";
    std::optional<testing_support::StartedProgram> started;  // ended before the folder goes
};

// How many times the text appears in the told.
size_t Count(const std::string& told, const std::string& text)
{
    size_t count = 0;
    for (size_t at = told.find(text); at != std::string::npos; at = told.find(text, at + text.size())) ++count;
    return count;
}

// The program's end once sent SIGTERM: its box (if any) is closed by the
// end, and the program ends as after the box.
int EndedBySignal(testing_support::StartedProgram& program)
{
    program.Signal(SIGTERM);
    return program.WaitForEnd();
}

// Whether the program is up in the run folder of the place.
bool IsUp(const Program& program, const Place& place)
{
    if (!program.claimsInRuntime) return fs::exists(place.run / "VGSTOCK.DAT.lock");
    return HoldsGameClaim(place.runtime);
}

bool SaidItCantStart(const Place& place)
{
    const std::string told = place.folder.ReadFile("errors.txt");
    return told.find(u8"無法啟動") != std::string::npos || told.find("can't start") != std::string::npos;
}

// Once the program is up in the run folder of the place; false as soon as it
// has said that it can't start.
bool Up(const Program& program, const Place& place)
{
    const fs::path folder = program.claimsInRuntime ? place.runtime : place.run;
    for (int look = 0; look < 600; ++look) {
        if (testing_support::WaitInFolder(folder, [&] { return IsUp(program, place); }, 200)) return true;
        if (SaidItCantStart(place)) return false;
    }
    return false;
}

// What the program wrote on standard error once it has said that it can't
// start; what it wrote so far as soon as it is up instead.
std::string ToldOnceRefused(const Program& program, const Place& place)
{
    for (int look = 0; look < 600; ++look) {
        if (testing_support::WaitInFolder(place.folder.Path(), [&] { return SaidItCantStart(place); }, 200)) break;
        if (IsUp(program, place)) break;
    }
    return place.folder.ReadFile("errors.txt");
}

// What the program wrote on standard error once it has said that it can't
// start, where it may hold its claim for a moment first (the game takes it
// before it looks for its font): being up is no answer here.
std::string ToldOnceRefusedAfterItsClaim(const Place& place)
{
    for (int look = 0; look < 600 && !SaidItCantStart(place); ++look)
        testing_support::WaitInFolder(place.folder.Path(), [&] { return SaidItCantStart(place); }, 200);
    return place.folder.ReadFile("errors.txt");
}

TEST(StartPlace, StartedFromAnotherFolderTheProgramRunsInTheRunFolderBesideIt)
{
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        Place place(program, true);
        testing_support::StartedProgram& started = place.Start();
        ASSERT_TRUE(started.Started());
        ASSERT_TRUE(Up(program, place)) << place.folder.ReadFile("errors.txt");
        const int status = EndedBySignal(started);
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::DescribeEnd(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << place.folder.ReadFile("errors.txt");
        // The game's settings are written where it ran.
        if (program.claimsInRuntime) {
            EXPECT_TRUE(fs::exists(place.run / "vg95.ini"));
        }
        EXPECT_EQ(place.LeftElsewhere(), std::vector<std::string>{});
    }
}

TEST(StartPlace, WithoutARunFolderTheProgramSaysWhereToStartItOnceAndEndsWithStatusOne)
{
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        Place place(program, false);
        testing_support::StartedProgram& started = place.Start();
        ASSERT_TRUE(started.Started());
        const std::string line = program.name + std::string(u8": 找不到遊戲的執行資料夾");
        const std::string told = ToldOnceRefused(program, place);
        // A line that names the folders looked in and where to start.
        EXPECT_NE(told.find(line), std::string::npos) << told;
        for (const fs::path& looked : {place.elsewhere, place.run, place.install})
            EXPECT_NE(told.find(looked.string()), std::string::npos) << looked << "\n" << told;
        EXPECT_NE(told.find("cd build/run"), std::string::npos) << told;
        const int status = EndedBySignal(started);
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::DescribeEnd(status);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        // Said once: one box, which the end closed.
        EXPECT_EQ(Count(place.folder.ReadFile("errors.txt"), line), 1u) << place.folder.ReadFile("errors.txt");
        EXPECT_EQ(place.LeftElsewhere(), std::vector<std::string>{});
        EXPECT_TRUE(fs::is_empty(place.runtime));
    }
}

TEST(StartPlace, WithoutTheGamesFontTheProgramSaysSoInLatinLettersAndEndsWithStatusOne)
{
    const fs::path other = testing_support::AnotherFontFile();
    if (other.empty()) GTEST_SKIP() << "no font but the game's is installed";
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        Place place(program, true);
        const fs::path fonts = testing_support::WriteFontConfigOf(other, place.folder);
        testing_support::StartedProgram& started = place.Start({"FONTCONFIG_FILE=" + fonts.string()});
        ASSERT_TRUE(started.Started());
        const std::string told = ToldOnceRefusedAfterItsClaim(place);
        const std::string line = program.name + std::string(": the font AR PL UMing");
        EXPECT_NE(told.find(line), std::string::npos) << told;
        EXPECT_NE(told.find("install the Debian package fonts-arphic-uming"), std::string::npos) << told;
        const int status = EndedBySignal(started);
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::DescribeEnd(status);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(Count(place.folder.ReadFile("errors.txt"), line), 1u) << place.folder.ReadFile("errors.txt");
        // Refused before anything of its own was made.
        EXPECT_FALSE(fs::exists(place.run / "vg95.ini"));
        EXPECT_FALSE(fs::exists(place.run / "VGSTOCK.DAT.lock"));
        EXPECT_TRUE(fs::is_empty(place.runtime));
    }
}

}  // namespace
