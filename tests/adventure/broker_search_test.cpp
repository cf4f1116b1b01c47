// The information broker's search over a created world emptied of items,
// with the goods, boxes, belongings and people each case needs: where the
// name is found, the answer chosen and its fee, and the answer's telling.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/broker_search.h"
#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "platform/cstring.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Item ids, as shelves and boxes hold them; 0 is a real item, so an empty shelf slot is marked -1.
constexpr int kDagger = 0;     // 匕首
constexpr int kShortSword = 1;  // 短劍

// Each test places its goods, boxes or people in the emptied world, calls Ask, then reads the
// counts and the fee from the search's own fields.
class BrokerSearchTest : public TownTest {
protected:
    BrokerSearchTest()
    {
        // Fixed nations, so that the answers can be written out: towns 0-3
        // of nation 0, 4-7 of 1, 8-11 of 2, 12-15 of 3.
        for (int town = 0; town < 16; ++town) towns.Town(town).Nation = town / 4;
        // Each shop is present but bare, so a test makes a seller by writing one id into one slot.
        for (int town = 0; town < kTownTotal; ++town) {
            for (ShopBlock* shop : {&towns.Town(town).WeaponShop, &towns.Town(town).ItemShop, &towns.Town(town).Temple}) {
                shop->Present = 1;
                for (int32_t& id : shop->Stock) id = -1;
                for (int32_t& id : shop->Extra) id = -1;
            }
        }
        for (int d = 0; d < kDungeonCount; ++d)
            for (DungeonTreasureBox& box : test.dungeon.GetState(d).Boxes) box.Present = 0;
        for (int slot = 0; slot < kRosterSize; ++slot)
            if (roster.IsUsed(slot)) roster.ClearInventory(slot);
        MakePlayerIn(0);
        // Emptied after MakePlayerIn, so that nothing the player holds by then can add a match.
        roster.ClearInventory(kPlayer);
    }

    // The order matters: Search works on the kind and text set before it, and ComposeAnswer on
    // what Search found.
    std::string Ask(int kind, const char* text)
    {
        search.m_nSearchKind = kind;
        search.SetText(text);
        search.Search();
        return std::string(search.ComposeAnswer());
    }
    // A used, living adventurer other than the player, named and placed.
    int Adventurer(int slot, const char* name, int whereabouts, int place)
    {
        CharRecord& r = roster.Record(slot);
        EXPECT_TRUE(roster.IsUsed(slot));
        std::strncpy(r.Name, name, sizeof r.Name - 1);
        // Clearing the dead flag lets a test bring back a slot it has marked dead, as is done with
        // slot 41.
        r.Flags = (r.Flags & ~CharFlagDead) | CharFlagAlive;
        r.Activity = ActivityIdle;
        r.Whereabouts = whereabouts;
        // Reset first, so that someone moved from a dungeon to the road, as slot 40 is, doesn't
        // keep the old dungeon.
        r.Dungeon = -1;
        if (whereabouts == WhereaboutsRoad) r.Destination = place;
        if (whereabouts == WhereaboutsTown) r.CurrentTown = place;
        if (whereabouts == WhereaboutsDungeon) r.Dungeon = place;
        return slot;
    }
    // A dungeon of the town, with a box holding the item.
    int BoxInDungeonOf(int town, int item)
    {
        const int d = FirstDungeonOf(town);
        EXPECT_EQ(CDungeon::GetTownOfDungeon(d), town);
        DungeonTreasureBox& box = test.dungeon.GetState(d).Boxes[3];
        box.Present = 1;
        box.Kind = 1;
        box.Content = item;
        return d;
    }
    // An entry of -1 is no dungeon and is skipped. When none is left the test is marked failed,
    // and 0 is returned so that callers still have a valid index.
    int FirstDungeonOf(int town)
    {
        int dungeons[8];
        towns.GetTownDungeons(dungeons, town);
        for (int d : dungeons)
            if (d != -1) return d;
        ADD_FAILURE() << "town " << town << " has no dungeon";
        return 0;
    }
    std::string DungeonName(int d) { return std::string(CDungeon::GetDungeonName(d)); }

    CBrokerSearch search;
};

