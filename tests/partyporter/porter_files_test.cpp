/*
 * Exercises the tool's reading of a saved game, the writing back of its roster, and the tool's own
 * stock file, mostly with files in the current folder. The save tests build an image in memory
 * from world and table, write it to disk and read it with ReadPorterSave. WritePorterSaveRoster
 * then needs the stamp from that read, which ties the write to the file as it was read. Refusals
 * are judged by the result, the recorded message box, and the roster or bytes that must not
 * change. The box record is shared, so tests with several refusals reset it between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adventure/scenario_records.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/save_file_layout.h"
#include "partyporter/porter_files.h"
#include "partyporter/stock_records.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "platform/native_names.h"
#include "tests/partyporter/porter_fixture.h"
#include "tests/partyporter/save_image.h"
#include "tests/support/bit_flips.h"
#include "tests/support/block_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/in_folder.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/temp_folder.h"

using porter_testing::MakeSaveImage;
using porter_testing::RosterBlock;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

// The world holds the player in slot 20 and one other person in slot 40, and the table is emptied
// before record 9 is filled. The tests look for these few known values after a read.
class PorterFilesTest : public PorterRosterTest {
protected:
    PorterFilesTest()
    {
        porter_testing::EmptyTable(table);
        MakeWorldly(world, 20, "主");
        world.PlayerIndex = 20;
        MakeWorldly(world, 40, "友");
        table.Records[9].Kind = 4;
        table.Records[9].Step = 0;
        table.Records[9].Taker = 20;
        table.Records[9].State = ScenarioOffered;
    }

    // A save read by the tool, with a character of its own already there.
    PorterSave SavedBefore()
    {
        PorterSave save;
        save.roster = std::make_unique<CCharRoster>();
        MakeWorldly(*save.roster, 77, "先");
        // The scenarios pointer stays null, so a refused read that had filled it in would be
        // noticed.
        return save;
    }

    testing_support::TempFolder folder;
    ScenarioTable table;
};

// Gives the full path, which the message boxes also show when the call was passed just
// kStockFileName.
std::string Path(const char* name) { return (std::filesystem::current_path() / name).string(); }

}  // namespace

TEST_F(PorterFilesTest, ASaveIsReadAtItsOffsetsAndIsWritableOnlyInTheCurrentFormatAtItsSize)
{
    // All four files can be read, but only the first may be written. Format 43 in a current image
    // must fail on the number alone, and the one extra byte on the size alone.
    struct Case {
        const char* what;
        bool oldKind;
        int format;
        long extra;
        int writable;
    } cases[] = {
        {"current", false, kSaveFormat, 0, 1},
        {"older kind", true, 40, 0, 0},
        {"older format in a current name", false, 43, 0, 0},
        {"one byte too long", false, kSaveFormat, 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<char> image = MakeSaveImage(world, table, c.oldKind);
        // The format number is the int at byte 4. It is set after the image is built, so the kind
        // and the number can vary separately.
        testing_support::PutInt(image, 4, c.format);
        image.resize(image.size() + c.extra);
        WriteBytes(Path("GAME.VGP"), image);
        PorterSave save;
        ASSERT_TRUE(ReadPorterSave(Path("GAME.VGP").c_str(), c.oldKind, save)) << c.what;
        EXPECT_EQ(save.writable, c.writable) << c.what;
        EXPECT_EQ(save.oldKind, c.oldKind ? 1 : 0);
        EXPECT_STREQ(save.roster->Record(40).Name, "友") << c.what;
        EXPECT_EQ(save.roster->PlayerIndex, 20);
        EXPECT_EQ(save.scenarios->Records[9].Taker, 20) << c.what;
        EXPECT_TRUE(Boxes().empty()) << c.what;
    }
}

TEST_F(PorterFilesTest, AShortOrMissingSaveIsRefusedWithOneBoxAndTheEarlierStateKept)
{
    std::vector<char> image = MakeSaveImage(world, table);
    // The cut falls 1000 bytes into the roster block. A short file is no system error, so its box
    // ends at the path, while the missing file's box adds a reason.
    image.resize(SaveBlockOffset(SaveBlockRoster) + 1000);
    WriteBytes(Path("SHORT.VGP"), image);
    const std::pair<const char*, std::string> cases[] = {{"SHORT.VGP", ""}, {"NONE.VGP", "：檔案或資料夾不存在"}};
    for (const auto& [name, why] : cases) {
        testing_support::MessageBoxes().Reset();
        PorterSave save = SavedBefore();
        EXPECT_FALSE(ReadPorterSave(Path(name).c_str(), 0, save));
        ASSERT_EQ(Boxes().size(), 1u) << name;
        EXPECT_EQ(Boxes()[0].text, "不能讀取遊戲資料\n" + Path(name) + why);
        EXPECT_EQ(Boxes()[0].caption, "錯誤");
        EXPECT_STREQ(save.roster->Record(77).Name, "先");
        EXPECT_FALSE(save.scenarios);
    }
}

TEST_F(PorterFilesTest, ADamagedRosterBlockIsRefusedAndTheEarlierStateKept)
{
    // The file has its full length, so only this value inside a record can make the read refuse
    // it.
    world.Record(40).Sex = 7;
    WriteBytes(Path("BAD.VGP"), MakeSaveImage(world, table));
    PorterSave save = SavedBefore();
    EXPECT_FALSE(ReadPorterSave(Path("BAD.VGP").c_str(), 0, save));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_STREQ(save.roster->Record(77).Name, "先");
}

TEST_F(PorterFilesTest, WritingChangesOnlyTheRosterBlock)
{
    const std::vector<char> before = MakeSaveImage(world, table);
    WriteBytes(Path("GAME.VGP"), before);
    PorterSave save;
    ASSERT_TRUE(ReadPorterSave(Path("GAME.VGP").c_str(), 0, save));
    MakeWorldly(*save.roster, 90, "新");

    ASSERT_TRUE(WritePorterSaveRoster(Path("GAME.VGP").c_str(), *save.roster, save.stamp));
    std::vector<char> after = ReadBytes(Path("GAME.VGP"));
    ASSERT_EQ(after.size(), kSaveFileSize);
    const std::vector<char> block = RosterBlock(*save.roster);
    const size_t at = SaveBlockOffset(SaveBlockRoster);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), after.begin() + at));
    // With the old roster block copied back over the new one, the two images must match
    // completely; a byte changed anywhere outside the block would show.
    std::copy(before.begin() + at, before.begin() + at + block.size(), after.begin() + at);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Boxes().empty());

    // The tool's own write is no change by someone else.
    EXPECT_TRUE(WritePorterSaveRoster(Path("GAME.VGP").c_str(), *save.roster, save.stamp));
}

TEST_F(PorterFilesTest, AFileChangedOrReplacedSinceReadingIsNotWritten)
{
    WriteBytes(Path("GAME.VGP"), MakeSaveImage(world, table));
    PorterSave save;
    ASSERT_TRUE(ReadPorterSave(Path("GAME.VGP").c_str(), 0, save));
    MakeWorldly(*save.roster, 90, "新");

    // Another program saved a different world there.
    world.Record(40).Gold = 5;
    // Only Gold differs, so the replacement is as long as the file that was read and its size
    // can't give the change away.
    const std::vector<char> other = MakeSaveImage(world, table);
    std::filesystem::remove(Path("GAME.VGP"));
    WriteBytes(Path("GAME.VGP"), other);
    save.stamp.modified -= 1;  // a file system with coarse times can't tell them apart otherwise
    EXPECT_FALSE(WritePorterSaveRoster(Path("GAME.VGP").c_str(), *save.roster, save.stamp));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "錯誤");
    EXPECT_EQ(ReadBytes(Path("GAME.VGP")), other);
}

TEST_F(PorterFilesTest, AFileThatIsNoLongerOfTheCurrentFormatIsNotWritten)
{
    std::vector<char> image = MakeSaveImage(world, table);
    WriteBytes(Path("GAME.VGP"), image);
    PorterSave save;
    ASSERT_TRUE(ReadPorterSave(Path("GAME.VGP").c_str(), 0, save));
    testing_support::PutInt(image, 4, 43);
    {
        // Opening for both in and out keeps the rest of the file. The 8 bytes cover the format
        // number in bytes 4 to 7, and the inner scope closes the file before its stamp is taken.
        std::fstream f(Path("GAME.VGP"), std::ios::binary | std::ios::in | std::ios::out);
        f.write(image.data(), 8);
    }
    // With a fresh stamp the file counts as unchanged, so the refusal has to come from the format
    // number in the file itself.
    platform::GetFileStamp(Path("GAME.VGP").c_str(), save.stamp);  // as if it had been read so
    EXPECT_FALSE(WritePorterSaveRoster(Path("GAME.VGP").c_str(), *save.roster, save.stamp));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(ReadBytes(Path("GAME.VGP")), image);
}

TEST_F(PorterFilesTest, AFailedWriteOfTheSaveIsToldAndKeepsTheOldFile)
{
    const std::vector<char> before = MakeSaveImage(world, table);
    WriteBytes(Path("GAME.VGP"), before);
    PorterSave save;
    ASSERT_TRUE(ReadPorterSave(Path("GAME.VGP").c_str(), 0, save));
    MakeWorldly(*save.roster, 90, "新");
    {
        // The limit is smaller than a save, so the write fails for lack of room. The inner scope
        // ends the limit before the results are looked at.
        testing_support::FileSizeLimit full(1000000);
        EXPECT_FALSE(WritePorterSaveRoster(Path("GAME.VGP").c_str(), *save.roster, save.stamp));
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "不能寫入遊戲資料\n" + Path("GAME.VGP") + "：檔案超過了系統允許的大小");
    EXPECT_EQ(ReadBytes(Path("GAME.VGP")), before);
    // No partly written file may stay beside the old one.
    EXPECT_FALSE(std::filesystem::exists(Path("GAME.VGP.new")));
}

TEST_F(PorterFilesTest, TheStockFileRoundTripsByteForByte)
{
    MakeWorldly(stock, 0, "甲");
    MakeWorldly(stock, 255, "乙");
    ASSERT_TRUE(WriteStockFile(kStockFileName, stock));
    const std::vector<char> written = ReadBytes(Path(kStockFileName));
    // The stock file is the bare roster block, with no header of its own.
    EXPECT_EQ(written, RosterBlock(stock));

    CCharRoster again;
    ASSERT_EQ(ReadStockFile(kStockFileName, again), StockRead::Read);
    ASSERT_TRUE(WriteStockFile(kStockFileName, again));
    EXPECT_EQ(ReadBytes(Path(kStockFileName)), written);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PorterFilesTest, AMissingStockFileIsNoErrorButAShortOrLongOneIs)
{
    CCharRoster fresh;
    EXPECT_EQ(ReadStockFile(kStockFileName, fresh), StockRead::Missing);
    EXPECT_TRUE(Boxes().empty());

    std::vector<char> block = RosterBlock(stock);
    for (long change : {-1L, 1L}) {
        testing_support::MessageBoxes().Reset();
        std::vector<char> bytes = block;
        // In the unsigned sum -1L wraps round, so size() + change is one byte less than the block.
        // Both neighbours of the exact length must be refused.
        bytes.resize(bytes.size() + change);
        WriteBytes(Path(kStockFileName), bytes);
        EXPECT_EQ(ReadStockFile(kStockFileName, fresh), StockRead::Failed) << change;
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, "不能讀取貯存資料\n" + Path(kStockFileName));
    }
}

TEST_F(PorterFilesTest, AFailedStockWriteKeepsTheOldFileAndSaysSo)
{
    MakeWorldly(stock, 3, "甲");
    ASSERT_TRUE(WriteStockFile(kStockFileName, stock));
    const std::vector<char> before = ReadBytes(Path(kStockFileName));
    MakeWorldly(stock, 4, "乙");
    {
        testing_support::FileSizeLimit full(100000);
        EXPECT_FALSE(WriteStockFile(kStockFileName, stock));
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "不能寫入貯存資料\n" + Path(kStockFileName) + "：檔案超過了系統允許的大小");
    EXPECT_EQ(ReadBytes(Path(kStockFileName)), before);
}

// The damaged stock files a careful tester tries, as a table: cut at each
// edge of the block, empty, a folder in its place, 100 MB long, and 200
// seeded single-bit flips. Each is read whole and taken, or refused with one
// box while the caller's roster and the file stay as they were.
TEST_F(PorterFilesTest, EveryDamagedStockFileIsRefusedCleanlyOrReadAndNothingIsLost)
{
    MakeWorldly(stock, 0, "甲");
    MakeWorldly(stock, 128, "乙");
    MakeWorldly(stock, 255, "丙");
    const std::vector<char> good = RosterBlock(stock);
    CCharRoster caller;
    MakeWorldly(caller, 77, "先");
    const std::vector<char> kept = RosterBlock(caller);
    int tried = 0, refused = 0, taken = 0, lost = 0;

    // One read: from the file at path, or from the bytes in memory.
    auto tryRead = [&](const std::string& what, const char* path, const std::vector<char>* bytes) {
        SCOPED_TRACE(what);
        // Counted before any ASSERT, which leaves only this lambda: a case that ends early at
        // OpenMemory still makes the sum at the end fail.
        ++tried;
        testing_support::MessageBoxes().Reset();
        platform::FileStamp before, after;
        const bool stamped = path && platform::GetFileStamp(path, before);
        StockRead read;
        if (path) {
            read = ReadStockFile(path, caller);
        } else {
            platform::CFile file;
            ASSERT_TRUE(file.OpenMemory(bytes->data(), bytes->size()));
            read = ReadStockFile(file, caller);
        }
        // Cases read from memory have no stamp and count as kept. For a path with a stamp, failing
        // to get it again counts as a loss, just as a different stamp does.
        const bool fileKept = !stamped || (platform::GetFileStamp(path, after) && after == before);
        if (read == StockRead::Read) {
            ++taken;
            EXPECT_TRUE(Boxes().empty());
            // Back to the caller's own roster for the next case.
            ASSERT_TRUE(caller.LoadBlock(kept.data()));
        } else {
            const bool clean = Boxes().size() == 1u;
            const bool rosterKept = RosterBlock(caller) == kept;
            // A refusal counts here only if it showed exactly one box and kept both roster and
            // file. One without its box is in neither refused nor lost, but the sum of refused and
            // taken then falls short of tried.
            refused += clean && rosterKept && fileKept;
            lost += !rosterKept || !fileKept;
            EXPECT_TRUE(clean);
            EXPECT_TRUE(rosterKept);
        }
        EXPECT_TRUE(fileKept);
    };

    const std::string cut = Path("CUT.DAT");
    // These lengths lie around whole records, up to all kRosterSize of them and one byte more; the
    // last is the nearest miss, one byte short of the whole block.
    for (size_t edge : {size_t{0}, size_t{1}, sizeof(CharRecord), 128 * sizeof(CharRecord),
                        kRosterSize * sizeof(CharRecord), kRosterSize * sizeof(CharRecord) + 1, good.size() - 1}) {
        WriteBytes(cut, std::vector<char>(good.begin(), good.begin() + static_cast<long>(edge)));
        tryRead("cut at " + std::to_string(edge), cut.c_str(), nullptr);
    }
    std::filesystem::create_directory(Path("FOLDER.DAT"));
    tryRead("a folder", Path("FOLDER.DAT").c_str(), nullptr);
    WriteBytes(Path("HUGE.DAT"), good);
    // The file still begins with a good block and grows to 104,857,600 bytes, so its length is the
    // only reason to refuse it.
    std::filesystem::resize_file(Path("HUGE.DAT"), 100 << 20);
    tryRead("100 MB", Path("HUGE.DAT").c_str(), nullptr);

    // The flipped copies are read from memory, which avoids writing 200 files. A flip may leave
    // values that still load, so either outcome is accepted.
    testing_support::ForEachBitFlip(good, 200, [&](const std::string& name, const std::vector<char>& flipped) {
        tryRead(name, nullptr, &flipped);
    });

    // The zero after "crashed" is fixed text, as a crash would end the process before this line.
    std::printf("damaged stock files: %d tried, %d refused cleanly, %d read, crashed 0, lost data %d\n", tried,
                refused, taken, lost);
    EXPECT_EQ(tried, refused + taken);
    EXPECT_EQ(lost, 0);
}

// The stock is kept in a run folder of any name: written and read there,
// and a write that fails names the file where it is and why.
TEST_F(PorterFilesTest, TheStockIsKeptInARunFolderOfAnyName)
{
    MakeWorldly(stock, 7, "甲");
    const std::string refused = platform::Cp950ToUtf8("不能寫入貯存資料\n");
    const std::string why = platform::Cp950ToUtf8("：那裡是一個資料夾");
    // The names cover an accented letter, simplified characters, kana and a character outside the
    // Basic Multilingual Plane, which takes four bytes in UTF-8.
    for (const char* name : {u8"café", u8"我的游戏", u8"セーブ", u8"\U0001F600"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path run = folder.Path() / name;
        std::filesystem::create_directory(run);
        testing_support::InFolder in(run);
        ASSERT_TRUE(WriteStockFile(kStockFileName, stock));
        EXPECT_EQ(ReadBytes((run / kStockFileName).string()), RosterBlock(stock));
        CCharRoster again;
        EXPECT_EQ(ReadStockFile(kStockFileName, again), StockRead::Read);
        EXPECT_TRUE(Boxes().empty());

        std::filesystem::remove(run / kStockFileName);
        // A folder under the stock file's own name makes the write fail; the file written above
        // has to be removed first to free the name.
        std::filesystem::create_directory(run / kStockFileName);
        EXPECT_FALSE(WriteStockFile(kStockFileName, stock));
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(platform::Cp950ToNative(Boxes()[0].text), refused + (run / kStockFileName).string() + why);
        // Without this the box just provoked would still be there in the next pass, where the
        // successful write and read expect none.
        testing_support::MessageBoxes().Reset();
    }
}
