/*
 * Saves a roster as one binary block, loads it into another roster and checks both the bytes and
 * the resulting state. A shared fixture fills two characters and the lists behind them, and can
 * also save that block once and then load copies with a single value changed. The tests separate
 * three outcomes of damage: an index out of range is mended on loading, a value out of its range
 * refuses the whole block, and a short file does the same. A refusal shows one message box and
 * must leave the receiving roster as it was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/block_files.h"
#include "tests/support/temp_path.h"
#include "tests/support/recording_message_box.h"

using testing_support::MessageBoxes;

namespace {

using testing_support::IntAt;
using testing_support::LoadFrom;
using testing_support::PutInt;
using testing_support::ReadBytes;
using testing_support::SaveTo;
using testing_support::TempPath;
using testing_support::WriteBytes;

// The character slots come first, 256 of 6104 bytes each, and 256 * 6104 = 1562624. The player
// index is the first value after them.
constexpr size_t kTail = 1562624;

class RosterBlockTest : public RosterTest {
protected:
    // A roster with something in every part of the block.
    void Fill()
    {
        CharRecord& a = Add(5);
        a.BirthMonth = 9;
        a.BirthDay = 30;
        roster.SetName(5, "艾爾文");
        roster.SetTitle(5, "流浪的");
        // 999 marks the leader of a party instead of naming a slot; the second character below
        // follows by linking to slot 5.
        a.PartyLink = 999;
        a.Items[0].Id = 2;
        a.Items[0].Category = 0;
        std::strcpy(a.Items[0].Name, "長劍");
        a.Equipment[0] = 0;
        a.RequestLink[0] = 12;
        CharRecord& b = Add(6);
        b.PartyLink = 5;
        b.Sex = 1;
        // Several values of this character sit on the limits of their ranges, such as 31 December,
        // 100000000 gold and alignments of 100 and 0, so every load of this block also shows that
        // those limits are accepted.
        b.BirthMonth = 12;
        b.BirthDay = 31;
        b.Gold = 100000000;
        b.Activity = ActivityRetired;
        b.Lodging = LodgingFamilyHome;
        b.Alignment[AlignOrder] = 100;
        b.Alignment[AlignChaos] = 0;
        roster.PlayerIndex = 5;
        roster.Formation[4] = 6;
        roster.LockOpener = 6;
        roster.NameCounters[3] = 77;
        roster.Storage[1].Id = 440;
        roster.Exhibit[63].Id = 25;
        roster.StolenItemLog[0].Id = 3;
    }

    // Fill()'s block with one value of slot 6 changed, written to path and
    // loaded into into after the recorded boxes are cleared; LoadFrom's
    // result. A familiarity is a byte of its own.
    int LoadWithValue(CCharRoster& into, const std::string& path, size_t offset, int32_t value)
    {
        // The block is built on the first call only and then kept in good, so later cases in the
        // same test neither fill nor save the roster again.
        if (good.empty()) {
            Fill();
            EXPECT_EQ(SaveTo(roster, path), 1);
            good = ReadBytes(path);
        }
        // Each case alters a fresh copy, so no earlier change can be the reason for a refusal.
        std::vector<char> bytes = good;
        if (IsFamiliarity(offset))
            bytes[6 * 6104 + offset] = static_cast<char>(value);
        else
            PutInt(bytes, 6 * 6104 + offset, value);
        WriteBytes(path, bytes);
        // Boxes are recorded across calls, so they are emptied here for the caller to count only
        // those of this load.
        MessageBoxes().boxes.clear();
        return LoadFrom(into, path);
    }

    // One byte for each of the 256 characters: 4876 + 256 = 5132.
    static bool IsFamiliarity(size_t offset) { return offset >= 4876 && offset < 5132; }

    std::vector<char> good;
};

TEST_F(RosterBlockTest, RoundTripsByteForByteAtTheFieldOffsets)
{
    Fill();
    const std::string first = TempPath("roster_a.bin");
    const std::string second = TempPath("roster_b.bin");
    ASSERT_EQ(SaveTo(roster, first), 1);
    const std::vector<char> bytes = ReadBytes(first);
    // The size is fixed and does not depend on how many slots are in use. GetSaveSize has to give
    // the same number.
    ASSERT_EQ(bytes.size(), 1604340u);
    EXPECT_EQ(roster.GetSaveSize(), 1604340);

    const size_t slot5 = 5 * 6104;
    EXPECT_EQ(IntAt(bytes, slot5), 5);
    // The name starts at byte 8 and has 17 bytes including its ending zero, which puts the title
    // at 25.
    EXPECT_STREQ(bytes.data() + slot5 + 8, "艾爾文");
    EXPECT_STREQ(bytes.data() + slot5 + 25, "流浪的");
    EXPECT_EQ(IntAt(bytes, slot5 + 3848), 999);
    EXPECT_EQ(IntAt(bytes, slot5 + 372), 2);
    EXPECT_EQ(IntAt(bytes, slot5 + 5164), 12);
    EXPECT_EQ(IntAt(bytes, 6 * 6104 + 3848), 5);
    // A slot that was never filled is still written, with -1 as its id.
    EXPECT_EQ(IntAt(bytes, 7 * 6104), -1);
    EXPECT_EQ(IntAt(bytes, kTail), 5);
    EXPECT_EQ(IntAt(bytes, kTail + 4 + 4 * 4), 6);   // formation cell 4
    EXPECT_EQ(IntAt(bytes, 1562664), 6);             // lock opener
    EXPECT_EQ(IntAt(bytes, 1562740 + 3 * 4), 77);    // name counter 3
    // An item record takes 216 bytes. The storage's 64 records end at 1562868 + 64 * 216 =
    // 1576692, where the exhibit begins, and 64 more end at 1590516, where the log begins.
    EXPECT_EQ(IntAt(bytes, 1562868 + 216), 440);     // storage slot 1
    EXPECT_EQ(IntAt(bytes, 1576692 + 63 * 216), 25); // exhibit slot 63
    EXPECT_EQ(IntAt(bytes, 1590516), 3);             // stolen-item log slot 0

    // The house's run-time state starts afresh; the log's records are kept
    // and counted (slot 0 has no name, so it holds no item).
    CCharRoster loaded;
    // These four are set to values a load must clear, since a fresh roster could pass the checks
    // without any reset.
    loaded.StolenItemCount = 5;
    loaded.StolenItemUnreported[2] = 1;
    loaded.HouseArrears = 3;
    loaded.HomeNewsShown = 1;
    ASSERT_EQ(LoadFrom(loaded, first), 1);
    EXPECT_EQ(loaded.GetStolenItemCount(), 0);
    EXPECT_EQ(loaded.IsStolenItemUnreported(2), 0);
    EXPECT_EQ(loaded.HouseArrears, 0);
    EXPECT_EQ(loaded.IsHomeNewsShown(), 0);
    EXPECT_EQ(loaded.StolenItemLog[0].Id, 3);
    ASSERT_EQ(SaveTo(loaded, second), 1);
    // Saving the loaded roster again gives the same bytes, so loading altered nothing in a sound
    // block.
    EXPECT_TRUE(ReadBytes(second) == bytes);
    EXPECT_TRUE(MessageBoxes().boxes.empty());
}

TEST_F(RosterBlockTest, ShortReadReportsAndKeepsTheRoster)
{
    Fill();
    const std::string path = TempPath("roster_short.bin");
    ASSERT_EQ(SaveTo(roster, path), 1);
    std::vector<char> bytes = ReadBytes(path);
    // One missing byte is enough to refuse the block.
    bytes.pop_back();
    WriteBytes(path, bytes);

    CCharRoster other;
    other.PlayerIndex = 9;
    EXPECT_EQ(LoadFrom(other, path), 0);
    // The index set before the load survives and slot 5 is still empty, so nothing of the short
    // block has reached the roster.
    EXPECT_EQ(other.PlayerIndex, 9);
    EXPECT_EQ(other.Record(5).Id, -1);
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "無法正常讀入\n可能是磁碟機不對");
    EXPECT_EQ(MessageBoxes().boxes[0].caption, "警告");
}

TEST_F(RosterBlockTest, FailedWriteReportsAndReturnsZero)
{
    const std::string path = TempPath("roster_ro.bin");
    // The file must exist before it can be opened for reading. Opened that way it takes no writes,
    // which makes Save fail.
    WriteBytes(path, {'x'});
    platform::CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
    EXPECT_EQ(roster.Save(file), 0);
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "無法正常寫入\n可能是容量不足或是磁碟機不對");
}

TEST_F(RosterBlockTest, BadIndexesInALoadedBlockBecomeAbsent)
{
    Fill();
    const std::string path = TempPath("roster_bad.bin");
    ASSERT_EQ(SaveTo(roster, path), 1);
    std::vector<char> bytes = ReadBytes(path);
    const size_t slot5 = 5 * 6104;
    std::memset(bytes.data() + slot5 + 8, 'A', 17 + 19);  // name and title without a zero
    PutInt(bytes, slot5 + 3848, 4000);                    // party link
    PutInt(bytes, slot5 + 228, 52);                       // feature
    PutInt(bytes, slot5 + 104, -2);                       // spouse
    PutInt(bytes, slot5 + 5148, 17);                      // current town
    PutInt(bytes, slot5 + 68, 9);                         // first class
    PutInt(bytes, slot5 + 372, 446);                      // carried item id
    PutInt(bytes, slot5 + 3828, 16);                      // equipped slot
    PutInt(bytes, slot5 + 5164, 256);                     // request link
    // An id that doesn't match its slot empties the slot before its other values are judged. The
    // sex of 7 would otherwise refuse the whole block, yet this load succeeds.
    PutInt(bytes, 6 * 6104, 200);                         // an id that is not its slot
    PutInt(bytes, 6 * 6104 + 48, 7);                      // and a sex it can't have: the slot is empty
    PutInt(bytes, kTail, 256);                            // player index
    PutInt(bytes, kTail + 4, -5);                         // formation cell 0
    PutInt(bytes, 1562868, 9999);                         // storage slot 0
    WriteBytes(path, bytes);

    CCharRoster loaded;
    ASSERT_EQ(LoadFrom(loaded, path), 1);
    const CharRecord& c = loaded.Record(5);
    // The last byte of each field becomes the ending zero, which leaves 16 characters of the
    // 17-byte name and 18 of the 19-byte title.
    EXPECT_EQ(loaded.GetName(5), "AAAAAAAAAAAAAAAA");
    CString title;
    loaded.GetTitle(title, 5);
    EXPECT_EQ(title.GetLength(), 18);
    EXPECT_EQ(c.PartyLink, -1);
    // Most bad indexes become -1, but a bad feature falls back to 0 and a bad class to undecided.
    EXPECT_EQ(c.Feature, 0);
    EXPECT_EQ(c.Spouse, -1);
    EXPECT_EQ(c.CurrentTown, -1);
    EXPECT_EQ(c.FirstClass, ClassUndecided);
    // Item ids end at 445, so 446 empties the carried slot. Its category turns from 0 to 200 along
    // with it.
    EXPECT_EQ(c.Items[0].Id, -1);
    EXPECT_EQ(c.Items[0].Category, 200);
    EXPECT_EQ(c.Equipment[0], -1);
    EXPECT_EQ(c.RequestLink[0], -1);
    EXPECT_EQ(c.RequestLink[63], -1);
    EXPECT_EQ(loaded.Record(6).Id, -1);
    EXPECT_EQ(loaded.PlayerIndex, -1);
    EXPECT_EQ(loaded.Formation[0], -1);
    // Only indexes outside their range are mended. This cell still names slot 6 although that slot
    // is now empty, and the emptied slot keeps its own party link.
    EXPECT_EQ(loaded.Formation[4], 6);
    EXPECT_EQ(loaded.Storage[0].Id, -1);
    EXPECT_EQ(loaded.Record(6).PartyLink, 5);
}

TEST_F(RosterBlockTest, AValueOutOfItsRangeRefusesTheBlockAndKeepsTheRoster)
{
    const std::string path = TempPath("roster_range.bin");
    struct Case {
        size_t offset;  // within slot 6
        int32_t value;
        const char* what;
    };
    // Most values lie just outside an accepted range, and what is the word the message must use
    // for the field. Arrays are tried at inner or last elements too, so a check of the first
    // element alone would not pass: 156 + 16 * 4 is element 16.
    for (const Case& c : {Case{48, 2, "性別"}, Case{48, -1, "性別"}, Case{52, -1, "年齡"},
                          Case{60, 0, "生日"}, Case{60, 13, "生日"}, Case{64, 0, "生日"}, Case{64, 32, "生日"},
                          Case{76, 101, "陣營"}, Case{88, -1, "陣營"}, Case{224, -1, "金錢"},
                          Case{224, 100000001, "金錢"}, Case{5132, -2, "行動"}, Case{5132, 8, "行動"},
                          Case{5152, 2, "住處"}, Case{5152, -2, "住處"}, Case{5152, 9, "住處"},
                          Case{52, 129, "年齡"}, Case{52, INT_MAX, "年齡"}, Case{56, -1, "壽命"},
                          Case{56, 65537, "壽命"}, Case{100, 8, "擇偶條件"}, Case{156, INT_MIN, "名聲"},
                          Case{156 + 16 * 4, 101, "名聲"}, Case{3852, 100, "好感度"},
                          Case{3852 + 255 * 4, -2, "好感度"}, Case{4876 + 7, 101, "熟識度"},
                          Case{4876 + 255, 254, "熟識度"}, Case{5136, -1, "行動日數"},
                          Case{5140, 3, "所在地"}, Case{5140, -2, "所在地"}}) {
        // A new roster for every case, so the untouched state checked below can't be left over
        // from another load.
        CCharRoster other;
        other.PlayerIndex = 9;
        EXPECT_EQ(LoadWithValue(other, path, c.offset, c.value), 0) << c.offset << " " << c.value;
        EXPECT_EQ(other.PlayerIndex, 9);
        EXPECT_EQ(other.Record(5).Id, -1);
        ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
        // The message names the slot and the field, and exactly one box appears for each refused
        // block.
        EXPECT_EQ(MessageBoxes().boxes[0].text,
                  std::string("第6號人物的") + c.what + "資料不正確，檔案已經損壞，無法讀入。");
        EXPECT_EQ(MessageBoxes().boxes[0].caption, "警告");
    }
}

TEST_F(RosterBlockTest, TheEdgesOfEachRangeLoad)
{
    const std::string path = TempPath("roster_edges.bin");
    struct Case {
        size_t offset;  // within slot 6
        int32_t value;
    };
    // The counterparts of the refused values: gaps such as 100 against 101 or 128 against 129 fix
    // each limit from both sides. A familiarity goes from 0 to 100, with 255 allowed as a single
    // exception, while 254 is refused.
    for (const Case& c : {Case{76, 0}, Case{88, 100}, Case{156, 0}, Case{156 + 16 * 4, 100}, Case{3852, -1},
                          Case{3852 + 255 * 4, 99}, Case{4876, 0}, Case{4876 + 7, 100}, Case{4876 + 255, 255},
                          Case{52, 128}, Case{56, 65536}, Case{100, 7}}) {
        CCharRoster other;
        ASSERT_EQ(LoadWithValue(other, path, c.offset, c.value), 1) << c.offset << " " << c.value;
        EXPECT_TRUE(MessageBoxes().boxes.empty()) << c.offset;
        // The value is read straight from memory at its offset in the file, so this works only
        // while CharRecord is laid out in memory as it is in the block.
        const char* at = reinterpret_cast<const char*>(&other.Record(6)) + c.offset;
        // A familiarity is one unsigned byte, so 255 must not turn into -1. For any other field
        // the four bytes copied below replace this value.
        int32_t loaded = static_cast<uint8_t>(*at);
        if (!IsFamiliarity(c.offset))
            std::memcpy(&loaded, at, sizeof loaded);
        EXPECT_EQ(loaded, c.value) << c.offset;
    }
}

}  // namespace