TEST_F(BrokerSearchTest, AnItemSoldInSeveralTownsIsAnsweredWithTheFirstSellerAtAQuarterOfTheFee)
{
    towns.Town(2).WeaponShop.Stock[5] = kShortSword;
    EXPECT_EQ(Ask(BrokerSearchItem, "短劍"), "短劍的話「蓮席亞國」的「岩塊之鎮」有在賣。");
    EXPECT_EQ(search.m_nExactCount, 1);
    EXPECT_EQ(search.m_nFee, 50);

    // The second seller, in town 9 and on the Extra list, brings the fee down to a quarter: 50 / 4
    // = 12 in whole numbers. The answer still names town 2, the first match.
    towns.Town(9).ItemShop.Extra[0] = kShortSword;
    EXPECT_EQ(Ask(BrokerSearchItem, "短劍"), "短劍的話，在某處會有吧。例如「蓮席亞國」的「岩塊之鎮」就有賣。");
    EXPECT_EQ(search.m_nExactCount, 2);
    EXPECT_EQ(search.m_exact[1].First, 9);
    EXPECT_EQ(search.m_nFee, 12);
}

TEST_F(BrokerSearchTest, OfThreeExactMatchesOneOfTheFirstTwoIsChosen)
{
    for (int town : {3, 6, 13}) towns.Town(town).Temple.Stock[0] = kDagger;
    std::vector<bool> chosen(3, false);
    // The choice is random, so 40 fixed seeds are tried. Were all three matches equally likely,
    // the chance that no seed picks the third would be (2/3)^40, about one in ten million.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        const std::string answer = Ask(BrokerSearchItem, "匕首");
        ASSERT_EQ(search.m_nExactCount, 3);
        chosen[0] = chosen[0] || answer.find("三角洲之村") != std::string::npos;
        chosen[1] = chosen[1] || answer.find("漁火之鎮") != std::string::npos;
        chosen[2] = chosen[2] || answer.find("鈴音之鎮") != std::string::npos;
    }
    EXPECT_TRUE(chosen[0]);
    EXPECT_TRUE(chosen[1]);
    EXPECT_FALSE(chosen[2]);
}

TEST_F(BrokerSearchTest, PartOfANameFindsNoItemAndAnEmptyTextFindsNothing)
{
    towns.Town(2).WeaponShop.Stock[0] = kShortSword;
    for (int kind : {BrokerSearchItem, BrokerSearchPerson, BrokerSearchDungeon}) {
        EXPECT_EQ(Ask(kind, ""), "找不到你所需要的情報。") << kind;
        EXPECT_EQ(search.m_nFee, 0) << kind;
    }
    // This text is part of the sword's name: it is counted as a partial match, yet the answer and
    // the fee are those of no match.
    EXPECT_EQ(Ask(BrokerSearchItem, "劍"), "找不到你所需要的情報。");
    EXPECT_EQ(search.m_nPartialCount, 1);
    EXPECT_EQ(search.m_nFee, 0);
}

TEST_F(BrokerSearchTest, TheItemsFeeFollowsItsRarity)
{
    int common = -1, rare = -1, precious = -1, legendary = -1;
    // Takes the first id of each rarity, and the order of the checks decides: an id that isn't
    // unique is common whatever its number, and a unique 316 counts as legendary although 316 % 64
    // = 60 would also fit precious.
    for (int id = 0; id < 446; ++id) {
        if (!items.IsUniqueItem(id)) {
            if (common == -1) common = id;
        } else if (id >= 256) {
            if (legendary == -1) legendary = id;
        } else if (id % 64 >= 56) {
            if (precious == -1) precious = id;
        } else if (rare == -1) {
            rare = id;
        }
    }
    const struct {
        int id, fee;
    } cases[] = {{common, 50}, {rare, 200}, {precious, 500}, {legendary, 2000}};
    for (const auto& c : cases) {
        ASSERT_NE(c.id, -1);
        // The same slot is overwritten each time, so the item has one seller there and the fee
        // isn't cut for several matches.
        towns.Town(1).ItemShop.Stock[0] = c.id;
        CString name;
        items.GetItemName(name, c.id);
        Ask(BrokerSearchItem, name);
        EXPECT_EQ(search.m_nFee, c.fee) << c.id;
    }
}

