// The spirits and the thieves' guild: their rumours, their time in a town,
// and how they leave it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "tests/game/world_history_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

namespace {

// Drives the clocks of the four spirits and of the guild, entry 4, which run down from day to day.
// As a clock nears its end, a town is chosen and rumoured, the visitor appears, and it finally
// leaves with damage to the town, or earlier if it is beaten. Leaving frees the town and draws a
// new, much longer clock. The news is cleared between stages so that each list holds the texts of
// one stage alone, while the call log shows which kind of damage was done.
class SpiritTest : public WorldHistoryTest {
protected:
    // The longest test here runs 62 days, so a clock of 5000 stays far from the last months in
    // which rumours begin.
    SpiritTest()
    {
        // Only the spirit or guild under test moves.
        for (int32_t& clock : world.SpiritClock)
            clock = 5000;
    }
    std::string TownName(int town) const
    {
        CString name;
        GetTownName(name, town);
        return std::string(name);
    }
};

TEST_F(SpiritTest, ASpiritIsRumouredAMonthAheadThenFallsUponItsNationsCastleTown)
{
    // Town 3 is not the castle town of nation 1. With the player in that town, the spirit would
    // leave as soon as it appeared.
    MakePlayer(10, 3);
    // The day makes it 60, where the town is fixed and the first rumours start; the spirit itself
    // is not there yet.
    world.SpiritClock[1] = 61;
    Days(1);
    const std::string p = TownName(kCastleTowns[1]);
    EXPECT_EQ(world.SpiritTown[1], kCastleTowns[1]);
    EXPECT_EQ(world.SpiritPresent[1], 0);
    EXPECT_EQ(News(), (std::vector<std::string>{
                          "最近去" + p + "時，有個自稱精靈使者的男人纏著我一直問城鎮的地理環境，那是在幹嘛啊。",
                          "聽說了沒？巫師和精靈使者共謀即將搞起荒唐事了。",
                          "伊兒陶爾地方的氣息有所感應,精靈火蛇將在" + p + "復活",
                          p + "感覺到在火之氣的混亂這就是精靈出現的前兆。",
                          "感覺到了。" + p + "上空飄浮著不穩的靈氣。",
                          "大家聽著！火的精靈火蛇在" + p + "現身了！不是騙人的，是真的！\x81\x49",
                      }));
    EXPECT_EQ(FirstNewsTerms(), std::make_pair(15, 30));

    ClearNews();
    // From 60 the clock falls to 29, by which time the spirit has appeared and the second set of
    // rumours is out.
    Days(31);
    EXPECT_EQ(world.SpiritClock[1], 29);
    EXPECT_EQ(world.SpiritPresent[1], 1);
    const std::vector<std::string> news = News();
    ASSERT_EQ(news.size(), 7u);
    EXPECT_EQ(news[0], "那個精靈使者的目的就是讓火蛇復活嗎？");
    EXPECT_EQ(news[6], "火蛇放心消失了。不用那麼慌張吧。出現在哪裡啊？" + p + "。不過，去也沒用。");
    EXPECT_EQ(FirstNewsTerms(), std::make_pair(15, 20));

    // Left alone, it ravages the town and goes for a year or two.
    ClearNews();
    // Thirty days run the clock of 29 out, so the spirit leaves on its own within this stretch.
    Days(30);
    EXPECT_EQ(News(), std::vector<std::string>{p + "帶來驚異的精靈彷彿沒事似的，從那個地方消失了。"});
    EXPECT_EQ(CallLog(), std::vector<std::string>{"CTownManager::DamageTownHeavily(" + std::to_string(kCastleTowns[1]) + ")"});
    EXPECT_EQ(world.SpiritTown[1], -1);
    EXPECT_EQ(world.SpiritPresent[1], 0);
    EXPECT_GE(world.SpiritClock[1], 365);
    EXPECT_LE(world.SpiritClock[1], 729);
}

TEST_F(SpiritTest, APresentSpiritInThePlayersTownLeavesAtOnce)
{
    MakePlayer(10, kCastleTowns[0]);
    // The spirit has its town and is due, but its present flag is still 0. One day must bring it
    // and send it off again, with the same heavy damage as a full stay.
    world.SpiritClock[0] = 20;
    world.SpiritTown[0] = kCastleTowns[0];
    Days(1);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"CTownManager::DamageTownHeavily(0)"});
    EXPECT_EQ(world.SpiritTown[0], -1);
    EXPECT_EQ(world.SpiritPresent[0], 0);
}

TEST_F(SpiritTest, ABeatenSpiritStaysAwayFifteenToTwentyYears)
{
    MakePlayer(10, kCastleTowns[2]);
    world.SpiritTown[2] = kCastleTowns[2];
    world.SpiritPresent[2] = 1;
    // The second argument 1 means beaten: the town is spared and the pause is 5475 to 7300 days,
    // against one or two years for a spirit that left by itself.
    world.EndSpiritOrGuild(2, 1);
    EXPECT_GE(world.SpiritClock[2], 5475);
    EXPECT_LE(world.SpiritClock[2], 7300);
    EXPECT_EQ(world.SpiritTown[2], -1);
    EXPECT_TRUE(CallLog().empty());  // no town is damaged
}

