// The demons' clocks, their omens, revival and ravage, the demon king, and
// the monsters that return to their nations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "adventure/town_manager.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "tests/game/roster_fixture.h"
#include "tests/game/world_history_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

namespace {

// Puts the demon and monster clocks just short of a threshold, or lets them run from their
// starting values, then plays whole days and checks what the thresholds trigger. A clock gains one
// a day; a demon is up from 36500, the king from 37960 if another demon is up, and a returned
// monster from 14600. The results show in the revived and returned flags, in the omen items that
// turn to ash, in the news slots and in the recorded town calls. News stays in its slots between
// days, so a test clears it before checking the next stage.
constexpr int kAsh = 438;

class DemonTest : public WorldHistoryTest {};

// A new world's demon clocks start at 29565, so 6935 daily steps bring demon 0 to 36500. The omen
// has three copies here, with the player, with adventurer 11 and in the exhibit, and all three
// must become ash together.
TEST_F(DemonTest, ANewWorldsFirstDemonRevivesAfter6935DaysItsOmenCrumbling21DaysBefore)
{
    const int player = MakePlayer(10, 2);
    roster.AddItemById(player, 255, 0);  // the omen of demon 0
    MakeAdventurer(roster, 11);
    roster.AddItemById(11, 255, 0);
    ItemRecord omen;
    items.GetItemRecord(omen, 255);
    roster.Exhibit[3] = omen;

    // Both stay at -1 until the event is seen, so they record the first day of each and the loop
    // can stop at the revival.
    int crumbled = -1;
    int revived = -1;
    for (int day = 1; day <= 6935 && revived == -1; ++day) {
        world.RunWorldEvents();
        if (crumbled == -1 && !roster.HasItem(player, 255, 1))
            crumbled = day;
        if (world.DemonRevived[0])
            revived = day;
        // The news of day 6935 is kept for the checks below; that of earlier days would mix with
        // it.
        if (day < 6935)
            ClearNews();
    }
    EXPECT_EQ(crumbled, 6935 - 21);
    EXPECT_EQ(revived, 6935);
    EXPECT_TRUE(roster.HasItem(player, kAsh, 1));
    EXPECT_TRUE(roster.HasItem(11, kAsh, 1));
    EXPECT_FALSE(roster.HasItem(11, 255, 1));
    EXPECT_EQ(roster.Exhibit[3].Id, kAsh);
    EXPECT_EQ(items.IsItemPresent(255), 0);
    // Only the player hears it.
    ASSERT_EQ(test.screen.effects, (std::vector<std::pair<int, int>>{{983, 0}}));
    CString name;
    items.GetItemName(name, 255);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ShowMessage(確定|令人毛骨悚然的聲音響起，突然「" + std::string(name)
                                                   + "」崩塌下來。說不定是不吉利的事要發生的先兆。)"});
    // The spirits and the guild may have their own news that day.
    const std::vector<std::string> news = News();
    for (const char* text : {"聽說從前存在這個世界的所有惡魔都開始復活了。",
                             "惡魔復活的謠言始終流傳著，要是誰不去打倒它們，最後就會出現大魔王。"})
        EXPECT_EQ(std::count(news.begin(), news.end(), text), 1) << text;
    // The other demons' clocks moved along; none of them is up yet.
    EXPECT_EQ(world.DemonClock[4], 36500);
    EXPECT_EQ(world.DemonRevived[1], 0);
}

TEST_F(DemonTest, ADemonUnbeatenForTenYearsRavagesEveryTown)
{
    // One day makes it 40150, which is 36500 plus 3650, ten years of 365 days after the revival.
    world.DemonClock[0] = 40149;
    world.DemonRevived[0] = 1;
    Days(1);
    EXPECT_EQ(world.DemonClock[0], 0);
    EXPECT_EQ(world.DemonRevived[0], 0);
    EXPECT_EQ(News(), std::vector<std::string>{"惡魔正在破壞整個世界的城鎮。所有的城鎮都受到很大的毀損。"});
    EXPECT_EQ(FirstNewsTerms(), std::make_pair(50, 30));
    EXPECT_EQ(CallLog(), std::vector<std::string>{"CTownManager::DamageAllTowns"});
}

