// The special names of a new player character and the hidden test flags.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/world.h"
#include "tests/game/game_test.h"

namespace {

// The tests build a character with Make, run the roster's code on it and read the result back
// through the helpers, which search the bag by item id.
class SpecialNameTest : public GameTest {
protected:
    static constexpr int kPlayer = 20;

    // A plain adventurer with the name, title and birthday, made the player.
    CharRecord& Make(const char* name, int month, int day, const char* title = "旅人", int sex = 0)
    {
        CharRecord& c = roster.Record(kPlayer);
        // Make runs many times on the same roster slot, so the record is cleared first. Without
        // this, gold, names or items from the previous case would reach the next one.
        std::memset(&c, 0, sizeof c);
        c.Id = kPlayer;
        c.Flags = CharFlagAlive;
        c.Age = 20;
        c.Lifespan = 70;
        c.Sex = sex;
        c.Nation = 1;
        c.HomeTown = 4;
        c.CurrentTown = 4;
        c.PartyLink = -1;
        // Zero is a valid roster index, so a link to nobody has to be -1; the cleared record alone
        // would point at character 0.
        c.Spouse = c.Father = c.Mother = -1;
        c.Gold = 300;
        for (int a = 0; a < 4; ++a) c.Ability[a] = c.AbilityMaximum[a] = c.AbilityLimit[a] = 40;
        for (int32_t& affinity : c.Affinity) affinity = -1;
        // Setting each byte to 255 makes a signed integer field of any width read as -1.
        std::memset(c.Familiarity, 255, sizeof c.Familiarity);
        // Clearing left id 0 in the slots, which a search by id could take for an item, so each
        // slot is marked empty before one is added.
        for (ItemRecord& item : c.Items) {
            item.Id = -1;
            item.Category = CategoryEmpty;
        }
        for (int32_t& worn : c.Equipment) worn = -1;
        roster.SetName(kPlayer, name);
        roster.SetTitle(kPlayer, title);
        c.BirthMonth = month;
        c.BirthDay = day;
        roster.PlayerIndex = kPlayer;
        // Item 37 is the starting bag. Rows that expect 37 afterwards hold as long as the
        // rewriting keeps what was carried.
        roster.AddItemById(kPlayer, 37, 0);
        return c;
    }

