// The festivals of the castle towns, each on its date in a simulated year,
// with their messages; the lottery's fresh tickets and the tournament that
// can't start its bouts without the battle; a prize for a full bag.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

namespace {

using Date = std::tuple<int, int, int>;

}  // namespace

class FestivalTest : public TownTest {
protected:
    // The player stays in the castle town of the nation from 1 January of
    // the year to its end, declining the festival asked of him each day; the
    // dates on which the line was shown.
    std::vector<Date> DatesOf(int nation, int year, const std::string& line)
    {
        const int town = towns.FindCastleTown(nation);
        const int player = MakePlayerIn(town);
        test.SetDate(year, 1, 1);
        std::vector<Date> dates;
        for (int day = 0; day < 365; ++day) {
            CallLog().clear();
            roster.Record(player).CurrentTown = town;
            roster.Record(player).Gold = 100000;
            test.screen.answers = {false};
            world.DayTick(0);
            if (Count(line) > 0)
                dates.emplace_back(world.Date.Year, world.Date.Month, world.Date.Day);
        }
        return dates;
    }

    static std::string Message(const char* speaker, const std::string& text)
    {
        return std::string("ShowMessage(") + speaker + "|" + text + ")";
    }

    static std::string NationName(int nation)
    {
        CString name;
        CWorld::GetNationName(name, nation);
        return name.GetString();
    }
};

TEST_F(FestivalTest, TheLotteryComesOnTheNationsFoundingDay)
{
    const std::string line = Message("彩券行的老人", "今天是" + NationName(2) + "國的建國記念日哦!!");
    EXPECT_EQ(DatesOf(NationOfGood, 973, line), (std::vector<Date>{{973, 10, 23}}));
}

TEST_F(FestivalTest, TheTournamentComesOn10AugustToTheNationOfTheYear)
{
    const std::string line = Message("武術比賽司儀", "各位，今天是一年一度的大活動，天下第一武術大會開幕的日子。!");
    EXPECT_EQ(DatesOf(NationOfEvil, 971, line), (std::vector<Date>{{971, 8, 10}}));
    EXPECT_EQ(Count("AskYesNo(要參加武術大會嗎?)"), 0);  // asked on that day only
}

TEST_F(FestivalTest, TheTournamentSkipsOtherNationsCastles)
{
    const std::string line = Message("武術比賽司儀", "各位，今天是一年一度的大活動，天下第一武術大會開幕的日子。!");
    EXPECT_TRUE(DatesOf(NationOfOrder, 971, line).empty());
}

TEST_F(FestivalTest, TheAuctionLetterComesTo22DecemberAtTheInn)
{
    const int town = towns.FindCastleTown(NationOfChaos);
    CharRecord& player = roster.Record(kPlayer);
    towns.CurrentFacility = FACILITY_INN;
    player.TownStanding[town] = 80;
    player.Alignment[AlignChaos] = 95;
    const std::string line = Message("請柬", "這次將在" + NationName(1) + "國王宮廣場拍賣王室的武器，屆時敬請蒞臨。");
    EXPECT_EQ(DatesOf(NationOfChaos, 974, line), (std::vector<Date>{{974, 12, 22}}));
}

TEST_F(FestivalTest, TheArenaOpensOn8FebruaryInEvenYearsOnly)
{
    const std::string line = Message("警笛", "喂喂，今天是圓形劇場開幕的日子哦!令人捏一把冷汗的劍擊比賽就要開始了!");
    EXPECT_EQ(DatesOf(NationOfGood, 972, line), (std::vector<Date>{{972, 2, 8}}));
    EXPECT_TRUE(DatesOf(NationOfGood, 973, line).empty());
}

TEST_F(FestivalTest, ALotteryWithoutTicketsBoughtWinsNothing)
{
    const int player = MakePlayerIn(towns.FindCastleTown(NationOfOrder));
    // Last year's tickets would cover every number.
    towns.SetLotteryFirstNumber(1);
    towns.SetLotteryTicketCount(999);
    test.screen.answers = {true, false};  // buy, without the rules
    const int items = roster.FindFreeItemSlot(player);
    towns.RunLottery();
    EXPECT_EQ(towns.LotteryTicketCount, 0);
    EXPECT_EQ(roster.Record(player).Gold, 100000);
    EXPECT_EQ(roster.FindFreeItemSlot(player), items);
    EXPECT_EQ(Count(Message((NationName(0) + "小姐").c_str(), "中獎號碼是．．．")), 1);
    for (const std::string& call : CallLog())
        EXPECT_EQ(call.find("恭禧恭禧"), std::string::npos) << call;
}

