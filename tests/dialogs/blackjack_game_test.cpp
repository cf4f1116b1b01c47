// The loot card game without its window, seeded: who sits at the table, the
// deal, the computer seats' choices, the showdown with its ties and replays,
// and the prize handed to the winner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "dialogs/blackjack_game.h"
#include "dialogs/loot_share.h"
#include "game/blackjack_state.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/item_record.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/loot_fixture.h"
#include "tests/support/call_log.h"

namespace {

class BlackJackGameTest : public LootTest {
protected:
    BlackJackState State() const
    {
        BlackJackState state;
        roster.GetBlackJackState(state);
        return state;
    }
    void SetPrize(int id)
    {
        roster.SetBlackJackPrize(id);
        PutInPool(id);
    }
    // A table set by hand: the seats' members and totals.
    void SetTable(const std::vector<std::pair<int, int>>& seats)
    {
        for (int seat = 0; seat < 6; ++seat) {
            const bool used = seat < static_cast<int>(seats.size());
            roster.SetBlackJackPlayer(seat, used ? seats[seat].first : -1);
            roster.SetBlackJackHandTotal(seat, used ? seats[seat].second : 0);
        }
        roster.SetBlackJackPlayerCount(static_cast<int>(seats.size()));
    }
    // Plays the game to its end, the player turning up the first face-down
    // card at each turn (or skipping, when asked); false when it would not end.
    static bool PlayToTheEnd(CBlackJackGame& game, bool skip = false)
    {
        game.Open();
        for (int clicks = 0; clicks < 1000 && !game.IsOver(); ++clicks) {
            const BlackJackState& state = game.State();
            int position = CBlackJackGame::kSkip;
            for (int p = 0; p < 12 && !skip; ++p)
                if (state.TableFaces[p] == 0) {
                    position = p;
                    break;
                }
            if (!game.Click(position)) return false;
        }
        return game.IsOver();
    }

    RecordingTable table;
};

TEST_F(BlackJackGameTest, ThePlayerSitsAlwaysAndFollowersOnlyWhenTheyCanTakeThePrize)
{
    auto seated = [&](int id, uint32_t seed) {
        SetPrize(id);
        SeedRandom(seed);
        CBlackJackGame game(table);
        const BlackJackState state = State();
        std::set<int> members;
        for (int seat = 0; seat < state.PlayerCount; ++seat) members.insert(state.Players[seat]);
        return std::make_pair(members, state.Players[0]);
    };
    // A prize the player can't use: the player sits, with the followers who
    // can use it.
    const int foreign = FindItem([&](int i) { return !Usable(kPlayer, i) && !IsUncontestedItem(i); });
    ASSERT_GE(foreign, 0);
    std::set<int> expected{kPlayer};
    for (int follower : kFollowers)
        if (Usable(follower, foreign)) expected.insert(follower);
    EXPECT_EQ(seated(foreign, 1).first, expected);

    // The dead and a follower with a state bit stay out; the seats are
    // shuffled.
    roster.Record(32).Flags |= CharFlagDead;
    roster.Record(33).Flags |= 0x100;
    std::set<int> firstSeats;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const auto [members, first] = seated(prize, seed);
        EXPECT_EQ(members, (std::set<int>{kPlayer, 30, 31, 34})) << seed;
        firstSeats.insert(first);
    }
    EXPECT_EQ(firstSeats.size(), 4u);
}

TEST_F(BlackJackGameTest, SeatingTestsTheRoomWithoutEmptyingAFollowersBag)
{
    const int potion = FindItem([&](int i) { return items.IsConsumable(i) != 0 && i != prize; });
    ASSERT_GE(potion, 0);
    ASSERT_GE(prize, 0);
    FillBag(30, potion);
    const ItemRecord before = roster.Record(30).Items[15];
    SetPrize(prize);
    CBlackJackGame game(table);
    EXPECT_EQ(game.State().PlayerCount, 6);
    EXPECT_EQ(Carried(30), 16);
    EXPECT_EQ(roster.Record(30).Items[15].Id, before.Id);
}