    std::string Name() const { return roster.Record(kPlayer).Name; }
    std::string Title() const { return roster.Record(kPlayer).Title; }
    bool Carries(int id) const { return roster.HasItem(kPlayer, id, 1); }
    // A missing item gives an empty string, so the comparison fails with a readable message.
    std::string ItemName(int id) const
    {
        for (const ItemRecord& item : roster.Record(kPlayer).Items) {
            if (item.Id == id) return item.Name;
        }
        return "";
    }
    // Points into the roster's own record, so the next Make overwrites what it refers to. Null
    // means that no slot holds the id.
    const ItemRecord* Item(int id) const
    {
        for (const ItemRecord& item : roster.Record(kPlayer).Items) {
            if (item.Id == id) return &item;
        }
        return nullptr;
    }
};

TEST_F(SpecialNameTest, EachCodeRewritesTheCharacterAsItsTableSays)
{
    struct Case {
        const char* name;
        const char* title;
        int month, day, sex;
        const char* newName;
        const char* newTitle;
        int gold, age, lifespan;
        int carried;  // an item the new bag holds
    };
    // A row with age 20 or lifespan 70 expects the value Make set: G.PELTRUK! changes name, title
    // and gold but stays 20 and 70, while K.TOLI goes to 16 and 1000.
    const Case cases[] = {
        {"B.TUSSEN@@@", "旅人", 8, 24, 0, "B.TUSSEN@@@", "RUB-Mixon's@", 90000000, 0, 99, 261},
        {"FoeScanner@@@", "旅人", 8, 24, 0, "FoeScanner@@@", "RUB-Mixon's@", 90000000, 0, 99, 94},
        {"K.TOLI", "GAFFER", 12, 14, 0, "\x81\xf5TORVEN\x81\xf5", "OUR FAIRWEED", 1000000, 16, 1000, 263},
        {"G.PELTRUK!", "旅人", 11, 30, 0, "葛雷沛圖克", "銀影的", 90000000, 20, 70, 37},
        {"G.PELTRUK!!", "旅人", 11, 30, 0, "葛雷沛圖克", "銀狼的", 1000000, 20, 70, 419},
        {"D.MOSTEVAN!", "旅人", 12, 15, 0, "D.MOSTEVAN!", "旅人", 90000000, 25, 99, 256},
        {"W.BRANTOL!", "旅人", 6, 26, 0, "W.BRANTOL!", "懶鬼", 10000, 20, 70, 271},
        {"P.ZIRKLE!", "旅人", 12, 31, 0, "派琪茲可兒", "長髮的", 200000, 15, 65536, 412},
        {"Q.WERNK!", "旅人", 5, 13, 0, "Q.WERNK!", "虛假的", 90000001, 22, 256, 230},
        {"鐵鍋", "旅人", 12, 17, 1, "鐵鍋", "真帥", CCharRoster::kMaxGold, 22, 72, 342},
        {"Bromidex!!", "旅人", 8, 10, 0, "水源", "暢通啦", 9999999, 0, 99, 430},
        {"@pirudasho@", "旅人", 1, 1, 0, "金田金造", "成金的", 999999, 20, 70, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.name, c.month, c.day, c.title, c.sex);
        roster.ApplySpecialName(kPlayer);
        const CharRecord& r = roster.Record(kPlayer);
        EXPECT_EQ(Name(), c.newName);
        EXPECT_EQ(Title(), c.newTitle);
        EXPECT_EQ(r.Gold, c.gold);
        EXPECT_EQ(r.Age, c.age);
        EXPECT_EQ(r.Lifespan, c.lifespan);
        EXPECT_TRUE(Carries(c.carried));
        // Every birthday stays a real date, every saved value in its range.
        EXPECT_GE(r.BirthMonth, 1);
        EXPECT_LE(r.BirthMonth, 12);
        EXPECT_GE(r.BirthDay, 1);
        // The table counts months from zero, so a birthday in month 12 is held against entry 11.
        EXPECT_LE(r.BirthDay, CWorld::DaysPerMonth[r.BirthMonth - 1]);
        EXPECT_LE(r.Gold, CCharRoster::kMaxGold);
    }
}

TEST_F(SpecialNameTest, AWrongBirthdayTitleOrSexLeavesTheCharacterAsItWas)
{
    struct Case {
        const char* name;
        const char* title;
        int month, day, sex;
    };
    // Each case misses a working row by one detail: day 23 for 24, a small r in the title, sex 1
    // for 0, day 18 for 17, and a name in small letters. The fourth also has sex 0, but the next
    // test shows that sex 0 works on the 17th.
    for (const Case& c : {Case{"B.TUSSEN@@@", "旅人", 8, 23, 0}, Case{"K.TOLI", "GAFFEr", 12, 14, 0},
                          Case{"D.MOSTEVAN!", "旅人", 12, 15, 1}, Case{"鐵鍋", "旅人", 12, 18, 0},
                          Case{"b.tussen@@@", "旅人", 8, 24, 0}}) {
        SCOPED_TRACE(c.name);
        Make(c.name, c.month, c.day, c.title, c.sex);
        const CharRecord before = roster.Record(kPlayer);
        roster.ApplySpecialName(kPlayer);
        // Compares the whole record byte by byte, so a change to a field that no other check
        // reads, such as an item slot, also fails.
        EXPECT_EQ(std::memcmp(&before, &roster.Record(kPlayer), sizeof before), 0);
    }
}

TEST_F(SpecialNameTest, TheRewrittenItemsAreTheOnesJustAddedWhereverSortingPutThem)
{
    // The renamed items are looked up by id, so the test holds whichever slots they end in.
    Make("鐵鍋", 12, 17);
    roster.ApplySpecialName(kPlayer);
    EXPECT_EQ(ItemName(2), "伊卡斯劍");
    EXPECT_EQ(ItemName(266), "伊卡斯盾");
    EXPECT_EQ(ItemName(252), "伊卡斯盔");
    EXPECT_EQ(ItemName(258), "伊卡斯鎧");
    EXPECT_EQ(ItemName(236), "伊卡斯鞋");
    ASSERT_NE(Item(2), nullptr);
    EXPECT_EQ(Item(2)->AttackPower, 200);
    EXPECT_EQ(Item(2)->CriticalChance, 99);
    EXPECT_EQ(Item(2)->Enhancement[3], 50);
    ASSERT_NE(Item(266), nullptr);
    EXPECT_EQ(Item(266)->Enhancement[0], 50);
    EXPECT_EQ(Item(266)->Enhancement[1], 20);
    EXPECT_EQ(Item(252)->Enhancement[0], 20);

    // Make wipes the first character's bag, so items 39 and 433 can only come from this second
    // code.
    Make("G.PELTRUK!!", 11, 30);
    roster.ApplySpecialName(kPlayer);
    EXPECT_EQ(ItemName(39), "從後方來的閃電");
    EXPECT_EQ(ItemName(433), "土精靈");
    EXPECT_TRUE(Carries(37));  // the bag kept its items
}

TEST_F(SpecialNameTest, KotebumuIsBornTomorrowAtTheMonthsRealLength)
{
    struct Case {
        int month, day;
        int bornMonth, bornDay;
    };
    // The first case stays within its month. The others cross a month end: 28 February gives 1
    // March, 30 April gives 1 May, and 31 December wraps to 1 January.
    for (const Case& c : {Case{7, 12, 7, 13}, Case{2, 28, 3, 1}, Case{4, 30, 5, 1}, Case{12, 31, 1, 1}}) {
        // The date has to be set before the name is applied, because the new birthday comes from
        // it and not from the one given to Make.
        test.SetDate(980, c.month, c.day);
        Make("@kotebumu@", 1, 1);
        roster.ApplySpecialName(kPlayer);
        EXPECT_EQ(Name(), "早句士音");
        EXPECT_EQ(roster.Record(kPlayer).BirthMonth, c.bornMonth);
        EXPECT_EQ(roster.Record(kPlayer).BirthDay, c.bornDay);
        EXPECT_EQ(roster.Record(kPlayer).Lifespan, 17);
    }
}

TEST_F(SpecialNameTest, TestBitsNeedTheWorldsNameAndThePlayersName)
{
    struct Case {
        const char* world;
        const char* player;
        int bits;
    };
    // Both names must match exactly: the last row differs from the second only by a space after
    // the world's name and gets no bits.
    const Case cases[] = {
        {"R8P2WOL", "銅壺", ~TestFlagNoDamage},
        {"R8P2WOL", "GoodsScan@@@", TestFlagItemPicker},
        {"R8P2WOL", "CavernSurvey@", TestFlagNoDamage | TestFlagDungeonPicker | TestFlagLight},
        {"R8P2WOL", "W.BRANTOL!", TestFlagNoDamage | TestFlagDungeonPicker | TestFlagLight},
        {"R8P2WOL", "FoeScanner@@@", TestFlagMonsterPicker},
        {"R8P2WOL", "艾琳", 0},
        {"百剌達斯", "銅壺", 0},
        {"R8P2WOL ", "GoodsScan@@@", 0},
    };
    // Flags are asked for one at a time, so a row also proves which ones are refused:
    // ~TestFlagNoDamage expects 0 for TestFlagNoDamage.
    const int masks[] = {TestFlagNoDamage, TestFlagItemPicker, TestFlagMonsterPicker, TestFlagDungeonPicker,
                         TestFlagLight, TestFlagNoAgePenalty};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.world) + "/" + c.player);
        world.SetWorldName(c.world);
        // ApplySpecialName is not called here, so the bits depend on the name as typed and not on
        // a rewritten character.
        Make(c.player, 1, 2);
        for (int mask : masks) EXPECT_EQ(roster.TestSpecialMode(mask), (c.bits & mask) ? 1 : 0) << mask;
    }
    roster.PlayerIndex = -1;
    // The last row left the name with the trailing space, so the accepted one is put back. The 0
    // for a request of all bits then comes from having no player.
    world.SetWorldName("R8P2WOL");
    EXPECT_EQ(roster.TestSpecialMode(~0), 0);
}

}  // namespace
