#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using testing_support::FileSizeLimit;
using testing_support::TempFolder;

TEST(ResolvePath, FindsExistingComponentsWhateverTheirCase)
{
    TempFolder folder;
    folder.WriteFile("Res/DUNG00.DAT", "d");
    folder.WriteFile("Res/f_chr.Bmh", "f");
    folder.WriteFile("Res/MAGIC44c.WAV", "lower c");
    folder.WriteFile("Res/MAGIC44C.WAV", "upper C");
    const std::string root = folder.Path().string();
    struct Case {
        const char* path;
        std::string native;
    };
    const Case cases[] = {
        {"RES\\DUNG00.DAT", "Res/DUNG00.DAT"},
        {"res\\F_CHR.BMH", "Res/f_chr.Bmh"},
        {"res/dung00.dat", "Res/DUNG00.DAT"},
        {".\\RES\\dung00.DAT", "./Res/DUNG00.DAT"},
        {"RES\\\\DUNG00.DAT", "Res/DUNG00.DAT"},
        // An exact match wins over another spelling.
        {"RES\\MAGIC44c.WAV", "Res/MAGIC44c.WAV"},
        {"RES\\MAGIC44C.WAV", "Res/MAGIC44C.WAV"},
        // Missing components keep their spelling, so files can be created.
        {"RES\\NewFile.TXT", "Res/NewFile.TXT"},
        {"USR\\VESPS000.VGP", "USR/VESPS000.VGP"},
        {"", "."},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.path), c.native) << c.path;
    EXPECT_EQ(ResolvePath((root + "\\RES\\DUNG00.DAT").c_str()), root + "/Res/DUNG00.DAT");
}

TEST(ResolvePath, TrailByteBackslashDoesNotSplitAName)
{
    TempFolder folder;
    // 許 is B3 5C in code page 950.
    folder.WriteFile(u8"許/Data.TXT", "inside");
    EXPECT_EQ(ResolvePath("\xB3\x5C\\data.txt"), std::string(u8"許/Data.TXT"));
    CFile file;
    ASSERT_TRUE(file.Open("\xB3\x5C\\DATA.TXT", CFile::modeRead));
    char bytes[6];
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 6);
    EXPECT_EQ(std::string(bytes, 6), "inside");
}

