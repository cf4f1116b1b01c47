/*
 * Checks folder listings and free disk space against a real temporary folder. Listings must carry
 * Windows attribute bits derived from native names and permissions, and failures must leave no
 * stale entries. Free space comes from the file system unless a hook is installed, which then
 * answers in its place until it is removed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/file.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using testing_support::TempFolder;

TEST(ListFolder, GivesWindowsAttributes)
{
    TempFolder folder;
    // The files named x are there only to bring their parent folders into being.
    folder.WriteFile("Saves/Sub/x", "");
    folder.WriteFile("Saves/.cache/x", "");
    folder.WriteFile("Saves/VESPS000.VGP", "12345");
    folder.WriteFile("Saves/.settings", "");
    folder.WriteFile("Saves/Locked.VGP", "");
    folder.WriteFile(u8"Saves/許.VGE", "");
    // With no write permission for anyone, the file should list as read-only.
    std::filesystem::permissions(folder.Path() / "Saves/Locked.VGP", std::filesystem::perms::owner_read |
                                                                          std::filesystem::perms::group_read |
                                                                          std::filesystem::perms::others_read);
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(ListFolder("SAVES", entries));
    std::map<std::string, FolderEntry> byName;
    for (const FolderEntry& entry : entries) byName[entry.name.Bytes()] = entry;
    // The bits add up: 0x10 folder, 0x20 archive, 0x02 hidden for a leading dot, 0x01 read-only.
    // So .cache is 0x10 + 0x02 = 0x12. Names come back in code page 950, not UTF-8.
    const std::map<std::string, unsigned> expected = {
        {".", 0x10},
        {"..", 0x10},
        {"Sub", 0x10},
        {".cache", 0x12},
        {"VESPS000.VGP", 0x20},
        {".settings", 0x22},
        {"Locked.VGP", 0x21},
        {"\xB3\x5C.VGE", 0x20},
    };
    // The map merges equal names, so only this count would reveal a duplicate entry.
    EXPECT_EQ(entries.size(), expected.size());
    for (const auto& [name, attrib] : expected) {
        ASSERT_EQ(byName.count(name), 1u) << name;
        EXPECT_EQ(byName[name].attrib, attrib) << name;
    }
    EXPECT_EQ(byName["VESPS000.VGP"].size, 5);
}

TEST(ListFolder, FailsOnAMissingFolderOrAFile)
{
    TempFolder folder;
    folder.WriteFile("file.txt", "");
    // Starts with one entry so that the empty check proves a failed listing clears the vector.
    std::vector<FolderEntry> entries(1);
    EXPECT_FALSE(ListFolder("NOWHERE", entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(ListFolder("FILE.TXT", entries));
}

TEST(GetFreeDiskSpace, MeasuresTheFolderDrive)
{
    TempFolder folder;
    EXPECT_GT(GetFreeDiskSpace("."), 0);
    EXPECT_GT(GetFreeDiskSpace(folder.Path().string().c_str()), 0);
    EXPECT_EQ(GetFreeDiskSpace("NOWHERE\\DEEPER"), -1);
}

TEST(GetFreeDiskSpace, AHookStandsInForTheFileSystemUntilRemoved)
{
    TempFolder folder;
    std::string asked;
    SetFreeSpaceHook([&](const char* at) {
        asked = at;
        return int64_t{12345};
    });
    EXPECT_EQ(GetFreeDiskSpace("c:\\"), 12345);
    EXPECT_EQ(asked, "c:\\");
    // Setting a hook returns the previous one. The lambda refers to the local string, so it must
    // be removed before the test ends.
    EXPECT_FALSE(SetFreeSpaceHook(nullptr) == nullptr);
    EXPECT_GT(GetFreeDiskSpace("c:\\"), 0);  // drive C: is the root
}
