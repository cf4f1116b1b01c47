/*
 * Checks the player's history, the world's legends and the play counters, all of which the game
 * object holds. Adding an entry moves the count on, the setters then write to the newest entry,
 * and the getters read by index. Each count is the index of the last entry, so -1 means that there
 * is none. A test starts from the newly created world of its fixture, where the legends already
 * have entries and the history has none.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/game.h"
#include "game/screen.h"
#include "tests/game/game_test.h"

using ChronicleTest = GameTest;

TEST_F(ChronicleTest, ANewWorldKnowsTheFiveOldLegendsAndNothingOfThePlayer)
{
    CGame& game = test.game;
    EXPECT_EQ(game.GetHistoryCount(), -1);
    // A count of 4 stands for five legends, at the indices 0 to 4.
    ASSERT_EQ(game.GetLegendCount(), 4);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.GetLegendKind(i), LegendTower + i);
        EXPECT_EQ(game.GetLegendNation(i), -1);
        EXPECT_EQ(game.GetLegendMonster(i), -1);
        EXPECT_STREQ(game.GetLegendText(i), "\xFF");
        EXPECT_STREQ(game.Legends.Text2[i], "\xFF");
    }
    // The first slot behind the last legend holds kind -1.
    EXPECT_EQ(game.Legends.Kind[5], -1);
    for (int counter : game.PlayCounters)
        EXPECT_EQ(counter, 0);
}

TEST_F(ChronicleTest, TheTwoHundredAndFirstEntryTakesTheLastPlaceAndAResetOnlyHidesTheEntries)
{
    CGame& game = test.game;
    for (int i = 0; i < 200; ++i) {
        game.AddHistoryEntry(HistoryChildBorn);
        game.SetHistoryYear(i);
        game.SetHistoryText1("莉莉");
    }
    EXPECT_EQ(game.GetHistoryCount(), 199);
    game.AddHistoryEntry(HistoryDied);
    game.SetHistoryYear(1000);
    // Index 199 is the last place: the 201st entry overwrites it, and entry 198 keeps its own
    // year.
    EXPECT_EQ(game.GetHistoryCount(), 199);
    EXPECT_EQ(game.GetHistoryKind(199), HistoryDied);
    EXPECT_EQ(game.GetHistoryYear(199), 1000);
    EXPECT_EQ(game.GetHistoryYear(198), 198);

    for (int i = 0; i < 300; ++i) game.AddLegendEntry(LegendDisaster);
    // The 300 new entries come on top of the five old legends, and the count stops at the same
    // limit as the history's.
    EXPECT_EQ(game.GetLegendCount(), 199);

    game.CountBattle();
    game.CountMutualLove();
    EXPECT_EQ(game.GetBattles(), 1);
    EXPECT_EQ(game.GetMutualLoves(), 1);
    game.ResetHistory();
    EXPECT_EQ(game.GetHistoryCount(), -1);
    // The reset moves the count back but leaves the entries' data, so a reader must go by the
    // count to know what is valid.
    EXPECT_EQ(game.GetHistoryKind(0), HistoryChildBorn);
    EXPECT_STREQ(game.GetHistoryText1(0), "莉莉");
    EXPECT_EQ(game.GetBattles(), 0);
    EXPECT_EQ(game.GetMutualLoves(), 0);
    EXPECT_EQ(game.GetLegendCount(), 199);  // legends outlive the player

    // Outside the chronicle, nothing.
    EXPECT_EQ(game.GetHistoryKind(200), 0);
    EXPECT_STREQ(game.GetHistoryText2(-1), "");
    // Outside the range a legend's kind is -1, while a history entry's kind is 0.
    EXPECT_EQ(game.GetLegendKind(-1), -1);
}

TEST_F(ChronicleTest, EachCounterCountsItsOwnEvent)
{
    CGame& game = test.game;
    // Counter i counted i + 1 times, in the saved game's order of the counters.
    const std::function<void()> count[] = {
        [&] { game.CountMissionAccepted(); },
        [&] { game.CountMissionAchieved(); },
        [&] { game.CountProposalMade(); },
        [&] { game.CountProposalSucceeded(); },
        [&] { game.CountProposalReceived(); },
        [&] { game.CountProposalAccepted(); },
        [&] { game.CountMarriage(); },
        [&] { game.CountBattle(); },
        [&] { game.CountEscape(); },
        [&] { game.CountDefeat(); },
        [&] { game.CountVictory(); },
        [&] { game.CountCompanionJoined(); },
        [&] { game.CountCharacterDefeated(); },
        [&] { game.CountMonsterDefeated(); },
        [&] { game.CountMutualLove(); },
    };
    // The getters stand in the order of the calls above, so one index pairs both with
    // PlayCounters.
    const std::function<int()> get[] = {
        [&] { return game.GetMissionsAccepted(); },
        [&] { return game.GetMissionsAchieved(); },
        [&] { return game.GetProposalsMade(); },
        [&] { return game.GetProposalsSucceeded(); },
        [&] { return game.GetProposalsReceived(); },
        [&] { return game.GetProposalsAccepted(); },
        [&] { return game.GetMarriages(); },
        [&] { return game.GetBattles(); },
        [&] { return game.GetEscapes(); },
        [&] { return game.GetDefeats(); },
        [&] { return game.GetVictories(); },
        [&] { return game.GetCompanionsJoined(); },
        [&] { return game.GetCharactersDefeated(); },
        [&] { return game.GetMonstersDefeated(); },
        [&] { return game.GetMutualLoves(); },
    };
    // The totals 1 to 15 all differ, so two counters that are swapped or shared can't pass.
    for (int i = 0; i < 15; ++i)
        for (int n = 0; n <= i; ++n) count[i]();
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(get[i](), i + 1) << i;
        EXPECT_EQ(game.PlayCounters[i], i + 1) << i;
    }
}

TEST_F(ChronicleTest, InTheStreetThePlaceIsTheSquare)
{
    test.screen.mode = ModeTown;
    test.towns.CurrentFacility = 0;
    // The space before the name is part of the expected text.
    EXPECT_STREQ(test.game.GetPlaceName(), " 廣場");
    EXPECT_EQ(test.game.GetHelpCommand(), 33113);
}
