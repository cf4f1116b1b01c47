/*
 * Exercises reading and writing of INI settings through the Windows-style profile calls, using
 * real files in a temporary folder that is also the current one, so plain file names lead there. A
 * change made with WritePrivateProfileString stays in memory, where reads see it at once, until a
 * call with null section, key and value writes the file. Most tests therefore write, flush, and
 * then compare the bytes on disk. The later ones make the flush fail through a size limit, a
 * killed process or an unwritable target, and check that the old contents survive.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/profile.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using testing_support::FileSizeLimit;
using testing_support::TempFolder;

namespace {

// LF and CRLF lines mixed, as a hand-edited file may have them. A441 and
// A461 are two characters whose trail bytes are 'A' and 'a'; A45D has ']'.
const std::string kSettings =
    "; written by hand\n"
    "[Switch]\r\n"
    "Mall=3\n"
    "  checkmmx = 0  \r\n"
    "Quoted=\"  spaced  \"\n"
    "Single='x'\n"
    "Empty=\n"
    "Number=12abc\n"
    "Negative=-5\n"
    "Plus=+7\n"
    "Hex=0x1F\n"
    "Huge=99999999999999999999\n"
    "Least=-2147483649\n"
    "HugeHex=0x1FFFFFFFF\n"
    "Word=abc\n"
    "Mall=9\n"
    ";Music=1\n"
    "\n"
    "[ settings ]\n"
    "FrameWindowPos=0,1,-1,-1,-1,-1,10,20,630,470\n"
    "[\xA4\x5D]\n"
    "\xA4\x41=upper\n"
    "[switch]\n"
    "Later=1\n";

// Size must not exceed the 64 bytes of the local buffer, and must not be 0, since the buffer would
// then be read without having been filled. The length check holds the call to returning the number
// of characters copied, without the terminator.
std::string ReadString(const char* section, const char* key, const char* defaultValue, const char* file,
                       unsigned size = 64)
{
    char buffer[64];
    const unsigned length = GetPrivateProfileString(section, key, defaultValue, buffer, size, file);
    EXPECT_EQ(length, std::string(buffer).size());
    return buffer;
}

// Three nulls beside the file name ask for the pending changes of that file to be written; the
// result tells whether that worked.
bool Flush(const char* file) { return WritePrivateProfileString(nullptr, nullptr, nullptr, file); }

}  // namespace

TEST(Profile, ReadsValuesAsWindowsDoes)
{
    TempFolder folder;
    folder.WriteFile("vg95.ini", kSettings);
    struct Case {
        const char* file;
        const char* section;
        const char* key;
        std::string text;  // with default "dflt"
        int number;        // with default 42
    };
    // Numbers are read up to the first character that doesn't fit: 12abc gives 12, 0x1F gives 1 *
    // 16 + 15 = 31, and abc gives 0. Values out of range stop at the nearest int limit. An empty
    // value differs between the two calls: as text it is found and empty, as a number it gives the
    // default 42. The least int is spelled -2147483647 - 1 because 2147483648 doesn't fit an int
    // literal.
    const Case cases[] = {
        {"missing.ini", "Switch", "Mall", "dflt", 42},
        {"vg95.ini", "Nothing", "Mall", "dflt", 42},
        {"vg95.ini", "Switch", "Nothing", "dflt", 42},
        {"VG95.INI", "SWITCH", "MALL", "3", 3},  // the first of two equal keys
        {"vg95.ini", "switch", "CheckMMX", "0", 0},
        {"vg95.ini", "Switch", "Quoted", "  spaced  ", 0},
        {"vg95.ini", "Switch", "Single", "x", 0},
        {"vg95.ini", "Switch", "Empty", "", 42},
        {"vg95.ini", "Switch", "Number", "12abc", 12},
        {"vg95.ini", "Switch", "Negative", "-5", -5},
        {"vg95.ini", "Switch", "Plus", "+7", 7},
        {"vg95.ini", "Switch", "Hex", "0x1F", 31},
        {"vg95.ini", "Switch", "Huge", "99999999999999999999", 2147483647},
        {"vg95.ini", "Switch", "Least", "-2147483649", -2147483647 - 1},
        {"vg95.ini", "Switch", "HugeHex", "0x1FFFFFFFF", 2147483647},
        {"vg95.ini", "Switch", "Word", "abc", 0},
        {"vg95.ini", "Switch", "Music", "dflt", 42},  // commented out
        {"vg95.ini", "Switch", "Later", "dflt", 42},  // only the first equal section counts
        {"vg95.ini", "Settings", "FrameWindowPos", "0,1,-1,-1,-1,-1,10,20,630,470", 0},
        {"vg95.ini", "\xA4\x5D", "\xA4\x41", "upper", 0},
        {"vg95.ini", "\xA4\x5D", "\xA4\x61", "dflt", 42},  // trail bytes keep their case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        EXPECT_EQ(ReadString(c.section, c.key, "dflt", c.file), c.text);
        // The call returns an unsigned value, so -5 arrives as 4294967291; the cast turns it back
        // before the comparison.
        EXPECT_EQ(static_cast<int>(GetPrivateProfileInt(c.section, c.key, 42, c.file)), c.number);
    }
}

TEST(Profile, CopiesAtMostTheBufferSize)
{
    TempFolder folder;
    folder.WriteFile("vg95.ini", kSettings);
    // A size of 4 leaves room for three characters and the terminator, so 12abc is cut to 12a. The
    // default below is cut in the same way.
    EXPECT_EQ(ReadString("Switch", "Number", "", "vg95.ini", 4), "12a");
    EXPECT_EQ(ReadString("Switch", "Missing", "default", "vg95.ini", 4), "def");
    EXPECT_EQ(ReadString("Switch", "Missing", nullptr, "vg95.ini"), "");
    // With size 0 there is no room even for a terminator, so the one byte must stay as it is.
    // ReadString can't be used here because it reads its buffer afterwards.
    char untouched = 'u';
    EXPECT_EQ(GetPrivateProfileString("Switch", "Mall", "", &untouched, 0, "vg95.ini"), 0u);
    EXPECT_EQ(untouched, 'u');
}

TEST(Profile, WritingChangesOnlyWhatItNames)
{
    // Mixes LF and CRLF on purpose: a rewritten file has CRLF throughout, while a file that needed
    // no change keeps these exact bytes.
    const std::string before =
        "; comment\n"
        "[Switch]\n"
        "Mall = 3\n"
        "\n"
        "[Settings]\r\n"
        "FrameWindowPos=1\n";
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // The changed line loses the blanks around its equals sign, so "Mall = 3" becomes "Mall=5",
    // but a line that isn't named keeps them. The blank line between sections stays behind a key
    // added to the first one, and a new section gets a blank line before it.
    const Case cases[] = {
        // A key keeps its place and its stored spelling.
        {"SWITCH", "mall", "5", "; comment\r\n[Switch]\r\nMall=5\r\n\r\n[Settings]\r\nFrameWindowPos=1\r\n"},
        // A new key follows the section's last line.
        {"switch", "Music", "1",
         "; comment\r\n[Switch]\r\nMall = 3\r\nMusic=1\r\n\r\n[Settings]\r\nFrameWindowPos=1\r\n"},
        {"Settings", "ToolBar", "0",
         "; comment\r\n[Switch]\r\nMall = 3\r\n\r\n[Settings]\r\nFrameWindowPos=1\r\nToolBar=0\r\n"},
        // A new section comes at the end.
        {"Other", "Key", "v",
         "; comment\r\n[Switch]\r\nMall = 3\r\n\r\n[Settings]\r\nFrameWindowPos=1\r\n\r\n[Other]\r\nKey=v\r\n"},
        // A null value removes the key, a null key the section.
        {"Switch", "MALL", nullptr, "; comment\r\n[Switch]\r\n\r\n[Settings]\r\nFrameWindowPos=1\r\n"},
        {"switch", nullptr, nullptr, "; comment\r\n[Settings]\r\nFrameWindowPos=1\r\n"},
        // Removing what isn't there leaves the file as it was.
        {"Switch", "Music", nullptr, before},
        {"Nothing", nullptr, nullptr, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + (c.key ? c.key : "(null)"));
        // A fresh folder for each case keeps the changes of one case out of the next.
        TempFolder folder;
        // The stored name differs in case from the one passed to the calls. The change must land
        // in this existing file, which is read back under its stored spelling.
        folder.WriteFile("Vg95.ini", before);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "VG95.INI"));
        EXPECT_TRUE(Flush("VG95.INI"));
        EXPECT_EQ(folder.ReadFile("Vg95.ini"), c.after);
    }
}

TEST(Profile, WritingCreatesTheFileInTheCurrentFolder)
{
    TempFolder folder;
    // The backslash must work as a separator here, since the file is read back below as vg95.ini
    // in the temporary folder.
    const std::string path = folder.Path().string() + ".\\vg95.ini";
    EXPECT_TRUE(WritePrivateProfileString("Switch", "Mall", "1", path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "FrameWindowPos", "2,3", path.c_str()));
    // Returns to the first section after another was added; the key must join the existing
    // [Switch] and not start a second one at the end.
    EXPECT_TRUE(WritePrivateProfileString("Switch", "Music", "0", path.c_str()));
    EXPECT_TRUE(Flush(path.c_str()));
    EXPECT_EQ(folder.ReadFile("vg95.ini"), "[Switch]\r\nMall=1\r\nMusic=0\r\n\r\n[Settings]\r\nFrameWindowPos=2,3\r\n");
    EXPECT_EQ(GetPrivateProfileInt("Switch", "Mall", 7, path.c_str()), 1u);

    // Removing from a missing file creates nothing; a missing folder fails.
    EXPECT_TRUE(WritePrivateProfileString("Switch", "Mall", nullptr, "other.ini"));
    EXPECT_TRUE(Flush("other.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "other.ini"));
    // The change itself is accepted although the folder is missing, because the disk isn't written
    // yet. The failure shows at the flush.
    EXPECT_TRUE(WritePrivateProfileString("Switch", "Mall", "1", "NOFOLDER\\vg95.ini"));
    EXPECT_FALSE(Flush("NOFOLDER\\vg95.ini"));
}

TEST(Profile, WritesWaitForTheFlushAndReadsSeeThemAtOnce)
{
    TempFolder folder;
    folder.WriteFile("vg95.ini", kSettings);
    EXPECT_TRUE(WritePrivateProfileString("Switch", "Mall", "4", "vg95.ini"));
    EXPECT_TRUE(WritePrivateProfileString("Switch", "Music", "0", "vg95.ini"));
    EXPECT_EQ(GetPrivateProfileInt("Switch", "Mall", 0, "vg95.ini"), 4u);
    // The file still has its old bytes here, although the read above already returned the new 4.
    EXPECT_EQ(folder.ReadFile("vg95.ini"), kSettings);
    EXPECT_TRUE(Flush("vg95.ini"));
    // The first of the two Mall lines is the one replaced, and the next line keeps its indentation
    // and the blanks around its equals sign.
    EXPECT_NE(folder.ReadFile("vg95.ini").find("Mall=4\r\n  checkmmx = 0"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "vg95.ini.new"));

    // A file changed on disk is read again.
    folder.WriteFile("vg95.ini", "[Switch]\nMall=6\n");
    EXPECT_EQ(GetPrivateProfileInt("Switch", "Mall", 0, "vg95.ini"), 6u);
    // With no pending change the flush succeeds without rewriting: the LF line ends checked below
    // would otherwise have become CRLF.
    EXPECT_TRUE(Flush("vg95.ini"));  // nothing to write
    EXPECT_EQ(folder.ReadFile("vg95.ini"), "[Switch]\nMall=6\n");
}

TEST(Profile, AWriteFailingAtAnyByteKeepsTheOldFileAndTheChanges)
{
    TempFolder folder;
    folder.WriteFile("vg95.ini", kSettings);
    EXPECT_TRUE(WritePrivateProfileString("Switch", "Mall", "4", "vg95.ini"));
    // The last limit equals the old file's size and still cuts the write short, because turning LF
    // into CRLF makes the new contents longer.
    for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{100}, rlim_t{kSettings.size()}}) {
        SCOPED_TRACE(limit);
        {
            // The limit lasts until the end of this block, so the checks that follow run without
            // it.
            FileSizeLimit full(limit);
            EXPECT_FALSE(Flush("vg95.ini"));
        }
        EXPECT_EQ(folder.ReadFile("vg95.ini"), kSettings);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "vg95.ini.new"));
    }
    // No new write call is needed: the 4 set before the loop must have outlived all four failed
    // flushes.
    EXPECT_TRUE(Flush("vg95.ini"));
    EXPECT_EQ(GetPrivateProfileInt("Switch", "Mall", 0, "vg95.ini"), 4u);
}

// The writer is a child process working in this test's folder, killed at
// the 50th byte of its write.
TEST(Profile, AWriterKilledMidwayLeavesTheOldFileWhole)
{
    TempFolder folder;
    folder.WriteFile("vg95.ini", kSettings);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        WritePrivateProfileString("Switch", "Mall", "4", "vg95.ini");
        // Set after the change has been recorded in memory, so that the signal strikes during the
        // flush.
        FileSizeLimit::KillAtByte(50);
        // If the signal doesn't come, the child leaves through _exit with 0, without running the
        // test program's own exit handlers, and the parent's status check fails.
        Flush("vg95.ini");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(folder.ReadFile("vg95.ini"), kSettings);
    // The cut-off bytes are in vg95.ini.new, which is why vg95.ini is still whole.
    EXPECT_EQ(folder.ReadFile("vg95.ini.new").size(), 50u);
    // The next writer clears what the killed one left.
    EXPECT_TRUE(WritePrivateProfileString("Switch", "Mall", "5", "vg95.ini"));
    EXPECT_TRUE(Flush("vg95.ini"));
    EXPECT_EQ(GetPrivateProfileInt("Switch", "Mall", 0, "vg95.ini"), 5u);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "vg95.ini.new"));
}

TEST(Profile, ATargetThatCantBeWrittenReportsItOnce)
{
    TempFolder folder;
    folder.WriteFile("readonly.ini", kSettings);
    ::chmod("readonly.ini", 0444);
    std::filesystem::create_directory("folder.ini");
    // A file in a folder nobody may create files in, root included.
    const char* targets[] = {"readonly.ini", "folder.ini", "/proc/vg95.ini"};
    for (const char* file : targets) {
        SCOPED_TRACE(file);
        // The result isn't checked because a target may be refused here or only at the flush.
        // Either way the flush must return false.
        WritePrivateProfileString("Switch", "Mall", "4", file);
        EXPECT_FALSE(Flush(file));
    }
    EXPECT_EQ(folder.ReadFile("readonly.ini"), kSettings);
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));
    // A refused write is reported by one flush.
    EXPECT_FALSE(WritePrivateProfileString("Switch", "Mall", "4", "folder.ini"));
    // The first flush reports the refusal and clears it, so the second has nothing left to report
    // and succeeds.
    EXPECT_FALSE(Flush("folder.ini"));
    EXPECT_TRUE(Flush("folder.ini"));
}
