// The world block: its size, its field offsets, a byte-for-byte round trip,
// and failed reads and writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/world.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "tests/game/game_test.h"
#include "tests/game/world_neighbours_script.h"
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

// Sends a CWorld through save and load with temporary files and checks both the raw bytes and the
// values that come back. Fill puts recognisable values in the world, SaveTo and LoadFrom move it
// to and from disk, and IntAt and PutInt read or patch one integer at a byte offset. Both
// directions return 1 on success and 0 on failure, and a failure also puts up a message box that
// the recorder keeps for the test. The offsets are written as plain numbers, so a saved field that
// moves or changes size shows up here.
class WorldBlockTest : public GameTest {
protected:
    // A world with something distinct in every saved field.
    void Fill()
    {
        world.SetWorldName("Testworld");
        test.SetDate(975, 3, 9);
        world.Date.Hour = 7;
        world.Date.Minute = 45;
        // The value has to be one that loading keeps: a second of 45 comes back as 30, and the
        // second save would then differ from the first.
        world.Date.Second = 30;
        world.Date.DayCount = 1336;
        for (int f = 0; f < 6; ++f)
            world.Forces[f] = 100 + f;
        world.SuppressRedraw = 1;
        // A new world starts with 1 here, so only 0 shows that the field was really saved.
        world.FreshWorld = 0;
        world.WonItemsPool[0].Id = 257;
        std::strcpy(world.WonItemsPool[0].Name, "中庸劍");
        world.WonItemsPool[0].Category = 10;
        // The last of the 256 pool entries, to check the far end of the array. Entry 1 stays
        // untouched and shows how an empty entry looks on disk.
        world.WonItemsPool[255].Id = 3;
        world.OrderTrend = -700;
        world.GoodTrend = 20;
        world.WeaponTrend = 999;
        world.Passes[2] = 1;
        world.DemonRevived[4] = 1;
        world.DemonClock[3] = 36000;
        world.MonsterReturned[1] = 1;
        world.MonsterClock[0] = 14600;
        world.TrialDungeonOpen[1] = 1;
        world.CurrentTrial = 2;
        world.TrialState[0] = 1;
        world.HeirTrialDays[3] = 60;
        world.WorldDestroyerDays = 12;
        world.FallenIndex = 3;
        std::strcpy(world.FallenAdventurers[2].Name, "艾爾文");
        world.FallenAdventurers[2].Place[0] = 57;
        world.FallenAdventurers[2].ItemId = 191;
        world.PreviousPlayer = 44;
        world.EndingShown = 1;
        // 16 survives loading while 17 comes back as -1, so this value sits at the upper edge.
        world.SpiritTown[4] = 16;
        world.SpiritPresent[2] = 1;
        world.SpiritClock[1] = 29;
        world.TrackedState[0] = 2;
        world.TrackedTimer[4] = 365;
    }
};