TEST_F(DemonTest, TheDemonKingComesOnlyWhileAnotherDemonIsUp)
{
    // Demon 0 is up: the king revives on his day, announced.
    for (int32_t& clock : world.DemonClock)
        clock = 36600;
    world.DemonClock[4] = 37959;
    Days(1);
    EXPECT_EQ(world.DemonRevived[0], 1);
    EXPECT_EQ(world.DemonRevived[4], 1);
    // The demons at 36601 are past their own day, so their flags go up without the revival news
    // and only the king's two texts appear.
    EXPECT_EQ(News(), (std::vector<std::string>{"聽說大魔王終於復活了。天哪，這個世界會變成什麼樣子啊。",
                                                "預言實現了，大魔王來了，這個世界快完蛋了。"}));

    // Every other demon beaten before his day: his clock falls back and no
    // ravage comes.
    ClearNews();
    world.DemonRevived[4] = 0;
    // Each defeat takes 36500 off 36601 and leaves 101, which the next two days turn into 102 and
    // then 103.
    for (int k = 0; k < 4; ++k)
        world.DefeatDemon(k);
    world.DemonClock[4] = 37959;
    Days(1);
    EXPECT_EQ(world.DemonRevived[4], 0);
    EXPECT_EQ(world.DemonClock[4], 37960 - 36500);
    EXPECT_TRUE(News().empty());
    // The next day the clocks below 4,380 move together, at the lowest.
    Days(1);
    // The king stood at 1460, so his own step would give 1461; the lowest clock, 103, is taken for
    // him too.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(world.DemonClock[k], 103);
}

TEST_F(DemonTest, TheKingsOmenCrumblesOnlyWhenHeIsAwaited)
{
    const int player = MakePlayer(10, 2);
    roster.AddItemById(player, 429, 0);
    // 5000 lies above 4380, so these clocks are not pulled together, and far below 36500, so none
    // of these demons is up.
    for (int32_t& clock : world.DemonClock)
        clock = 5000;
    world.DemonClock[4] = 37960 - 22;
    Days(1);
    EXPECT_TRUE(roster.HasItem(player, 429, 1));  // no demon is up

    // The first day moved the king's clock on, so it is set again to land on 37960 - 21, the day
    // his omen is due.
    world.DemonClock[4] = 37960 - 22;
    // 40001 is past the revival at 36500 but short of the ravage at 40150, so demon 2 comes up and
    // stays up.
    world.DemonClock[2] = 40000;
    Days(1);
    EXPECT_EQ(world.DemonRevived[2], 1);
    EXPECT_FALSE(roster.HasItem(player, 429, 1));
    EXPECT_TRUE(roster.HasItem(player, kAsh, 1));
}

TEST_F(DemonTest, DefeatsSetTheClocksBack)
{
    // A defeat takes off the full threshold and stops at 0: 37000 - 36500 leaves 500, while 20000
    // would go negative.
    struct Case {
        int clock;
        int after;
    } cases[] = {{37000, 500}, {36500, 0}, {20000, 0}};
    for (const Case& c : cases) {
        world.DemonClock[3] = c.clock;
        world.DemonRevived[3] = 1;
        world.DefeatDemon(3);
        EXPECT_EQ(world.DemonClock[3], c.after);
        EXPECT_EQ(world.DemonRevived[3], 0);
        // 21900 is 36500 - 14600, so the monster's clock stands as far from its threshold as the
        // demon's: 37000 becomes 15100, and 500 after the defeat. The last case starts at -1900
        // and still ends at 0.
        world.MonsterClock[1] = c.clock - 21900;
        world.MonsterReturned[1] = 1;
        world.DefeatReturnedMonster(1);
        EXPECT_EQ(world.MonsterClock[1], std::max(c.clock - 21900 - 14600, 0));
        EXPECT_EQ(world.MonsterReturned[1], 0);
    }
}

TEST_F(DemonTest, AMonsterReturnsAfterFortyYearsAnnouncedInItsNationsCastleTown)
{
    world.MonsterClock[2] = 14599;
    world.MonsterClock[3] = 14599;
    // Nation 3 owns no castle town.
    test.towns.Town(kCastleTowns[3]).Castle = 0;
    Days(1);
    EXPECT_EQ(world.MonsterReturned[2], 1);
    EXPECT_EQ(world.MonsterReturned[3], 1);
    CString town;
    GetTownName(town, kCastleTowns[2]);
    const std::string rest = "出現的樣子。好像是以前在這一帶造成恐慌的可怕怪物。當時是被勇士打退的。";
    // Without a castle town for nation 3, fixed words stand where the town's name would be, and
    // the monster returns all the same.
    EXPECT_EQ(News(), (std::vector<std::string>{std::string(town) + "在阿茲悠" + rest, "在哪裡在恐龍" + rest}));
    EXPECT_EQ(FirstNewsTerms(), std::make_pair(80, 30));
    ClearNews();
    Days(1);
    EXPECT_TRUE(News().empty());  // told on its first day only
    EXPECT_EQ(world.MonsterReturned[2], 1);
    // The clock is 14601 here, so the defeat leaves 1 and the next day cannot bring the monster
    // back.
    world.DefeatReturnedMonster(2);
    Days(1);
    EXPECT_EQ(world.MonsterReturned[2], 0);
}

}  // namespace
