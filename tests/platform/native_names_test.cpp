#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/cstring.h"
#include "platform/drives.h"
#include "platform/file.h"
#include "platform/native_names.h"
#include "platform/profile.h"
#include "tests/support/in_folder.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using testing_support::InFolder;
using testing_support::TempFolder;

namespace {

// Folder names a player's disk may hold, native (UTF-8, or not even that).
const std::vector<std::string> kFolderNames = {
    u8"café",        // accented Latin
    u8"我的游戏",    // simplified Chinese: 我 and 的 have codes, 游 and 戏 none
    u8"セーブ",      // kana of the full-width forms
    u8"\U0001F600",  // an emoji
    "back\\slash",   // no separator on this file system
    "raw\xFF\xFE",   // no UTF-8 at all
    u8"許功蓋",      // trail bytes that look like '\\' and '|'
};

std::string Listed(const char* folder, const std::string& wanted)
{
    std::vector<FolderEntry> entries;
    if (!ListFolder(folder, entries)) return "(unreadable)";
    for (const FolderEntry& entry : entries) {
        if (Cp950ToNative(entry.name.Bytes()) == wanted) return entry.name.Bytes();
    }
    return "(not listed)";
}

std::string CurrentFolder()
{
    char buffer[4096] = "";
    const unsigned length = GetCurrentDirectory(sizeof buffer, buffer);
    return length > 0 && length < sizeof buffer ? std::string(buffer) : std::string();
}

}  // namespace

// What the program builds from the current folder or a listed name reaches
// the real file: the current folder, a listed subfolder, a file written
// and read there, the settings file, a drive's current folder.
TEST(NativeNames, EveryFolderNameLeadsBackToItsFolder)
{
    TempFolder temp;
    for (const std::string& name : kFolderNames) {
        SCOPED_TRACE(name);
        const std::filesystem::path native = temp.Path() / name;
        std::filesystem::create_directories(native / "run" / "USR");
        const std::string listed = Listed(".", name);
        ASSERT_EQ(Cp950ToNative(listed), name);
        EXPECT_EQ(NativeToCp950(name), listed) << "the same stand-ins each time";
        EXPECT_TRUE(IsFolder((listed + "\\run\\USR").c_str()));

        InFolder in(native / "run");
        const std::string current = CurrentFolder();
        ASSERT_FALSE(current.empty());
        EXPECT_EQ(Cp950ToNative(current), (native / "run").string());
        const std::string save = current + "\\USR\\VESPS000.VGP";
        ASSERT_TRUE(WriteWholeFile(save.c_str(), "saved", 5));
        std::ifstream written(native / "run" / "USR" / "VESPS000.VGP");
        std::string bytes;
        written >> bytes;
        EXPECT_EQ(bytes, "saved");
        CFile file;
        ASSERT_TRUE(file.Open(save.c_str(), CFile::modeRead));
        EXPECT_EQ(file.GetLength(), 5);
        EXPECT_EQ(Listed((current + "\\USR").c_str(), "VESPS000.VGP"), "VESPS000.VGP");

        const std::string settings = current + "\\vg95.ini";
        ASSERT_TRUE(WritePrivateProfileString("Switch", "Music", "0", settings.c_str()));
        ASSERT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, settings.c_str()));
        EXPECT_TRUE(std::filesystem::is_regular_file(native / "run" / "vg95.ini"));
        EXPECT_EQ(GetPrivateProfileInt("Switch", "Music", 1, settings.c_str()), 0u);

        char drive[4096] = "";
        ASSERT_GT(GetDriveCurrentDirectory(0, sizeof drive, drive), 0u);
        EXPECT_TRUE(IsFolder((std::string(drive) + "\\USR").c_str())) << drive;
    }
}

// A stand-in is shown as the character it stands for; text that holds
// none converts as ever.
TEST(NativeNames, StandInsShowTheirCharacters)
{
    const std::string text = "C:\\" + NativeToCp950(u8"café\U0001F600") + "\\" + "警告";
    const std::u16string expected = u"C:\\café\U0001F600\\警告";
    EXPECT_EQ(Cp950ToShownUtf16(text), expected);
    EXPECT_EQ(Cp950ToShownUtf16(NativeToCp950("x\xFFy")), u"x\uFFFDy");
    EXPECT_EQ(Cp950ToShownUtf16("\x81\x42"), Cp950ToUtf16("\x81\x42"));
}

// A name that holds, as its own character, the private-use character of
// a pair that stands in for another character keeps the two apart.
TEST(NativeNames, APrivateUseNameNeverMeetsAStandIn)
{
    TempFolder temp;
    const std::string letter = u8"ğ";
    const std::string standIn = NativeToCp950(letter);
    ASSERT_EQ(standIn.size(), 2u);
    const std::string own = Cp950ToUtf8(standIn);  // the pair's own character
    std::filesystem::create_directory(temp.Path() / letter);
    std::filesystem::create_directory(temp.Path() / own);
    const std::string listedOwn = Listed(".", own);
    ASSERT_NE(listedOwn, "(not listed)");
    EXPECT_NE(listedOwn, standIn);
    EXPECT_EQ(Cp950ToNative(listedOwn), own);
    EXPECT_EQ(Cp950ToNative(standIn), letter);
}
