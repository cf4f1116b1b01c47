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

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// An installed font file of another face than the game's: the first of the
// system's fonts in name order, "" when there is none.
fs::path AnotherFontFile()
{
    std::vector<fs::path> fonts;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator("/usr/share/fonts", error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().string();
        const std::string extension = entry->path().extension().string();
        if ((extension == ".ttf" || extension == ".otf") && name.find("arphic") == std::string::npos)
            fonts.push_back(entry->path());
    }
    return fonts.empty() ? fs::path() : *std::min_element(fonts.begin(), fonts.end());
}

TEST(GameDataGenerator, WithoutTheGamesFontItWritesNothingAndNamesTheFontAndItsPackage)
{
    const fs::path other = AnotherFontFile();
    if (other.empty()) GTEST_SKIP() << "no font but the game's is installed";
    testing_support::TempFolder folder;
    const fs::path faces = folder.Path() / "faces";
    fs::create_directory(faces);
    fs::create_symlink(other, faces / other.filename());
    folder.WriteFile("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" + faces.string() +
                                       "</dir>\n  <cachedir>" + (folder.Path() / "cache").string() +
                                       "</cachedir>\n</fontconfig>\n");
    const fs::path run = folder.Path() / "run";
    const fs::path told = folder.Path() / "told.txt";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("FONTCONFIG_FILE", (folder.Path() / "fonts.conf").c_str(), 1);
        const int out = ::open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execl(VG95_DATAGEN, VG95_DATAGEN, run.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string text = folder.ReadFile("told.txt");
    EXPECT_NE(text.find("AR PL UMing"), std::string::npos) << text;
    EXPECT_NE(text.find("fonts-arphic-uming"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(run / "res")) << text;
    EXPECT_FALSE(fs::exists(run / "datagen.manifest"));
}

}  // namespace
