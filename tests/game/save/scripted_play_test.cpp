// A world played, saved into slot 1, changed, and loaded back from the slot
// into a new game object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world.h"
#include "tests/game/save/save_test.h"
#include "tests/support/block_files.h"

using testing_support::MakeLivedWorld;
using testing_support::ReadBytes;

TEST_F(SaveTest, AWorldLoadedFromItsSlotIsTheWorldAsItWasSaved)
{
    const std::string slot = folder.File("VESPS001.VGP");
    std::vector<char> saved;
    WorldDate date{};
    int gold = 0;
    {
        auto world = MakeLivedWorld(3);
        world->AdvanceDays(10);
        ASSERT_EQ(world->game.SaveGame(slot.c_str()), 1);
        EXPECT_EQ(Logged("ShowInfoBox(報告|儲存結束)").size(), 1u);
        saved = ReadBytes(slot);
        date = world->world->Date;
        gold = world->roster->Record(20).Gold;

        // The world goes on and changes after the save.
        world->AdvanceDays(40);
        world->roster->Record(20).Gold += 500;
        world->game.CountMissionAchieved();
        EXPECT_NE(world->world->Date.DayCount, date.DayCount);
    }
    auto loaded = MakeLivedWorld(4);
    ASSERT_EQ(loaded->game.LoadGame(slot.c_str()), 1);
    EXPECT_EQ(loaded->world->Date.Year, date.Year);
    EXPECT_EQ(loaded->world->Date.Month, date.Month);
    EXPECT_EQ(loaded->world->Date.Day, date.Day);
    EXPECT_EQ(loaded->world->Date.DayCount, date.DayCount);
    EXPECT_EQ(loaded->roster->PlayerIndex, 20);
    EXPECT_EQ(loaded->roster->Record(20).Gold, gold);
    EXPECT_EQ(loaded->game.GetMissionsAchieved(), 0);

    // The loaded world plays on.
    loaded->AdvanceDays(3);
    EXPECT_TRUE(loaded->game.SaveGame(folder.File("VESPS002.VGP").c_str()));
    EXPECT_TRUE(saved.size() == ReadBytes(folder.File("VESPS002.VGP")).size());
}