// A view that checks the roster's table each time it is shown: as many
// cards turned up as drawn, each a different card, the undealt ones still
// in the deck.
struct CheckingTable : BlackJackView {
    explicit CheckingTable(const CCharRoster& r) : roster(r) {}
    void ShowTable() override
    {
        BlackJackState state;
        roster.GetBlackJackState(state);
        std::set<int> faces;
        for (int face : state.TableFaces)
            if (face) faces.insert(face);
        EXPECT_EQ(static_cast<int>(faces.size()), state.DealtCount);
        EXPECT_LE(state.DealtCount, 12);
        for (int i = 0; i < 12 - state.DealtCount; ++i) {
            const int value = state.DeckCards[i];
            EXPECT_TRUE(value >= 1 && value <= 18 && !faces.count(CBlackJackGame::FaceOf(value)));
        }
        EXPECT_FALSE(faces.count(10));
        ++shown;
    }
    void CloseTable() override { ++closed; }
    const CCharRoster& roster;
    int shown = 0;
    int closed = 0;
};

TEST_F(BlackJackGameTest, ADealHoldsTwelveDistinctValuesAndNeverRunsOut)
{
    ASSERT_GE(prize, 0);
    SetPrize(prize);
    CheckingTable checking(roster);
    SeedRandom(7);
    CBlackJackGame game(checking);
    const BlackJackState state = State();
    const std::set<int> deck(state.DeckCards, state.DeckCards + 12);
    EXPECT_EQ(deck.size(), 12u);
    EXPECT_GE(*deck.begin(), 1);
    EXPECT_LE(*deck.rbegin(), 18);
    EXPECT_TRUE(std::all_of(state.TableFaces, state.TableFaces + 12, [](int face) { return face == 0; }));
    EXPECT_EQ(state.DealtCount, 0);

    // Six seats play two hundred games.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        CBlackJackGame played(checking);
        ASSERT_EQ(played.State().PlayerCount, 6);
        ASSERT_TRUE(PlayToTheEnd(played)) << seed;
        testing_support::CallLog().clear();
        for (int member : {kPlayer, 30, 31, 32, 33, 34}) roster.ClearInventory(member);
        PutInPool(prize);
    }
    EXPECT_GT(checking.shown, 200);
}

TEST_F(BlackJackGameTest, CardsAboveNineCountTheirValueLessNine)
{
    const int counted[19] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int value = 1; value <= 18; ++value) {
        EXPECT_EQ(CBlackJackGame::CountedValue(value), counted[value]) << value;
        EXPECT_EQ(CBlackJackGame::FaceOf(value), value > 9 ? value + 1 : value) << value;
    }
    EXPECT_EQ(CBlackJackGame::CountedValue(9) + CBlackJackGame::CountedValue(18), 18);  // past 10
}

TEST_F(BlackJackGameTest, ComputerSeatsWeighIntelligenceTotalsAndTheDraws)
{
    const int levels[][2] = {{-1, 0}, {0, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {60, 3}, {61, 4}, {80, 4}, {81, 5}};
    for (const auto& level : levels) EXPECT_EQ(CBlackJackGame::IntelligenceLevel(level[0]), level[1]) << level[0];

    // Whether the seat stands, from the first draw r (0-4) and the second r2
    // (0-9) that follow the seed.
    struct Case {
        int intelligence, total, other;
        bool (*stands)(int r, int r2);
    };
    const Case cases[] = {
        {90, 4, 0, [](int, int) { return true; }},            // clever, nobody ahead: always stands
        {90, 2, 0, [](int, int) { return false; }},           // 2 or less: always draws
        {5, 3, 0, [](int r, int) { return r == 0; }},         // level 1 draws unless r is 0
        {90, 5, 8, [](int, int) { return false; }},           // behind, clever: never stands
        {5, 5, 8, [](int r, int) { return r >= 1; }},         // behind, level 1: stands when 1 <= r
        {5, 2, 8, [](int, int) { return false; }},            // behind at 2: draws
        {90, 8, 0, [](int, int r2) { return r2 < 8; }},       // at 8: draws when 8 <= r2
        {-5, 8, 0, [](int, int) { return false; }},           // level 0: always draws
        {90, 8, 12, [](int, int r2) { return r2 < 8; }},      // a seat past 10 leads nobody
        {90, 10, 0, [](int, int) { return true; }},           // at 10 a clever seat stands
        {90, 5, 10, [](int, int) { return false; }},          // a seat at exactly 10 leads
        {90, 5, 11, [](int, int) { return true; }},           // one at 11 leads nobody
        {90, 10, 10, [](int, int) { return true; }},          // an equal 10 leads nobody
    };
    roster.SetBlackJackPrize(prize);
    for (const Case& c : cases) {
        roster.Record(30).Ability[1] = c.intelligence;
        SetTable({{30, c.total}, {31, c.other}});
        const CBlackJackGame game(table);  // deals and seats anew; the table is set again below
        SetTable({{30, c.total}, {31, c.other}});
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            const int r = RandomRange(0, 4);
            const int r2 = RandomRange(0, 9);
            SeedRandom(seed);
            EXPECT_EQ(game.ShouldStand(0), c.stands(r, r2))
                << "intelligence " << c.intelligence << " total " << c.total << " other " << c.other << " seed "
                << seed;
        }
    }
}