TEST_F(BrokerSearchTest, ItemsInBoxesAndInBagsAreFoundWithTheirPlaces)
{
    // The sword whose fee is 50 when a single shop sells it costs 100 in a box, 75 in the bag of
    // someone in a town or on the road, and 150 in the bag of someone inside a dungeon.
    const int d = BoxInDungeonOf(5, kShortSword);
    EXPECT_EQ(Ask(BrokerSearchItem, "短劍"),
              "嗯，據消息指出，短劍正在「伊兒陶爾國」的「明月之村」一個叫「" + DungeonName(d) + "」的洞窟。");
    EXPECT_EQ(search.m_nFee, 100);
    // Gold, a taken box and a captive's box hold no item.
    for (int content : {1000, -1}) {
        test.dungeon.GetState(d).Boxes[3].Content = content;
        EXPECT_EQ(Ask(BrokerSearchItem, "短劍"), "找不到你所需要的情報。") << content;
    }
    // The content is the sword again, so it must be the Kind of 2 alone that hides it.
    test.dungeon.GetState(d).Boxes[3].Content = kShortSword;
    test.dungeon.GetState(d).Boxes[3].Kind = 2;
    EXPECT_EQ(Ask(BrokerSearchItem, "短劍"), "找不到你所需要的情報。");
    test.dungeon.GetState(d).Boxes[3].Present = 0;

    // The player's own bag is searched too.
    roster.AddItemById(kPlayer, kShortSword, 0);
    const std::string player = roster.GetName(kPlayer).GetString();
    EXPECT_EQ(Ask(BrokerSearchItem, "短劍"),
              "短劍的話「" + player + "」正好有。 " + player + "現在人停留在「蓮席亞國」的「水鏡都市」。");
    EXPECT_EQ(search.m_nFee, 75);
    // Emptied so that the next holder is the single match; a second one would change the phrase
    // and the fee.
    roster.ClearInventory(kPlayer);

    const int cave = FirstDungeonOf(14);
    ASSERT_EQ(CDungeon::GetTownOfDungeon(cave), 14);
    const int holder = Adventurer(40, "甲乙丙", WhereaboutsDungeon, cave);
    roster.AddItemById(holder, kShortSword, 0);
    EXPECT_EQ(Ask(BrokerSearchItem, "短劍"),
              "短劍嗎？短劍的話「甲乙丙」正好有。不過很遺憾，甲乙丙現在好像正在「日紫國」的「深森之鎮」一個叫「"
                  + DungeonName(cave) + "」的洞窟探險呢，要不要等一陣子呢？");
    EXPECT_EQ(search.m_nFee, 150);
    Adventurer(holder, "甲乙丙", WhereaboutsRoad, 8);
    EXPECT_EQ(Ask(BrokerSearchItem, "短劍"),
              "嗯，短劍的話「甲乙丙」正好有。不過，「甲乙丙」現在好像移往「龍江國」的「海砂都市」去了。");
    EXPECT_EQ(search.m_nFee, 75);
}

TEST_F(BrokerSearchTest, PeopleAreFoundWhereTheyAreAndTheDeadAsRumoured)
{
    const int person = Adventurer(41, "丁戊己", WhereaboutsTown, 4);
    // The expected fees are worked out from the level: level 3 gives 3 * 20 + 50 = 110, the same
    // for the living and the dead.
    const int level = roster.GetLevel(person);
    // Part of a name is only a partial match, which no answer reads.
    EXPECT_EQ(Ask(BrokerSearchPerson, "丁戊"), "找不到你所需要的情報。");
    EXPECT_EQ(search.m_nPartialCount, 1);
    EXPECT_EQ(Ask(BrokerSearchPerson, "丁戊己"), "啊，丁戊己現在正停留在「伊兒陶爾國」的「千年都市」。");
    EXPECT_EQ(search.m_nFee, level * 20 + 50);

    // CharFlagAlive stays set here, so the dead flag has to win over it.
    roster.Record(person).Flags |= CharFlagDead;
    EXPECT_EQ(Ask(BrokerSearchPerson, "丁戊己"), "丁戊己？謠傳死掉了哦。");
    EXPECT_EQ(search.m_nFee, level * 20 + 50);

    // The same name twice: the several-matches phrase at half the fee.
    Adventurer(41, "丁戊己", WhereaboutsRoad, 12);
    Adventurer(42, "丁戊己", WhereaboutsTown, 4);
    // The answer tells of slot 41, the first match, but the fee comes from the level of slot 42,
    // the last: at level 3 it is 110 / 2 = 55.
    const int last = roster.GetLevel(42);
    EXPECT_EQ(Ask(BrokerSearchPerson, "丁戊己"), "問丁戊己的事啊？正向「日紫國」的「東方都市」前進。");
    EXPECT_EQ(search.m_nFee, (last * 20 + 50) / 2);
    // A retired adventurer is not found.
    roster.Record(41).Activity = ActivityRetired;
    roster.Record(42).Activity = ActivityRetired;
    EXPECT_EQ(Ask(BrokerSearchPerson, "丁戊己"), "找不到你所需要的情報。");
}