TEST_F(WorldBlockTest, RoundTripsByteForByteAtTheFieldOffsets)
{
    Fill();
    const std::string first = TempPath("world_first.bin");
    const std::string second = TempPath("world_second.bin");
    ASSERT_EQ(SaveTo(world, first), 1);
    const std::vector<char> bytes = ReadBytes(first);
    ASSERT_EQ(bytes.size(), 56073u);
    EXPECT_EQ(world.GetSaveSize(), 56073);

    EXPECT_STREQ(bytes.data(), "Testworld");
    // The name takes 33 bytes with its terminating zero, so the integers after it are unaligned:
    // year at 33, month at 37, day at 41, hour at 45, minute at 49, second at 53.
    EXPECT_EQ(IntAt(bytes, 33), 975);
    EXPECT_EQ(IntAt(bytes, 53), 30);
    EXPECT_EQ(IntAt(bytes, 57), 1336);
    EXPECT_EQ(IntAt(bytes, 61), 100);
    EXPECT_EQ(IntAt(bytes, 81), 105);
    EXPECT_EQ(IntAt(bytes, 93), 1);
    EXPECT_EQ(IntAt(bytes, 97), 0);
    EXPECT_EQ(IntAt(bytes, 101), 257);
    // Pool entries lie 216 bytes apart, so entry 1 starts at 101 + 216 = 317. Unused, it is saved
    // with the id -1 and, 48 bytes further on, the category 200.
    EXPECT_EQ(IntAt(bytes, 101 + 216), -1);
    EXPECT_EQ(IntAt(bytes, 101 + 216 + 48), 200);
    EXPECT_EQ(IntAt(bytes, 101 + 255 * 216), 3);
    // The pool fills 256 * 216 = 55296 bytes, and 101 + 55296 = 55397 is where the trends begin.
    EXPECT_EQ(IntAt(bytes, 55397), -700);
    EXPECT_EQ(IntAt(bytes, 55405), 999);
    EXPECT_EQ(IntAt(bytes, 55417), 1);
    EXPECT_EQ(IntAt(bytes, 55441), 1);
    EXPECT_EQ(IntAt(bytes, 55457), 36000);
    EXPECT_EQ(IntAt(bytes, 55469), 1);
    EXPECT_EQ(IntAt(bytes, 55481), 14600);
    EXPECT_EQ(IntAt(bytes, 55501), 1);
    EXPECT_EQ(IntAt(bytes, 55509), 2);
    EXPECT_EQ(IntAt(bytes, 55513), 1);
    EXPECT_EQ(IntAt(bytes, 55537), 60);
    EXPECT_EQ(IntAt(bytes, 55541), 12);
    EXPECT_EQ(IntAt(bytes, 55545), 3);
    // A fallen-adventurer entry has 52 bytes: the name from 0, the place from 32 and the item id
    // at 48. Entry 2 starts at 55549 + 104 = 55653.
    EXPECT_STREQ(bytes.data() + 55549 + 2 * 52, "艾爾文");
    EXPECT_EQ(IntAt(bytes, 55549 + 2 * 52 + 32), 57);
    EXPECT_EQ(IntAt(bytes, 55549 + 2 * 52 + 48), 191);
    EXPECT_EQ(IntAt(bytes, 55965), 44);
    EXPECT_EQ(IntAt(bytes, 55969), 1);
    EXPECT_EQ(IntAt(bytes, 55989), 16);
    EXPECT_EQ(IntAt(bytes, 56001), 1);
    EXPECT_EQ(IntAt(bytes, 56017), 29);
    EXPECT_EQ(IntAt(bytes, 56033), 2);
    // The last integer ends at 56069 + 4 = 56073, the full size of the block.
    EXPECT_EQ(IntAt(bytes, 56069), 365);

    CWorld loaded;
    ASSERT_EQ(LoadFrom(loaded, first), 1);
    EXPECT_EQ(loaded.GetMonth(), 3);
    EXPECT_EQ(loaded.TrackedTimer[4], 365);
    ASSERT_EQ(SaveTo(loaded, second), 1);
    // Comparing two whole saves also covers the bytes that no offset above looks at.
    EXPECT_TRUE(ReadBytes(second) == bytes);
    EXPECT_TRUE(MessageBoxes().boxes.empty());
}

TEST_F(WorldBlockTest, ReservedIntsAreWrittenAsZero)
{
    // Values other than zero in memory, so that the zeros in the file can't come from the fields
    // themselves.
    world.ReservedForces[0] = world.ReservedForces[1] = 77;
    const std::string path = TempPath("world_reserved.bin");
    ASSERT_EQ(SaveTo(world, path), 1);
    const std::vector<char> bytes = ReadBytes(path);
    EXPECT_EQ(IntAt(bytes, 85), 0);
    EXPECT_EQ(IntAt(bytes, 89), 0);
}