TEST_F(BlackJackGameTest, ASingleHighestTotalWinsThePrize)
{
    const struct {
        std::vector<std::pair<int, int>> seats;
        int winner;
    } cases[] = {
        {{{30, 7}, {kPlayer, 9}, {31, 18}}, kPlayer},  // 9 and 18 count 18: past 10
        {{{kPlayer, 9}, {30, 10}, {31, 11}}, 30},      // exactly 10 is the best hand
        {{{30, 0}, {kPlayer, 12}}, 30},                // a seat that stood twice
    };
    for (const auto& c : cases) {
        SetPrize(prize);
        RecordingTable shown;
        CBlackJackGame game(shown);
        SetTable(c.seats);
        testing_support::CallLog().clear();
        game.Showdown();
        EXPECT_TRUE(game.IsOver());
        EXPECT_EQ(shown.closed, 1);
        for (int member : {kPlayer, 30, 31})
            EXPECT_EQ(roster.HasItem(member, prize, 1), member == c.winner) << "winner " << c.winner;
        EXPECT_EQ(Count(Message(Name(c.winner) + "先生得到" + ItemName(prize) + "了。")), 1);
        EXPECT_EQ(PoolCount(), 0);
        EXPECT_TRUE(Logged("RefreshWindows(4096)"));
        for (int member : {kPlayer, 30, 31}) roster.ClearInventory(member);
    }
}

TEST_F(BlackJackGameTest, ThreeTiedSeatsPlayAgainWithoutTheOthersAndWithoutAClick)
{
    SetPrize(prize);
    CBlackJackGame game(table);
    SetTable({{30, 9}, {kPlayer, 7}, {31, 9}, {32, 9}});
    testing_support::CallLog().clear();
    game.Showdown();
    const std::string tie = Name(30) + "先生," + Name(31) + "先生," + Name(32) + "先生同分。三人再比一次分勝負。";
    EXPECT_EQ(Count(Message(tie)), 1);
    // The player is out: the replays run to a winner at once.
    EXPECT_TRUE(game.IsOver());
    EXPECT_EQ(table.closed, 1);
    EXPECT_FALSE(roster.HasItem(kPlayer, prize, 1));
    int winners = 0;
    for (int follower : {30, 31, 32}) winners += roster.HasItem(follower, prize, 1);
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(PoolCount(), 0);
}

TEST_F(BlackJackGameTest, NobodyUnderElevenDealsAgainWithTheSameSeats)
{
    SetPrize(prize);
    CBlackJackGame game(table);
    SetTable({{30, 12}, {kPlayer, 11}});
    const int shown = table.shown;
    testing_support::CallLog().clear();
    game.Showdown();
    EXPECT_EQ(Count(Message("無人獲勝，要再比一次分勝負。")), 1);
    EXPECT_FALSE(game.IsOver());  // the player is still in: the new deal waits for a click
    const BlackJackState state = State();
    EXPECT_EQ(state.PlayerCount, 2);
    EXPECT_EQ(state.Players[state.CurrentSeat], kPlayer);
    EXPECT_EQ(state.Round, 0);
    EXPECT_GT(table.shown, shown);
    EXPECT_EQ(PoolCount(), 1);
}

