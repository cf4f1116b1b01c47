#include "tests/game/game_test.h"

using ChronicleTest = GameTest;

TEST_F(ChronicleTest, ANewWorldKnowsTheFiveOldLegendsAndNothingOfThePlayer)
{
    CGame& game = test.game;
    EXPECT_EQ(game.GetHistoryCount(), -1);
    ASSERT_EQ(game.GetLegendCount(), 4);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.GetLegendKind(i), LegendTower + i);
        EXPECT_EQ(game.GetLegendNation(i), -1);
        EXPECT_EQ(game.GetLegendMonster(i), -1);
        EXPECT_STREQ(game.GetLegendText(i), "\xFF");
        EXPECT_STREQ(game.Legends.Text2[i], "\xFF");
    }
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
    EXPECT_EQ(game.GetHistoryCount(), 199);
    EXPECT_EQ(game.GetHistoryKind(199), HistoryDied);
    EXPECT_EQ(game.GetHistoryYear(199), 1000);
    EXPECT_EQ(game.GetHistoryYear(198), 198);

    for (int i = 0; i < 300; ++i) game.AddLegendEntry(LegendDisaster);
    EXPECT_EQ(game.GetLegendCount(), 199);

    game.CountBattle();
    game.CountMutualLove();
    EXPECT_EQ(game.GetBattles(), 1);
    EXPECT_EQ(game.GetMutualLoves(), 1);
    game.ResetHistory();
    EXPECT_EQ(game.GetHistoryCount(), -1);
    EXPECT_EQ(game.GetHistoryKind(0), HistoryChildBorn);
    EXPECT_STREQ(game.GetHistoryText1(0), "莉莉");
    EXPECT_EQ(game.GetBattles(), 0);
    EXPECT_EQ(game.GetMutualLoves(), 0);
    EXPECT_EQ(game.GetLegendCount(), 199);  // legends outlive the player

    // Outside the chronicle, nothing.
    EXPECT_EQ(game.GetHistoryKind(200), 0);
    EXPECT_STREQ(game.GetHistoryText2(-1), "");
    EXPECT_EQ(game.GetLegendKind(-1), -1);
}

TEST_F(ChronicleTest, EachCounterCountsItsOwnEvent)
{
    CGame& game = test.game;
    struct Counter {
        void (CGame::*count)();
        int (CGame::*get)() const;
    };
    const Counter counters[] = {
        {&CGame::CountMissionAccepted, &CGame::GetMissionsAccepted},
        {&CGame::CountMissionAchieved, &CGame::GetMissionsAchieved},
        {&CGame::CountProposalMade, &CGame::GetProposalsMade},
        {&CGame::CountProposalSucceeded, &CGame::GetProposalsSucceeded},
        {&CGame::CountProposalReceived, &CGame::GetProposalsReceived},
        {&CGame::CountProposalAccepted, &CGame::GetProposalsAccepted},
        {&CGame::CountMarriage, &CGame::GetMarriages},
        {&CGame::CountBattle, &CGame::GetBattles},
        {&CGame::CountEscape, &CGame::GetEscapes},
        {&CGame::CountDefeat, &CGame::GetDefeats},
        {&CGame::CountVictory, &CGame::GetVictories},
        {&CGame::CountCompanionJoined, &CGame::GetCompanionsJoined},
        {&CGame::CountCharacterDefeated, &CGame::GetCharactersDefeated},
        {&CGame::CountMonsterDefeated, &CGame::GetMonstersDefeated},
        {&CGame::CountMutualLove, &CGame::GetMutualLoves},
    };
    for (int i = 0; i < 15; ++i) {
        for (int n = 0; n <= i; ++n) (game.*counters[i].count)();
    }
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ((game.*counters[i].get)(), i + 1) << i;
        EXPECT_EQ(game.PlayCounters[i], i + 1) << i;  // in the saved game's order
    }
}

TEST_F(ChronicleTest, InTheStreetThePlaceIsTheSquare)
{
    test.screen.mode = ModeTown;
    test.towns.CurrentFacility = 0;
    EXPECT_STREQ(test.game.GetPlaceName(), " 廣場");
    EXPECT_EQ(test.game.GetHelpCommand(), 33113);
}