TEST_F(SpiritTest, TheGuildChoosesATownAndIsRumouredEveryDayBeforeItComes)
{
    // The guild chooses among towns 0 to 15, so a player in town 16 cannot be in its way,
    // whichever it picks.
    MakePlayer(10, 16);
    world.SpiritClock[4] = 29;
    Days(1);
    const int town = world.SpiritTown[4];
    ASSERT_GE(town, 0);
    ASSERT_LE(town, 15);
    const std::string p = TownName(town);
    EXPECT_EQ(News(), (std::vector<std::string>{
                          "竹取下一個目標就是" + p + "了。",
                          "竹取，就是指盜賊集團。不知從何處出現，將城鎮剝削一空後就走了。荒唐的傢伙。",
                          p + "在此地出現的竹取，攢下不少珍奇寶藏。",
                      }));
    EXPECT_EQ(FirstNewsTerms(), std::make_pair(30, 14));
    Days(13);
    // Unlike a spirit's rumours, the three texts are added anew every day, here on the 14 days
    // from clock 28 down to 15.
    EXPECT_EQ(News().size(), 3u * 14);
    EXPECT_EQ(world.SpiritPresent[4], 0);
    ClearNews();
    // The clock reaches 14 and the guild is there; from this day the rumours stop and a single
    // text reports it.
    Days(1);
    EXPECT_EQ(world.SpiritPresent[4], 1);
    EXPECT_EQ(News(), std::vector<std::string>{p + "此處，盜賊集團「竹取」出現了。"});
    EXPECT_EQ(FirstNewsTerms(), std::make_pair(80, 10));

    ClearNews();
    // Fifteen days take the clock from 14 past 0. The guild damages the town only lightly and
    // stays away two to three years.
    Days(15);
    EXPECT_EQ(News(), (std::vector<std::string>{"哎呀。" + p + "佔據該地的盜賊集團，把非常強的傢伙趕走了。",
                                                p + "栽在盜賊集團手裡，遭到相當的破壞。"}));
    EXPECT_EQ(CallLog(), std::vector<std::string>{"CTownManager::DamageTownLightly(" + std::to_string(town) + ")"});
    EXPECT_GE(world.SpiritClock[4], 730);
    EXPECT_LE(world.SpiritClock[4], 1095);
}

TEST_F(SpiritTest, TheBeatenGuildDropsARareItemOfTheNationIntoTheWonPool)
{
    // The fixture gives town 6 the nation 6 % 4, which is 2, and the dropped item must belong to
    // it.
    MakePlayer(10, 6);  // nation 2
    world.SpiritTown[4] = 6;
    world.EndSpiritOrGuild(4, 1);
    int slot = 0;
    ASSERT_TRUE(world.HasWonItems(&slot));
    const ItemRecord& item = world.WonItemsPool[slot];
    // Only a unique item is marked present, so the mark must equal the item's own Unique value.
    EXPECT_EQ(items.IsItemPresent(item.Id), item.Unique);
    EXPECT_EQ(item.Nation, 2);
    CString name;
    items.GetItemName(name, item.Id);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ShowMessage(竹取|今天就這麼算了，饒了你！)",
                                                    "ShowMessage(竹取|盜賊集團竹取打下" + std::string(name) + "了。)"}));
    // Ten to fifteen years, against two to three when the guild leaves unbeaten.
    EXPECT_GE(world.SpiritClock[4], 3650);
    EXPECT_LE(world.SpiritClock[4], 5475);
    EXPECT_EQ(world.SpiritTown[4], -1);
}

TEST_F(SpiritTest, AFullWonPoolLeavesTheGuildsItemFreeInTheWorld)
{
    MakePlayer(10, 6);
    ItemRecord filler;
    items.GetItemRecord(filler, 1);
    // The slots are written directly, so the pool is full without any presence mark being touched.
    for (ItemRecord& slot : world.WonItemsPool)
        slot = filler;
    // The draws that follow pick this item.
    SeedRandom(3);
    // A trial pick learns which item the seed leads to. Seeding again before the guild is beaten
    // repeats it, as long as no other random draw comes first.
    const int picked = items.PickRareItem(2, 1, 0);
    ASSERT_NE(picked, -1);
    items.SetItemPresent(picked, 0);
    SeedRandom(3);
    world.EndSpiritOrGuild(4, 1);
    // An item that found no slot must stay unmarked, or a unique one would count as present with
    // nobody holding it. The message about the item is left out as well.
    EXPECT_EQ(items.IsItemPresent(picked), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ShowMessage(竹取|今天就這麼算了，饒了你！)"});
}

}  // namespace