TEST(ResolvePath, TrailingDotNamesTheFolderItself)
{
    TempFolder folder;
    folder.WriteFile("Game/vg95.ini", "in game");
    folder.WriteFile("odd./vg95.ini", "in odd.");
    const std::string root = folder.Path().string();
    // The current folder followed directly by ".\name".
    EXPECT_EQ(ResolvePath((root + ".\\vg95.ini").c_str()), root + "/vg95.ini");
    EXPECT_EQ(ResolvePath("GAME.\\VG95.INI"), "Game/vg95.ini");
    EXPECT_EQ(ResolvePath("game...\\vg95.ini"), "Game/vg95.ini");
    // A folder whose own name ends in a dot is still reached that way.
    EXPECT_EQ(ResolvePath("odd..\\vg95.ini"), "odd./vg95.ini");
    EXPECT_EQ(ResolvePath("Missing.\\new.ini"), "Missing/new.ini");

    CFile file;
    ASSERT_TRUE(file.Open((root + ".\\vg95.ini").c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_TRUE(file.Write("x", 1));
    file.Close();
    EXPECT_EQ(folder.ReadFile("vg95.ini"), "x");
}

TEST(CFile, WritesReadsSeeksAndMeasures)
{
    TempFolder folder;
    CFile file;
    ASSERT_TRUE(file.Open("DATA.BIN", CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_TRUE(file.Write("0123456789", 10));
    EXPECT_EQ(file.GetLength(), 10);
    EXPECT_EQ(file.GetPosition(), 10);
    EXPECT_EQ(file.Seek(2, CFile::begin), 2);
    char bytes[16] = {};
    EXPECT_EQ(file.Read(bytes, 3), 3);
    EXPECT_EQ(std::string(bytes, 3), "234");
    // Writing right after reading lands at the current position.
    EXPECT_TRUE(file.Write("ab", 2));
    EXPECT_EQ(file.Seek(-2, CFile::end), 8);
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 2);  // short read at the end
    EXPECT_EQ(file.Seek(-3, CFile::current), 7);
    EXPECT_EQ(file.Seek(-20, CFile::current), -1);
    file.Close();
    EXPECT_EQ(folder.ReadFile("DATA.BIN"), "01234ab789");

    // Opened again by another spelling, without truncation.
    ASSERT_TRUE(file.Open("data.bin", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 10);
    file.Close();
    ASSERT_TRUE(file.Open("Data.Bin", CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0);
}

TEST(CFile, ReadsBytesInMemoryAsAFile)
{
    const char bytes[] = "0123456789";
    CFile file;
    ASSERT_TRUE(file.OpenMemory(bytes, 10));
    EXPECT_EQ(file.GetLength(), 10);
    char read[16] = {};
    EXPECT_EQ(file.Seek(-3, CFile::end), 7);
    EXPECT_EQ(file.Read(read, sizeof read), 3);  // short read at the end
    EXPECT_EQ(std::string(read, 3), "789");
    EXPECT_EQ(file.Seek(2, CFile::begin), 2);
    EXPECT_EQ(file.Read(read, 4), 4);
    EXPECT_EQ(std::string(read, 4), "2345");
    EXPECT_EQ(file.GetPosition(), 6);
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_EQ(std::string(bytes), "0123456789");

    // A block is handed out where it lies, without a copy; one past the end is refused.
    std::vector<char> storage;
    EXPECT_EQ(file.ReadBlock(3, storage), bytes + 6);
    EXPECT_EQ(file.GetPosition(), 9);
    EXPECT_EQ(file.ReadBlock(2, storage), nullptr);
    EXPECT_TRUE(storage.empty());

    // No bytes at all is an empty file; a file opened after it has its own length.
    ASSERT_TRUE(file.OpenMemory(bytes, 0));
    EXPECT_EQ(file.GetLength(), 0);
    EXPECT_EQ(file.Read(read, 1), 0);
    TempFolder folder;
    folder.WriteFile("FIVE.BIN", "12345");
    ASSERT_TRUE(file.Open("FIVE.BIN", CFile::modeRead));
    EXPECT_EQ(file.GetLength(), 5);
    // From a file on disk a block is read into the storage.
    EXPECT_EQ(file.Seek(1, CFile::begin), 1);
    const char* block = file.ReadBlock(3, storage);
    ASSERT_EQ(block, storage.data());
    EXPECT_EQ(std::string(block, 3), "234");
    EXPECT_EQ(file.ReadBlock(2, storage), nullptr);
}

TEST(CFile, FailsOnMissingFilesAndFolders)
{
    TempFolder folder;
    std::filesystem::create_directory("Save");
    CFile file;
    EXPECT_FALSE(file.Open("MISSING.DAT", CFile::modeRead));
    EXPECT_FALSE(file.Open("MISSING.DAT", CFile::modeReadWrite));
    EXPECT_FALSE(file.Open("NOFOLDER\\NEW.DAT", CFile::modeCreate | CFile::modeWrite));
    EXPECT_FALSE(file.Open("save", CFile::modeRead));
    EXPECT_FALSE(file.Open("SAVE", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
    EXPECT_FALSE(file.IsOpen());
    char byte;
    EXPECT_EQ(file.Read(&byte, 1), -1);
    EXPECT_FALSE(file.Write(&byte, 1));
    EXPECT_EQ(file.GetLength(), -1);
    EXPECT_EQ(file.Seek(0, CFile::begin), -1);
}

TEST(CFile, OnlyRegularFilesOpenAndNothingWaitsForAFifo)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo("SLOT.VGP", 0600), 0);
    folder.WriteFile("real.bin", "bytes");
    ASSERT_EQ(::symlink("real.bin", "link.bin"), 0);
    CFile file;
    // A FIFO without a writer or reader would hold a blocking open for good.
    for (unsigned flags : {unsigned{CFile::modeRead}, unsigned{CFile::modeReadWrite},
                           CFile::modeCreate | CFile::modeWrite, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite}) {
        SCOPED_TRACE(flags);
        EXPECT_FALSE(file.Open("slot.vgp", flags));
    }
    EXPECT_FALSE(file.Open("/dev/null", CFile::modeRead));
    // A link to a regular file opens; a new file is never made through one.
    ASSERT_TRUE(file.Open("link.bin", CFile::modeRead));
    file.Close();
    EXPECT_FALSE(file.Open("link.bin", CFile::modeCreateNew | CFile::modeWrite));
    EXPECT_FALSE(file.Open("real.bin", CFile::modeCreateNew | CFile::modeWrite));
    EXPECT_EQ(folder.ReadFile("real.bin"), "bytes");
    ASSERT_TRUE(file.Open("NEW.BIN", CFile::modeCreateNew | CFile::modeWrite));
    EXPECT_TRUE(file.Write("n", 1));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(folder.ReadFile("NEW.BIN"), "n");
    // Nor is a FIFO replaced or counted as a file to write.
    EXPECT_FALSE(WriteWholeFile("SLOT.VGP", "x", 1));
}

TEST(CFile, CloseReportsBytesThatCouldNotBeWritten)
{
    TempFolder folder;
    CFile file;
    ASSERT_TRUE(file.Open("SAVE.DAT", CFile::modeCreate | CFile::modeWrite));
    {
        FileSizeLimit full(10);
        EXPECT_TRUE(file.Write("0123456789abcdef", 16));  // still in the buffer
        EXPECT_FALSE(file.Close());
    }
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Close());  // nothing open, nothing lost

    ASSERT_TRUE(file.Open("SAVE.DAT", CFile::modeCreate | CFile::modeWrite));
    {
        FileSizeLimit full(10);
        EXPECT_TRUE(file.Write("0123456789abcdef", 16));
        EXPECT_FALSE(file.Flush());
    }
    EXPECT_FALSE(file.Close());  // the failed flush is remembered
    ASSERT_TRUE(file.Open("SAVE.DAT", CFile::modeCreate | CFile::modeWrite));
    EXPECT_TRUE(file.Write("0123456789abcdef", 16));
    EXPECT_TRUE(file.Close());
}

TEST(WriteWholeFile, GivesTheOldFileOrTheNewOne)
{
    TempFolder folder;
    folder.WriteFile("Res/Data.bin", "old bytes");
    ::chmod("Res/Data.bin", 0640);
    const std::string bytes(10000, 'n');
    for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t{9999}}) {
        SCOPED_TRACE(limit);
        FileSizeLimit full(limit);
        EXPECT_FALSE(WriteWholeFile("RES\\DATA.BIN", bytes.data(), bytes.size()));
    }
    EXPECT_EQ(folder.ReadFile("Res/Data.bin"), "old bytes");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Res/Data.bin.new"));

    EXPECT_TRUE(WriteWholeFile("RES\\DATA.BIN", bytes.data(), bytes.size()));
    EXPECT_EQ(folder.ReadFile("Res/Data.bin"), bytes);
    struct stat info;
    ASSERT_EQ(::stat("Res/Data.bin", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Res"), {}), 1);

    // A read-only file, a folder and a missing folder are refused.
    folder.WriteFile("locked.bin", "locked");
    ::chmod("locked.bin", 0444);
    for (const char* path : {"locked.bin", "Res", "NOFOLDER\\X.BIN"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(WriteWholeFile(path, "x", 1));
    }
    EXPECT_EQ(folder.ReadFile("locked.bin"), "locked");
}

// A writer holds its temporary file until it has renamed it: the sweep of
// what interrupted writes left, run by another program or by a dialog at any
// moment, removes only a temporary that nobody holds.
TEST(WriteWholeFile, ASweepRemovesOnlyATemporaryNoLiveWriterHolds)
{
    TempFolder folder;
    folder.WriteFile("Data.bin", "old bytes");
    {
        CFile writer;
        ASSERT_TRUE(writer.Open("Data.bin.new", CFile::modeCreateNew | CFile::modeHeld | CFile::modeWrite));
        ASSERT_TRUE(writer.Write("half", 4) && writer.Flush());
        RemoveInterruptedWrite("Data.bin");
        EXPECT_EQ(folder.ReadFile("Data.bin.new"), "half");
        // A second writer of the same file neither takes the temporary over
        // nor writes through it.
        EXPECT_FALSE(WriteWholeFile("Data.bin", "other", 5));
        EXPECT_EQ(folder.ReadFile("Data.bin.new"), "half");
        CFile second;
        EXPECT_FALSE(second.Open("Data.bin.new", CFile::modeCreateNew | CFile::modeHeld | CFile::modeWrite));
    }
    // Closed without its rename, as when its writer was killed: swept.
    RemoveInterruptedWrite("Data.bin");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Data.bin.new"));
    EXPECT_EQ(folder.ReadFile("Data.bin"), "old bytes");

    // A sweep after every write of a whole-file write and of a copy.
    int sweeps = 0;
    SetFileWriteHook([&] {
        ++sweeps;
        RemoveInterruptedWrite("Data.bin");
        RemoveInterruptedWrite("COPY.BIN");
    });
    const std::string bytes(3 << 20, 'n');
    const bool written = WriteWholeFile("Data.bin", bytes.data(), bytes.size());
    const bool copied = CopyWholeFile("Data.bin", "COPY.BIN");
    SetFileWriteHook(nullptr);
    EXPECT_TRUE(written);
    EXPECT_TRUE(copied);
    EXPECT_GE(sweeps, 4);
    EXPECT_EQ(folder.ReadFile("Data.bin"), bytes);
    EXPECT_EQ(folder.ReadFile("COPY.BIN"), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

// A file far larger than memory: only the parts that hold data are read and
// written, a piece at a time, and the holes stay holes.
TEST(CopyWholeFile, CopiesAFileOfAnySizeKeepingItsHolesOrKeepsTheTargetAsItWas)
{
    TempFolder folder;
    constexpr off_t kTebibyte = off_t{1} << 40;
    const std::pair<off_t, std::string> marks[] = {
        {0, "start"}, {(off_t{5} << 30) + 7, "inside"}, {kTebibyte - 3, "end"}};
    {
        const int fd = ::open("BIG.DAT", O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        for (const auto& [at, text] : marks) ASSERT_EQ(::pwrite(fd, text.data(), text.size(), at), static_cast<ssize_t>(text.size()));
        ASSERT_EQ(::close(fd), 0);
    }
    ASSERT_EQ(std::filesystem::file_size("BIG.DAT"), static_cast<uintmax_t>(kTebibyte));

    // The disk fills up: nothing is made under the name, an old file stays.
    folder.WriteFile("OLD.DAT", "old");
    for (const char* target : {"COPY.DAT", "OLD.DAT"}) {
        SCOPED_TRACE(target);
        FileSizeLimit full(1 << 20);
        EXPECT_FALSE(CopyWholeFile("BIG.DAT", target));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "COPY.DAT"));
    EXPECT_EQ(folder.ReadFile("OLD.DAT"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);

    ASSERT_TRUE(CopyWholeFile("BIG.DAT", "OLD.DAT"));
    struct stat info;
    ASSERT_EQ(::stat("OLD.DAT", &info), 0);
    EXPECT_EQ(info.st_size, kTebibyte);
    EXPECT_LT(info.st_blocks * 512, 64 << 20);
    const int fd = ::open("OLD.DAT", O_RDONLY);
    ASSERT_GE(fd, 0);
    for (const auto& [at, text] : marks) {
        std::string read(text.size(), '\0');
        EXPECT_EQ(::pread(fd, read.data(), read.size(), at), static_cast<ssize_t>(read.size()));
        EXPECT_EQ(read, text);
    }
    char between = 'x';
    EXPECT_EQ(::pread(fd, &between, 1, off_t{1} << 30), 1);
    EXPECT_EQ(between, 0);
    ::close(fd);

    // What isn't a regular file, or isn't there, is not copied.
    std::filesystem::create_directory("FOLDER");
    EXPECT_FALSE(CopyWholeFile("FOLDER", "COPY.DAT"));
    EXPECT_FALSE(CopyWholeFile("MISSING.DAT", "COPY.DAT"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "COPY.DAT"));
}

TEST(Files, ExistRemoveAndCreateFolders)
{
    TempFolder folder;
    folder.WriteFile("Usr/VESPS000.VGP", "save");
    EXPECT_TRUE(FileExists("USR\\vesps000.vgp"));
    EXPECT_FALSE(FileExists("USR"));  // a folder is not a file
    EXPECT_FALSE(FileExists("USR\\VESPS001.VGP"));
    EXPECT_TRUE(RemoveFile("usr\\VESPS000.VGP"));
    EXPECT_FALSE(FileExists("Usr/VESPS000.VGP"));
    EXPECT_FALSE(RemoveFile("usr\\VESPS000.VGP"));
    EXPECT_TRUE(CreateFolder("usr\\Sub"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Usr/Sub"));
    EXPECT_FALSE(CreateFolder("USR\\SUB"));  // already there
}
