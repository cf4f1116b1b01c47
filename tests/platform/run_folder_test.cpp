/*
 * Lays out small folder trees in a temporary folder and checks which of three places
 * platform::FindRunFolder picks for holding the data folder, then checks platform::ProgramFolder
 * against the running test binary. The first test is a table: each row says what lies in each
 * place, the loop makes it on disk, and the row's last word is turned back into the path expected.
 * Both start folders are passed as arguments, so the test needn't change its own current folder.
 */
#include "platform/run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Where the run folder is found, with the current folder, the folder "run"
// beside the program, and the program's own folder each holding the data
// folder or not.
TEST(RunFolder, IsTheCurrentFolderElseTheRunFolderBesideTheProgramElseTheProgramsOwn)
{
    struct Case {
        const char* what;
        const char* current;  // what the current folder holds
        const char* beside;   // what "program/run" holds
        const char* own;      // what the program's folder holds
        const char* found;    // "current", "beside", "own" or ""
    };
    const Case cases[] = {
        {"the current folder holds it", "res", "res", "res", "current"},
        {"any case of its letters", "RES", "", "", "current"},
        {"started from elsewhere, as after the build", "", "res", "", "beside"},
        {"installed beside the program", "", "", "Res", "own"},
        {"beside it before the program's own", "", "res", "res", "beside"},
        {"a file of the name is no data folder", "res.file", "res.file", "res.file", ""},
        {"nowhere", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        const fs::path current = folder.Path() / "current";
        const fs::path program = folder.Path() / "program";
        const fs::path beside = program / "run";
        // The first pair spells out its type because the type of the list is deduced from it
        // alone. All three folders are made even when a row leaves them empty, so "own" is found
        // with an empty "run" beside it.
        for (const auto& [place, holds] : {std::pair{current, c.current}, {beside, c.beside}, {program, c.own}}) {
            fs::create_directories(place);
            const std::string name = holds;
            if (name.empty()) continue;
            // "res.file" is a mark, not a name: it makes a regular file called "res".
            if (name == "res.file")
                folder.WriteFile(fs::relative(place / "res", folder.Path()).string(), "not a folder");
            else
                fs::create_directory(place / name);
        }
        const std::string expected = std::string(c.found) == "current"  ? current.string()
                                     : std::string(c.found) == "beside" ? beside.string()
                                     : std::string(c.found) == "own"    ? program.string()
                                                                        : std::string();
        EXPECT_EQ(platform::FindRunFolder(current.string(), program.string(), "res"), expected);
    }
}

TEST(RunFolder, TheProgramsFolderIsTheOneItsFileLiesIn)
{
    const fs::path folder = platform::ProgramFolder();
    // With an empty folder the check below would look in the current folder instead.
    ASSERT_FALSE(folder.empty());
    // Holds only while the test binary is called platform_tests.
    EXPECT_TRUE(fs::is_regular_file(folder / "platform_tests")) << folder;
}

}  // namespace
