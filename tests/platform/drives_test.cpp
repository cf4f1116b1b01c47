/*
 * Checks how Windows drive names map onto the native file system: C: stands for the root, H: for
 * the home folder, and no other drive tried here exists. Each test makes a TempFolder, which is
 * also the current folder, and a HomeFolder that sets the home the drive code sees. Drive types,
 * per-drive current folders and resolved paths are then compared with those two.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/drives.h"
#include "platform/file.h"
#include "tests/support/home_folder.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using testing_support::HomeFolder;
using testing_support::TempFolder;

namespace {

// Drive 0 means the current drive, 3 is C: and 8 is H:. A length of 0 or one that doesn't fit the
// buffer both give "(none)".
std::string DriveFolder(int drive)
{
    char buffer[260] = "";
    const unsigned length = GetDriveCurrentDirectory(drive, sizeof buffer, buffer);
    return length > 0 && length < sizeof buffer ? std::string(buffer) : std::string("(none)");
}

}  // namespace

TEST(Drives, TheRootIsDriveCAndTheHomeFolderDriveH)
{
    TempFolder folder;
    const std::string home = (folder.Path() / "home").string();
    std::filesystem::create_directory(home);
    HomeFolder at(home.c_str());
    // Letter case doesn't matter and the backslash may be missing, but a name without a drive
    // letter has no type.
    struct Case {
        const char* root;
        unsigned type;
    } cases[] = {{"C:\\", DRIVE_FIXED}, {"c:\\", DRIVE_FIXED}, {"H:\\", DRIVE_FIXED}, {"h:", DRIVE_FIXED},
                 {"A:\\", DRIVE_NO_ROOT_DIR}, {"D:\\", DRIVE_NO_ROOT_DIR}, {"Z:\\", DRIVE_NO_ROOT_DIR},
                 {"\\", DRIVE_NO_ROOT_DIR}, {"", DRIVE_NO_ROOT_DIR}};
    for (const Case& c : cases) EXPECT_EQ(GetDriveType(c.root), c.type) << c.root;

    // The current folder is on C:, with backslashes; H: is at its root.
    std::string current = "C:" + folder.Path().string();
    for (char& c : current) c = c == '/' ? '\\' : c;
    EXPECT_EQ(DriveFolder(0), current);
    EXPECT_EQ(DriveFolder(3), current);
    EXPECT_EQ(DriveFolder(8), "H:\\");
    EXPECT_EQ(DriveFolder(4), "(none)");
    char small[4] = "";
    // A buffer that is too small gets the size needed, counting the terminating null, instead of
    // the length.
    EXPECT_EQ(GetDriveCurrentDirectory(3, sizeof small, small), current.size() + 1);
}

TEST(Drives, NoHomeFolderNoDriveH)
{
    TempFolder folder;
    // No home, the root itself, a relative path and a missing folder all leave H: out. The cast
    // gives the list one element type.
    for (const char* home : {static_cast<const char*>(nullptr), "/", "relative", "/no/such/folder/here"}) {
        HomeFolder at(home);
        EXPECT_EQ(GetDriveType("H:\\"), DRIVE_NO_ROOT_DIR) << (home ? home : "unset");
        EXPECT_EQ(DriveFolder(8), "(none)");
    }
}

TEST(Drives, APathBeginningWithADriveIsFoundBelowItsRoot)
{
    TempFolder folder;
    folder.WriteFile("home/Saves/VESPS003.VGP", "x");
    folder.WriteFile("Work/VESPS001.VGP", "y");
    const std::string home = (folder.Path() / "home").string();
    HomeFolder at(home.c_str());
    EXPECT_EQ(ResolvePath("h:\\SAVES\\vesps003.vgp"), home + "/Saves/VESPS003.VGP");
    EXPECT_EQ(ResolvePath("H:"), home);
    EXPECT_EQ(ResolvePath("C:"), "/");
    // Mixes native slashes with backslashes and the wrong case, which must all resolve together.
    std::string onC = "C:" + folder.Path().string() + "\\WORK\\vesps001.vgp";
    EXPECT_TRUE(FileExists(onC.c_str()));
    EXPECT_EQ(ResolvePath(onC.c_str()), (folder.Path() / "Work/VESPS001.VGP").string());
    // A drive that doesn't exist is not one: the name stays relative.
    EXPECT_EQ(ResolvePath("Q:\\x"), "Q:/x");
}
