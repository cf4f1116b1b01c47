// The request boards, the description texts and the town reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/scenario_texts.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"

using RequestBoardTest = RequestTest;

// Sets up one request for each reason to be listed or left out: a dead client, a retired target, a
// record not yet offered, one hidden from the board and one in another town. Two of the seven
// remain.
TEST_F(RequestBoardTest, TheBoardListsTheTownsLiveShownRequestsWhileTheirPeopleLive)
{
    const int client = Adventurer();
    const int target = Adventurer(client + 1);
    const int listed = AddRequest(0, ScenarioOffered);
    const int deadClient = AddRequest(0, ScenarioOffered);
    Rec(deadClient).Client = client;
    const int goneTarget = AddRequest(110, ScenarioOffered, -1, target);
    // Has the same target as goneTarget; only the state and the taker differ, and they decide
    // whether the target's retirement matters.
    const int running = AddRequest(110, ScenarioInAction, kPlayer, target);
    const int scheduled = AddRequest(0, ScenarioScheduled);
    const int hidden = AddRequest(0, ScenarioOffered);
    Rec(hidden).ShownOnBoard = 0;
    const int elsewhere = AddRequest(0, ScenarioOffered);
    Rec(elsewhere).Town = 3;
    // The client dies and the target retires after the requests exist, so the board has to judge
    // people as they are when it is read.
    roster.SetFlags(client, CharFlagDead);
    roster.Record(target).Activity = ActivityRetired;

    std::vector<int> board;
    // FindNextOnBoard takes no town: it continues the search begun by FindFirstOnBoard, which must
    // come first. The end is -1, and asking again still gives -1.
    for (int i = scenarios.FindFirstOnBoard(0); i != -1; i = scenarios.FindNextOnBoard())
        board.push_back(i);
    // A request taken by the player stays listed whatever became of its target.
    EXPECT_EQ(board, (std::vector<int>{listed, running}));
    // Being live and being listed are separate: this record passes IsLive although its client's
    // death keeps it off the board.
    EXPECT_TRUE(CScenarioManager::IsLive(Rec(deadClient)));
    EXPECT_FALSE(scenarios.IsStillValid(goneTarget));
    EXPECT_EQ(scenarios.FindNextOnBoard(), -1);
    (void)scheduled;
}

TEST_F(RequestBoardTest, GettersNameClientsTakersAndStates)
{
    const int i = AddRequest(0, ScenarioAchieved, kPlayer);
    // Client holds either a character's index or a special value such as this one, which has a
    // fixed name instead of a roster entry.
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
    // The text is both returned and stored in the record, and the two must match.
    EXPECT_EQ(std::string(Rec(i).Description), expected);

    Rec(i).TextTemplate = 44;  // no text has this id
    EXPECT_EQ(std::string(scenarios.BuildDescription(i)), "");
}

TEST_F(RequestBoardTest, TheTextTableHoldsItsEightyNineTextsInTheirOrder)
{
    int count = 0;
    // The table ends at a row with Id -1, which is not counted.
    while (resources::ScenarioTextTable[count].Id != -1) {
        EXPECT_LT(std::strlen(resources::ScenarioTextTable[count].Text), size_t{resources::kScenarioTextSize});
        ++count;
    }
    EXPECT_EQ(count, resources::kScenarioTextCount);
    // Id 57 stands at rows 35 and 80, so ids repeat and the rows are not grouped by id. A lookup
    // that stopped at the first match would miss the later text.
    EXPECT_EQ(resources::ScenarioTextTable[35].Id, 57);
    EXPECT_EQ(resources::ScenarioTextTable[80].Id, 57);
    EXPECT_EQ(resources::ScenarioTextTable[88].Id, 69);
}

TEST_F(RequestBoardTest, ReportsKeepTheTownsLastTenNewestFirst)
{
    // Eleven reports go into ten places, so the oldest, 100G, drops out. Index 0 then holds n = 10
    // with 110G and index 9 holds n = 1 with 101G.
    for (int n = 0; n < 11; ++n) {
        const int i = AddRequest(0, ScenarioEnded, n == 10 ? -1 : kPlayer, -1, -1, 100 + n);
        Rec(i).DaysLeft = n;
        scenarios.AddTownReport(0, i);
        // The record is freed as soon as it is reported, so the report must keep its own copy of
        // the texts.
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
    // An unused place within the ten is still returned, with Used at 0; only an index past them
    // gives a null pointer.
    EXPECT_EQ(scenarios.GetTownReport(1, 0)->Used, 0);
    EXPECT_EQ(scenarios.GetTownReport(0, 10), nullptr);
}

// Every text, filled with names at their longest, fits the 512-byte field
// whole: the description ends as its text ends.
TEST_F(RequestBoardTest, EveryDescriptionFitsItsFieldWholeWithTheLongestNames)
{
    const char* longName = "一二三四五六七八";  // 16 bytes, the most a name holds
    const int client = Adventurer();
    const int target = Adventurer(client + 1);
    for (int index : {kPlayer, client, target}) {
        // The whole field is cleared first, so nothing of an older name can follow the 16 bytes.
        std::memset(roster.Record(index).Name, 0, sizeof roster.Record(index).Name);
        std::memcpy(roster.Record(index).Name, longName, 16);
    }
    int longestItem = 0;
    size_t longest = 0;
    for (int id = 0; id < 600; ++id) {
        CString name;
        items.GetItemName(name, id);
        // The strict comparison keeps the first of several equally long names.
        if (static_cast<size_t>(name.GetLength()) > longest) {
            longest = name.GetLength();
            longestItem = id;
        }
    }
    // Taker, target, item, client, destination and place are all filled in, so whichever of them a
    // text names has a value.
    const int i = AddRequest(0, ScenarioOffered, kPlayer, target, longestItem);
    Rec(i).Client = client;
    Rec(i).Destination = 0;
    Rec(i).Place = FACILITY_WEAPON_SHOP;
    for (int k = 0; resources::ScenarioTextTable[k].Id != -1; ++k) {
        const int id = resources::ScenarioTextTable[k].Id;
        Rec(i).TextTemplate = id;
        // Texts that share an id are picked at random. Several fixed seeds give the different ones
        // a chance while keeping each run repeatable.
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SeedRandom(seed);
            const std::string text = scenarios.BuildDescription(i);
            // Staying below 512 leaves a byte for the terminator.
            ASSERT_LT(text.size(), 512u);
            // The text it was made of ends as it does.
            bool whole = false;
            for (int t = 0; resources::ScenarioTextTable[t].Id != -1; ++t) {
                const std::string pattern = resources::ScenarioTextTable[t].Text;
                // Compares the last two bytes, one Chinese character in this encoding. A pattern
                // with '%' just before its last byte ends in a placeholder, which the name
                // replaces, so it cannot be compared and is passed over.
                if (resources::ScenarioTextTable[t].Id == id && pattern.size() >= 2 && text.size() >= 2
                    && pattern[pattern.size() - 2] != '%')
                    whole = whole || text.compare(text.size() - 2, 2, pattern, pattern.size() - 2, 2) == 0;
            }
            EXPECT_TRUE(whole) << "text id " << id << ", seed " << seed << ": cut to " << text.size() << " bytes";
        }
    }
}