// All three digits alike win the first prize, the last two the second, the
// last one the third: against a drawn 123, the tickets 123, 223 and 233. The
// second and third prizes are items of the town's nation priced from 3,000
// and 500 up to a fifth more; a nation with no such item pays that gold.
TEST_F(FestivalTest, TheLotterysPrizeFollowsTheLastDigitsAlike)
{
    constexpr uint32_t kSeed = 5;  // the draw after the dialogs
    SeedRandom(kSeed);
    const int drawn = RandomRange(1, 999);
    const int hundreds = drawn / 100, tens = drawn / 10 % 10, units = drawn % 10;
    auto ticket = [](int h, int t, int u) { return h % 10 * 100 + t % 10 * 10 + u % 10; };
    const int order = towns.FindCastleTown(NationOfOrder);
    const int chaos = towns.FindCastleTown(NationOfChaos);  // nothing of its own at 500-600
    constexpr int kFairyLand = 16;                          // nothing of its own at either value
    const struct {
        int town;
        int ticket;
        int standing;        // the town's standing gained
        const char* prize;   // in the line that names it, nullptr for none
        int value;           // the least price of the item won; 0 none
        int gold;            // paid in place of an item
    } cases[] = {
        {order, drawn, 5, "頭獎", 0, 0},
        {order, ticket(hundreds + 1, tens, units), 3, "中了二獎", 3000, 0},
        {order, ticket(hundreds, tens + 1, units), 1, "三獎得主", 500, 0},
        {order, ticket(hundreds + 1, tens + 1, units), 1, "三獎得主", 500, 0},
        {order, ticket(hundreds, tens, units + 1), 0, nullptr, 0, 0},
        {chaos, ticket(hundreds, tens + 1, units), 1, "三獎是500G!", 0, 500},
        {kFairyLand, ticket(hundreds + 1, tens, units), 3, "二獎獎金是3000G!", 0, 3000},
    };
    for (const auto& c : cases) {
        ASSERT_GE(c.ticket, 1);
        const int player = MakePlayerIn(c.town);
        roster.ClearInventory(player);
        roster.Record(player).TownStanding[c.town] = 50;
        test.screen.answers = {true, false};  // buy, without the rules
        test.screen.lottery = [&] {
            towns.SetLotteryFirstNumber(c.ticket);
            towns.SetLotteryTicketCount(1);
            SeedRandom(kSeed);
        };
        CallLog().clear();
        towns.RunLottery();
        const int nation = towns.GetTownNation(c.town);
        const std::string host = NationName(nation) + "小姐";
        EXPECT_EQ(Count(Message(host.c_str(), std::to_string(drawn) + "號!!")), 1);
        EXPECT_EQ(roster.Record(player).TownStanding[c.town], 50 + c.standing) << "ticket " << c.ticket;
        EXPECT_EQ(roster.Record(player).Gold, 100000 + c.gold) << "ticket " << c.ticket;
        std::vector<std::string> prizes;
        for (const std::string& call : CallLog())
            if (call.find("恭禧恭禧") != std::string::npos) prizes.push_back(call);
        ASSERT_EQ(prizes.size(), c.prize ? 1u : 0u) << "ticket " << c.ticket;
        if (c.prize) {
            EXPECT_NE(prizes[0].find(c.prize), std::string::npos) << prizes[0];
        }

        const int won = roster.Record(player).Items[0].Id;
        EXPECT_EQ(roster.Record(player).Items[1].Id, -1);
        if (c.standing == 5) {
            EXPECT_TRUE(won == 260 || won == 426) << won;
        } else if (c.value > 0) {
            ASSERT_GE(won, 0) << "ticket " << c.ticket;
            const bool own = (won >= nation * 64 && won < nation * 64 + 64) ||
                             (won >= 302 + nation * 28 && won < 302 + nation * 28 + 28);
            EXPECT_TRUE(own) << won;
            EXPECT_FALSE(items.IsUniqueItem(won)) << won;
            EXPECT_GE(items.GetItemPrice(won), c.value) << won;
            EXPECT_LE(items.GetItemPrice(won), c.value * 6 / 5) << won;
        } else {
            EXPECT_EQ(won, -1) << "ticket " << c.ticket;
        }
        if (won >= 0) {
            const std::string name = towns_detail::ItemName(won).GetString();
            EXPECT_NE(prizes[0].find(name), std::string::npos) << prizes[0];
            EXPECT_EQ(Count(Message("確定", "得到" + name + "了。")), 1);
        }
    }
    test.screen.lottery = nullptr;
}

TEST_F(FestivalTest, TheTournamentEndsCleanlyWhenItsBoutCannotStart)
{
    const int player = MakePlayerIn(towns.FindCastleTown(NationOfEvil));
    test.screen.answers = {true, false};  // enter, without the rules
    ASSERT_EQ(towns.OpenTournament(), 1);
    EXPECT_EQ(roster.Record(player).Gold, 100000 - 500);
    EXPECT_EQ(test.screen.mode, ModeTournament);
    for (int round = 0; round < 5; ++round)
        EXPECT_NE(towns.FestivalOpponents[round], player);
    towns.StepTournament();
    EXPECT_EQ(towns.FestivalRound, 1);
    EXPECT_EQ(Count("CloseTownWindows"), 1);
    EXPECT_EQ(Count(Message("武術大會司儀", "比賽場地出了問題，今天的比賽無法進行，大會就此中止。")), 1);
    EXPECT_EQ(test.screen.mode, ModeTown);
}