TEST_F(WorldBlockTest, ShortOrFailingReadReportsAndKeepsTheWorld)
{
    Fill();
    const std::string path = TempPath("world_short.bin");
    ASSERT_EQ(SaveTo(world, path), 1);
    std::vector<char> bytes = ReadBytes(path);
    bytes.pop_back();
    WriteBytes(path, bytes);

    CWorld other;
    EXPECT_EQ(LoadFrom(other, path), 0);
    // The file holds the year 975, the day 9 and the previous player 44. Finding the starting
    // values instead shows that nothing from the partial read reached the world.
    EXPECT_EQ(other.GetYear(), 971);
    EXPECT_EQ(other.GetDay(), 12);
    EXPECT_EQ(other.PreviousPlayer, -1);

    platform::CFile writeOnly;
    ASSERT_TRUE(writeOnly.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
    // Here the read itself fails instead of running short; the result and the message are the
    // same.
    EXPECT_EQ(other.Load(writeOnly), 0);
    EXPECT_EQ(other.GetYear(), 971);

    ASSERT_EQ(MessageBoxes().boxes.size(), 2u);
    for (const auto& box : MessageBoxes().boxes) {
        EXPECT_EQ(box.text, "無法正常讀入\n可能是磁碟機不對");
        EXPECT_EQ(box.caption, "警告");
    }
}

TEST_F(WorldBlockTest, FailedWriteReportsAndReturnsZero)
{
    const std::string path = TempPath("world_ro.bin");
    // The file must exist before it can be opened for reading, and the handle without write access
    // is what makes the save fail.
    WriteBytes(path, {'x'});
    platform::CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
    EXPECT_EQ(world.Save(file), 0);
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "無法正常寫入\n可能是容量不足或是磁碟機不對");
    EXPECT_EQ(MessageBoxes().boxes[0].caption, "警告");
}

TEST_F(WorldBlockTest, BrokenValuesInALoadedBlockAreBroughtIntoRange)
{
    const std::string path = TempPath("world_broken.bin");
    ASSERT_EQ(SaveTo(world, path), 1);
    std::vector<char> bytes = ReadBytes(path);
    std::memset(bytes.data(), 'A', 33);      // no terminating zero
    PutInt(bytes, 37, 13);                   // month
    PutInt(bytes, 41, 40);                   // day
    PutInt(bytes, 45, 24);                   // hour
    PutInt(bytes, 49, -3);                   // minute
    PutInt(bytes, 53, 45);                   // second
    PutInt(bytes, 101, 9999);                // a won item's id
    PutInt(bytes, 55509, 7);                 // the god's trial under way
    PutInt(bytes, 55545, 8);                 // the next fallen-adventurer entry
    PutInt(bytes, 55965, 300);               // the previous player
    PutInt(bytes, 55973, 17);                // a spirit's town
    WriteBytes(path, bytes);

    ASSERT_EQ(LoadFrom(world, path), 1);
    CString name;
    world.GetWorldName(name);
    EXPECT_EQ(name.GetLength(), 32);
    // Numbers out of range are handled in two ways. Date parts and the fallen-adventurer index
    // move to the nearest allowed value, such as 13 to 12 and 8 to 7, while the item id, the
    // trial, the previous player and the spirit's town become -1.
    EXPECT_EQ(world.GetMonth(), 12);
    EXPECT_EQ(world.GetDay(), 31);
    EXPECT_EQ(world.Date.Hour, 23);
    EXPECT_EQ(world.Date.Minute, 0);
    EXPECT_EQ(world.Date.Second, 30);
    EXPECT_EQ(world.WonItemsPool[0].Id, -1);
    EXPECT_EQ(world.WonItemsPool[0].Category, 200);
    EXPECT_EQ(world.CurrentTrial, -1);
    EXPECT_EQ(world.FallenIndex, 7);
    EXPECT_EQ(world.PreviousPlayer, -1);
    EXPECT_EQ(world.SpiritTown[0], -1);

    // The day goes on from the repaired date.
    world.DayTick(0x10001);
    // The repaired date is 31 December 971, so a single tick has to carry the day, the month and
    // the year.
    EXPECT_EQ(testing_support::WorldDate(), (testing_support::Date{972, 1, 1}));
}

}  // namespace