TEST_F(BlackJackGameTest, AFullBagAsksToSortAndGivingUpStillEmptiesThePool)
{
    SetPrize(prize);
    FillBag(kPlayer, prize);
    CBlackJackGame game(table);
    SetTable({{kPlayer, 5}});
    test.screen.answers = {false};
    testing_support::CallLog().clear();
    game.Showdown();
    EXPECT_EQ(Count(Message("道具有一堆")), 1);
    EXPECT_TRUE(Logged("AskYesNo(要整理道具嗎？)"));
    EXPECT_EQ(Count(Message(ItemName(prize) + "放棄。")), 1);
    EXPECT_EQ(PoolCount(), 0);

    // Sorting makes room: the prize goes into the freed slot.
    PutInPool(prize);
    test.screen.answers = {true};
    test.screen.sortItems = [&] { roster.RemoveItemAt(kPlayer, 0); };
    CBlackJackGame again(table);
    SetTable({{kPlayer, 5}});
    again.Showdown();
    EXPECT_TRUE(Logged("SortItems"));
    EXPECT_EQ(Carried(kPlayer), 16);
    EXPECT_EQ(roster.Record(kPlayer).Items[0].Id, prize);
    EXPECT_EQ(PoolCount(), 0);
}

TEST_F(BlackJackGameTest, AFollowerWinningWithAFullBagMakesRoomThenAndOnlyIt)
{
    const int potion = FindItem([&](int i) { return items.IsConsumable(i) != 0 && i != prize; });
    ASSERT_GE(potion, 0);
    SetPrize(prize);
    FillBag(30, potion);
    FillBag(31, potion);
    CBlackJackGame game(table);
    SetTable({{31, 3}, {30, 8}, {kPlayer, 2}});
    game.Showdown();
    EXPECT_TRUE(roster.HasItem(30, prize, 1));
    EXPECT_EQ(Carried(30), 16);
    EXPECT_EQ(Carried(31), 16);
    EXPECT_FALSE(roster.HasItem(31, prize, 1));
}

// A follower seated with room whose bag filled up before the showdown: the
// prize stays in the pool, and the player is told.
TEST_F(BlackJackGameTest, AFollowerWhoCanNoLongerMakeRoomLeavesThePrizeInThePool)
{
    SetPrize(prize);
    CBlackJackGame game(table);
    FillBag(30, prize);  // an item it already carries is never made room for
    SetTable({{kPlayer, 4}, {30, 8}});
    testing_support::CallLog().clear();
    game.Showdown();
    EXPECT_TRUE(game.IsOver());
    EXPECT_EQ(table.closed, 1);
    EXPECT_EQ(Carried(30), 16);
    EXPECT_FALSE(roster.HasItem(kPlayer, prize, 1));
    EXPECT_EQ(PoolCount(), 1);
    EXPECT_EQ(Count(Message(Name(30) + "先生的道具有一堆，" + ItemName(prize) + "還沒分配。")), 1);
    EXPECT_EQ(Count(Message(Name(30) + "先生得到" + ItemName(prize) + "了。")), 0);
    EXPECT_TRUE(Logged("RefreshWindows(4096)"));
}

TEST_F(BlackJackGameTest, TenThousandSeededGamesEnd)
{
    SetPrize(prize);
    for (uint32_t seed = 1; seed <= 10000; ++seed) {
        SeedRandom(seed);
        for (int member : {kPlayer, 30, 31, 32, 33, 34}) roster.ClearInventory(member);
        CBlackJackGame game(table);
        ASSERT_TRUE(PlayToTheEnd(game, seed % 3 == 0)) << seed;
        testing_support::CallLog().clear();
    }
}

}  // namespace