TEST_F(BrokerSearchTest, ADungeonIsFoundByTheStartOfItsNameAndIsFreeInThePlayersTown)
{
    // Town 0 is the player's own, town 1 lies in the same nation and town 10 in another. The
    // answer names the nation just for the last, and only the first is free.
    const int here = FirstDungeonOf(0);
    const int near = FirstDungeonOf(1);
    const int far = FirstDungeonOf(10);
    const struct {
        int dungeon, town;
        std::string answer;
        int fee;
    } cases[] = {
        {here, 0, "啊，那個洞窟就在這條大街。", 0},
        {near, 1, "就在這個國家一條叫「白晝之村」的大街哦。", 30},
        {far, 10, "「" + DungeonName(far) + "」嗎？「" + DungeonName(far) + "」的話離「龍江國」的「群星之鎮」很近哦。", 30},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.dungeon, 65);
        ASSERT_EQ(CDungeon::GetTownOfDungeon(c.dungeon), c.town);
        const std::string name = DungeonName(c.dungeon);
        // Its first character, unless an earlier dungeon starts alike.
        std::string start = name.substr(0, 2);
        // Two bytes make one character here. If an earlier dungeon shares it, the search could
        // answer with that one, so the whole name is asked for instead.
        for (int d = 0; d < c.dungeon; ++d)
            if (DungeonName(d).compare(0, 2, start) == 0) start = name;
        EXPECT_EQ(Ask(BrokerSearchDungeon, start.c_str()), c.answer) << c.dungeon;
        EXPECT_EQ(search.m_nFee, c.fee) << c.dungeon;
    }
    // The end of a name finds nothing.
    for (int d = 0; d < 65; ++d) ASSERT_NE(DungeonName(d).compare(0, 4, "洞窟"), 0);
    // The loop above has made sure that no name starts with these four bytes, so a match could
    // only come from further inside a name.
    EXPECT_EQ(Ask(BrokerSearchDungeon, "洞窟"), "找不到你所需要的情報。");
}

TEST_F(BrokerSearchTest, TheAnswerIsToldFreeOrOncePaid)
{
    using testing_support::CallLog;
    const int gold = roster.GetGold(kPlayer);
    CallLog().clear();
    search.m_nFee = 0;
    search.TellAnswer("答案");
    EXPECT_EQ(CallLog(), std::vector<std::string>{"ShowMessage(情報|答案)"});

    // The edge lies at the fee itself: 74 is turned down after the player has agreed, while 75
    // pays and leaves 0. The answer is shown only in the paying case, with the windows refreshed
    // after it.
    const struct {
        bool pays;
        int gold;
        std::vector<std::string> calls;
        int left;
    } cases[] = {
        {false, gold, {"ShowMessage(情報|費用是75G。)", "AskYesNo(要支付嗎？)"}, gold},
        {true, 74, {"ShowMessage(情報|費用是75G。)", "AskYesNo(要支付嗎？)", "ShowNotEnoughMoney"}, 74},
        {true, 75, {"ShowMessage(情報|費用是75G。)", "AskYesNo(要支付嗎？)", "ShowMessage(情報|答案)", "RefreshWindows(4096)"}, 0},
    };
    for (const auto& c : cases) {
        roster.Record(kPlayer).Gold = c.gold;
        CallLog().clear();
        test.screen.answers = {c.pays};
        search.m_nFee = 75;
        search.TellAnswer("答案");
        EXPECT_EQ(CallLog(), c.calls);
        EXPECT_EQ(roster.GetGold(kPlayer), c.left);
    }
}

TEST(BrokerTextTest, FullWidthSpacesBecomePlainSpacesAndTheTextOnlyShortens)
{
    // Bytes are taken one at a time, not in character pairs: in 81 81 40 40 the first 81 stays,
    // the middle 81 40 becomes a space and the last 40 stays. The first literal is split because a
    // b right after \x40 would be read as part of the escape.
    const struct {
        std::string typed, cleaned;
    } cases[] = {
        {"a\x81\x40" "b", "a b"},
        {"\x81\x40\x81\x40", "  "},
        {"\x81\x81\x40\x40", "\x81 \x40"},
        {"end\x81", "end\x81"},
        {"", ""},
    };
    CBrokerSearch search;
    for (const auto& c : cases) {
        search.SetText(c.typed.c_str());
        search.CleanText();
        EXPECT_EQ(std::string(search.m_szText), c.cleaned);
        // The stored length must follow the text as it shrinks, here from 4 bytes to 3 in the
        // third case.
        EXPECT_EQ(search.m_nTextLength, static_cast<int>(c.cleaned.size()));
    }
    // A long text is kept to 1,023 bytes; a pair cut by the end stays.
    std::string longText(1022, 'x');
    // This makes 1022 + 2 = 1024 bytes, one more than is kept: 81 lands at index 1022 and its 40
    // is dropped, so no pair is left to become a space.
    longText += "\x81\x40";
    search.SetText(longText.c_str());
    EXPECT_EQ(search.m_nTextLength, 1023);
    search.CleanText();
    EXPECT_EQ(search.m_nTextLength, 1023);
    EXPECT_EQ(search.m_szText[1022], '\x81');
    EXPECT_EQ(search.m_szText[1023], '\0');
}

}  // namespace
