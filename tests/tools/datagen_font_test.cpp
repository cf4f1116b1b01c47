// The generator run without the game's font (a font configuration that
// holds another face alone): it writes nothing, ends with status 1 and names
// the font and the package that installs it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/another_font.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Forks a child that sets FONTCONFIG_FILE to a configuration made around another installed font
// and then becomes the generator, its output caught in a file. The parent waits, then judges the
// exit status, that text and the run folder. The setting is made in the child alone, so this
// process keeps its own fonts.
TEST(GameDataGenerator, WithoutTheGamesFontItWritesNothingAndNamesTheFontAndItsPackage)
{
    const fs::path other = testing_support::AnotherFontFile();
    if (other.empty()) GTEST_SKIP() << "no font but the game's is installed";
    testing_support::TempFolder folder;
    const fs::path fonts = testing_support::WriteFontConfigOf(other, folder);
    const fs::path run = folder.Path() / "run";
    const fs::path told = folder.Path() / "told.txt";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
        // Both streams are copies of this one descriptor and share its offset, so neither
        // overwrites what the other wrote.
        const int out = ::open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execl(VG95_DATAGEN, VG95_DATAGEN, run.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only after a normal exit; a child ended by a signal stops here.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    // A failed exec gives 127, so it cannot pass for the generator's own refusal.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string text = folder.ReadFile("told.txt");
    EXPECT_NE(text.find("AR PL UMing"), std::string::npos) << text;
    EXPECT_NE(text.find("fonts-arphic-uming"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(run / "res")) << text;
    EXPECT_FALSE(fs::exists(run / "datagen.manifest"));
}

}  // namespace