TEST_F(FestivalTest, WithTooFewEntrantsTheTournamentIsCalledOff)
{
    MakePlayerIn(towns.FindCastleTown(NationOfEvil));
    for (int i = 4; i < kRosterSize; ++i) {
        if (i != kPlayer && i > 7)
            roster.Record(i).Flags |= CharFlagDead;
    }
    EXPECT_EQ(towns.OpenTournament(), 0);
    EXPECT_EQ(Count(Message("城鎮的人", "搞什麼嘛，天下第一武術大會今年居然因為參加者太少停辦了。現在的探險家真是窩囊透了。")), 1);
}

TEST_F(FestivalTest, ArenaRoundsPayThePlayerAloneAndTheFourthGivesAPotionOnce)
{
    const int player = MakePlayerIn(towns.FindCastleTown(NationOfChaos));
    roster.ClearInventory(player);
    towns.FestivalRound = 4;
    world.LastBattleResult = 1;
    EXPECT_EQ(towns.OnArenaFight(), 0);
    EXPECT_EQ(roster.Record(player).Gold, 100000 + 3000);
    EXPECT_TRUE(roster.HasItem(player, 93, 1));  // the gift of nation 1
    EXPECT_EQ(Count(Message("受理小姐", "這是我送的禮物，不要告訴別人哦!")), 1);

    CallLog().clear();
    towns.FestivalRound = 4;
    EXPECT_EQ(towns.OnArenaFight(), 0);
    EXPECT_EQ(Count(Message("受理小姐", "這是我送的禮物，不要告訴別人哦!")), 0);  // he carries one already

    towns.FestivalRound = 5;
    EXPECT_EQ(towns.OnArenaFight(), 1);
    EXPECT_TRUE(roster.HasItem(player, 437, 1));
    EXPECT_EQ(roster.Record(player).Gold, 100000 + 3000 + 3000 + 5000);

    towns.FestivalRound = 2;
    world.LastBattleResult = 6;  // fled: a loss
    EXPECT_EQ(towns.OnArenaFight(), 1);
    EXPECT_EQ(roster.Record(player).Gold, 100000 + 11000);
}

TEST_F(FestivalTest, TheChampionsPrizeGoesToTheBagAndItsGoldIsShared)
{
    const int player = MakePlayerIn(towns.FindCastleTown(NationOfEvil));
    roster.ClearInventory(player);
    const int companion = 30;
    roster.Record(player).PartyLink = kPartyLeader;
    roster.Record(companion).PartyLink = player;
    roster.Record(companion).Flags &= ~CharFlagStateBits;
    const int companionGold = roster.Record(companion).Gold;
    for (int round = 0; round < 5; ++round)
        towns.FestivalOpponents[round] = 40 + round;
    towns.FestivalRound = 5;
    world.LastBattleResult = 2;
    EXPECT_EQ(towns.OnTournamentBout(), 1);
    EXPECT_TRUE(roster.HasItem(player, 436, 1));
    EXPECT_EQ(roster.Record(player).Gold, 100000 + 5000);
    EXPECT_EQ(roster.Record(companion).Gold, companionGold + 5000);

    towns.FestivalRound = 2;
    world.LastBattleResult = 3;  // a win before the final goes on
    EXPECT_EQ(towns.OnTournamentBout(), 0);
}

// A prize won with a full bag: the player is asked to sort it; sorting that
// frees a slot lets the prize in, declining gives it up.
TEST_F(FestivalTest, APrizeForAFullBagWaitsForTheSortingOrIsGivenUp)
{
    const int player = MakePlayerIn(towns.FindCastleTown(NationOfChaos));
    const std::string prize = towns_detail::ItemName(437).GetString();
    for (bool sort : {true, false}) {
        SCOPED_TRACE(sort ? "sorted" : "declined");
        roster.ClearInventory(player);
        for (int slot = 0; slot < 16; ++slot) roster.AddItemById(player, 0, 0);
        ASSERT_LT(roster.FindFreeItemSlot(player), 0);
        test.screen.answers = {sort};
        test.screen.sortItems = [&] { roster.RemoveItemAt(player, 3); };
        CallLog().clear();
        towns_detail::GiveItemToPlayer(437);
        EXPECT_EQ(Count(Message("確定", "道具有一堆")), 1);
        EXPECT_EQ(Count("AskYesNo(要整理道具嗎?)"), 1);
        EXPECT_EQ(Count("SortItems"), sort ? 1 : 0);
        EXPECT_EQ(roster.HasItem(player, 437, 1), sort);
        EXPECT_EQ(Count(Message("確定", sort ? "得到" + prize + "了。" : "放棄" + prize + "。")), 1);
    }
}
