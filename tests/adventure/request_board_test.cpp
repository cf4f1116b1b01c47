// The request boards, the description texts and the town reports.
#include <cstring>

#include "game/world.h"
#include "resources/scenario_texts.h"
#include "tests/adventure/request_fixture.h"

using RequestBoardTest = RequestTest;

TEST_F(RequestBoardTest, TheBoardListsTheTownsLiveShownRequestsWhileTheirPeopleLive)
{
    const int client = Adventurer();
    const int target = Adventurer(client + 1);
    const int listed = AddRequest(0, ScenarioOffered);
    const int deadClient = AddRequest(0, ScenarioOffered);
    Rec(deadClient).Client = client;
    const int goneTarget = AddRequest(110, ScenarioOffered, -1, target);
    const int running = AddRequest(110, ScenarioInAction, kPlayer, target);
    const int scheduled = AddRequest(0, ScenarioScheduled);
    const int hidden = AddRequest(0, ScenarioOffered);
    Rec(hidden).ShownOnBoard = 0;
    const int elsewhere = AddRequest(0, ScenarioOffered);
    Rec(elsewhere).Town = 3;
    roster.SetFlags(client, CharFlagDead);
    roster.Record(target).Activity = ActivityRetired;

    std::vector<int> board;
    for (int i = scenarios.FindFirstOnBoard(0); i != -1; i = scenarios.FindNextOnBoard())
        board.push_back(i);
    // A request taken by the player stays listed whatever became of its target.
    EXPECT_EQ(board, (std::vector<int>{listed, running}));
    EXPECT_TRUE(CScenarioManager::IsLive(Rec(deadClient)));
    EXPECT_FALSE(scenarios.IsStillValid(goneTarget));
    EXPECT_EQ(scenarios.FindNextOnBoard(), -1);
    (void)scheduled;
}

TEST_F(RequestBoardTest, GettersNameClientsTakersAndStates)
{
    const int i = AddRequest(0, ScenarioAchieved, kPlayer);
    Rec(i).Client = ClientKing;
    EXPECT_EQ(std::string(scenarios.GetClientName(i)), "國王");
    EXPECT_EQ(std::string(scenarios.GetStateName(i)), "達成");
    EXPECT_EQ(std::string(scenarios.GetTakerName(i)), std::string(roster.GetName(kPlayer)));
    Rec(i).Taker = -1;
    Rec(i).State = ScenarioScheduled;
    EXPECT_EQ(std::string(scenarios.GetTakerName(i)), "");
    EXPECT_EQ(std::string(scenarios.GetStateName(i)), "");
}

TEST_F(RequestBoardTest, TheDescriptionFillsTheNamesIntoOneOfTheTextIdsTexts)
{
    const int target = Adventurer();
    const int i = AddRequest(110, ScenarioOffered, -1, target);
    Rec(i).Client = ClientResidents;
    Rec(i).TextTemplate = 67;
    const std::string text = scenarios.BuildDescription(i);
    const std::string expected = std::string("居民委託要逮捕") + std::string(roster.GetName(target)) + "，要接受嗎？";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(std::string(Rec(i).Description), expected);

    Rec(i).TextTemplate = 44;  // no text has this id
    EXPECT_EQ(std::string(scenarios.BuildDescription(i)), "");
}

TEST_F(RequestBoardTest, TheTextTableHoldsItsEightyNineTextsInTheirOrder)
{
    int count = 0;
    while (resources::ScenarioTextTable[count].Id != -1) {
        EXPECT_LT(std::strlen(resources::ScenarioTextTable[count].Text), size_t{resources::kScenarioTextSize});
        ++count;
    }
    EXPECT_EQ(count, resources::kScenarioTextCount);
    EXPECT_EQ(resources::ScenarioTextTable[35].Id, 57);
    EXPECT_EQ(resources::ScenarioTextTable[80].Id, 57);
    EXPECT_EQ(resources::ScenarioTextTable[88].Id, 69);
}

TEST_F(RequestBoardTest, ReportsKeepTheTownsLastTenNewestFirst)
{
    for (int n = 0; n < 11; ++n) {
        const int i = AddRequest(0, ScenarioEnded, n == 10 ? -1 : kPlayer, -1, -1, 100 + n);
        Rec(i).DaysLeft = n;
        scenarios.AddTownReport(0, i);
        scenarios.FreeRecord(i, 1);
    }
    const TownReportRecord* newest = scenarios.GetTownReport(0, 0);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->Used, 1);
    EXPECT_EQ(std::string(newest->TakerText), "未決定");
    EXPECT_EQ(std::string(newest->RewardText), "110G");
    EXPECT_EQ(std::string(newest->DaysText), "10日");
    EXPECT_EQ(std::string(newest->StateText), "結束");
    EXPECT_EQ(newest->Year, world.GetYear());
    EXPECT_EQ(std::string(scenarios.GetTownReport(0, 9)->RewardText), "101G");
    EXPECT_EQ(scenarios.GetTownReport(1, 0)->Used, 0);
    EXPECT_EQ(scenarios.GetTownReport(0, 10), nullptr);
}
