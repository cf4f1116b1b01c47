// The start of a battle (terrain, arrangement, kinds, special monsters) and
// its end (loot, bosses, flight), and the faults built soundly.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "base/dib_surface.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "platform/message_box.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/battle_test.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"

using testing_support::RunEnd;
using testing_support::ScriptedFate;

namespace {

constexpr int kNone = -1;

}  // namespace

class StartEndTest : public BattleTest {};

TEST_F(StartEndTest, TerrainGivesThePauseAndShadows)
{
    const int formation[9] = {1000, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    const std::pair<int, int> pauses[] = {{0, 0}, {2, 10}, {4, 15}, {6, 10}, {10, 5}, {11, 25}, {13, 0}};
    for (const auto& [terrain, pause] : pauses) {
        run.Start(formation, terrain);
        EXPECT_EQ(battle.PauseTicks, pause) << terrain;
        EXPECT_EQ(battle.Terrain, terrain);
        const bool shadows = terrain != 10;
        EXPECT_EQ((roster.Record(0).BattleFlags & BattleFlagShadow) != 0, shadows) << terrain;
        EXPECT_EQ((battle.Monsters.Slot(2000)->BattleFlags & BattleFlagFloating) != 0, shadows) << terrain;
        battle.IsRunning = 0;
    }
    // The pause runs out before anything else happens.
    run.Start(formation, 4);
    for (int n = 0; n < 15; ++n) run.Step();
    EXPECT_EQ(battle.PauseTicks, 0);
    EXPECT_EQ(battle.ElapsedTicks, 0);
    EXPECT_EQ(battle.DecisionSerial, 0);
}

TEST_F(StartEndTest, TheArrangementTurnsAndShufflesTheFormations)
{
    for (int i = 1; i < 6; ++i) run.AddCharacter(i);
    run.MakeParty({0, 1, 2, 3, 4, 5});
    const int formation[9] = {1001, 1002, 1004, kNone, kNone, kNone, kNone, kNone, kNone};
    run.Start(formation, 0, 0x3221);
    EXPECT_EQ(std::vector<int>(battle.StartArrangement, battle.StartArrangement + 4), (std::vector<int>{1, 2, 3, 2}));
    // Turned three times: the front row becomes the right column.
    EXPECT_EQ(battle.Formation[1][0], kNone);
    EXPECT_EQ(std::vector<int>({battle.Formation[1][2], battle.Formation[1][5], battle.Formation[1][8]}),
              (std::vector<int>{2000, 2001, 2002}));
    // Turned twice and shuffled: the same six fighters somewhere.
    std::vector<int> side0(battle.Formation[0], battle.Formation[0] + 9);
    std::sort(side0.begin(), side0.end());
    EXPECT_EQ(side0, (std::vector<int>{-1, -1, -1, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(battle.Side0Count, 6);
    EXPECT_EQ(battle.Side1Count, 3);
}

TEST_F(StartEndTest, KindsAndTheMusicKey)
{
    run.AddCharacter(1);
    run.MakeParty({0, 1});
    const int bosses[9] = {1113, 1050, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    run.Start(bosses, 0, 0, 0, BattleKindBoss);
    EXPECT_EQ(battle.TopEnemyEntry, 1113);
    const int helpers[9] = {1050, 1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    run.Start(helpers, 0, 0, 0, BattleKindBoss);
    EXPECT_EQ(battle.TopEnemyEntry, 1080);
    run.Start(helpers, 0, 0, 0, BattleKindOrdinary);
    EXPECT_EQ(battle.TopEnemyEntry, 1050);
    // Alone in the centre.
    run.Start(helpers, 6, 0, 0, BattleKindChallenge);
    EXPECT_EQ(battle.Formation[0][4], 0);
    EXPECT_EQ(battle.Side0Count, 1);
    EXPECT_EQ(std::count(battle.Formation[0], battle.Formation[0] + 9, kNone), 8);
    // The guardian's entrance and its line; the others keep silent.
    const int guardian[9] = {kNone, kNone, kNone, kNone, 1110, kNone, kNone, kNone, kNone};
    run.Start(guardian);
    const MonsterSlot& slot = *battle.Monsters.Slot(2000);
    EXPECT_EQ(slot.State.Pose, 2);
    EXPECT_EQ(slot.BattleFlags & (BattleFlagShadow | BattleFlagFloating), 0);
    EXPECT_EQ(slot.EventQueue[0].Type, EventEntrance);
    EXPECT_EQ(slot.EventQueue[1].Type, EventSpeech);
    EXPECT_EQ(slot.EventQueue[1].Value, 6021);
    EXPECT_EQ(roster.Record(0).EventQueue[0].Other, -1);
}

TEST_F(StartEndTest, AtMostOneOpeningLine)
{
    for (int i = 1; i < 6; ++i) run.AddCharacter(i);
    run.MakeParty({0, 1, 2, 3, 4, 5});
    int battlesWithALine = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        run.StartEncounter(3);
        int lines = 0;
        for (const auto& side : battle.Formation)
            for (int id : side)
                for (int p = 0; id != kNone && battle.GetEventEntry(id, p); ++p)
                    lines += battle.GetEventEntry(id, p)->Type == EventSpeech;
        EXPECT_LE(lines, 1);
        battlesWithALine += lines;
        battle.IsRunning = 0;
    }
    // Fifteen fighters at one chance in 18 each; the slimes that win it
    // have nothing to say.
    EXPECT_GT(battlesWithALine, 5);
}

TEST_F(StartEndTest, NoMoreThanNineMonstersOnBothSidesTogether)
{
    // A monster on the player's side (the monster picker's way) keeps its
    // slot when the opponents are placed, and a tenth monster finds none.
    roster.Formation[1] = 1004;
    int nine[9];
    std::fill(nine, nine + 9, 1013);
    run.Start(nine);
    EXPECT_EQ(battle.Formation[0][1], 2000);
    EXPECT_EQ(battle.GetTypeId(2000), 1004);
    EXPECT_EQ(battle.GetSide(2000), 0);
    EXPECT_EQ(battle.Side0Count, 2);
    EXPECT_EQ(battle.Side1Count, 8);
    EXPECT_EQ(battle.Formation[1][8], kNone);
    EXPECT_EQ(battle.Monsters.GetCount(), 9);
}

TEST_F(StartEndTest, LootIsSharedFairlyAndOnlyWithThoseWhoMayTakeIt)
{
    run.AddCharacter(1);
    run.AddCharacter(2);
    run.MakeParty({0, 1, 2});
    const int formation[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    run.Start(formation);
    battle.Monsters.Slot(2000)->Gold = 10;
    battle.Monsters.Slot(2000)->DropChance = 0;
    battle.DefeatedList[0] = 2000;
    battle.DefeatedCount = 1;
    // 10 gold at 80-120 %: 8 to 12 among three.
    battle.AwardLoot();
    std::vector<int> shares = {roster.Record(0).Gold, roster.Record(1).Gold, roster.Record(2).Gold};
    const int total = std::accumulate(shares.begin(), shares.end(), 0);
    EXPECT_TRUE(total >= 8 && total <= 12);
    std::sort(shares.begin(), shares.end());
    EXPECT_EQ(shares[0], total / 3);
    EXPECT_EQ(shares[2], total / 3 + total % 3);
    // Nobody may take a share: the gold is not handed out, and nothing breaks.
    for (int i = 0; i < 3; ++i) {
        roster.Record(i).Gold = 0;
        roster.Record(i).Flags |= CharFlagArrested;
    }
    battle.AwardLoot();
    EXPECT_EQ(roster.Record(0).Gold + roster.Record(1).Gold + roster.Record(2).Gold, 0);
    // Tournaments and challenges give nothing.
    battle.BattleKind = BattleKindTournament;
    testing_support::CallLog().clear();
    battle.AwardLoot();
    EXPECT_TRUE(testing_support::CallLog().empty());
}

TEST_F(StartEndTest, AUniqueDropAlreadyInTheWorldGivesWayToTheNext)
{
    const int formation[9] = {1113, 1114, 1013, kNone, kNone, kNone, kNone, kNone, kNone};
    run.Start(formation);
    run.items.SetItemPresent(255, 1);
    for (int i = 0; i < 3; ++i) {
        battle.DefeatedList[i] = 2000 + i;
        battle.Monsters.Slot(2000 + i)->DropChance = 10000;
    }
    battle.Monsters.Slot(2002)->DropItem = 26;  // an ordinary potion
    battle.DefeatedCount = 3;
    SeedRandom(3);
    battle.AwardLoot();
    EXPECT_EQ(run.world.WonItemsPool[0].Id, 266);
    EXPECT_EQ(run.world.WonItemsPool[1].Id, -1);
    EXPECT_TRUE(run.items.IsItemPresent(266));
    EXPECT_EQ(roster.Record(0).Gold, 0);
}

TEST_F(StartEndTest, ABossRecordIsReadOnlyFromRealDefeats)
{
    const int formation[9] = {1080, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    run.Start(formation);
    battle.DefeatedList[0] = 2000;  // left over, not counted
    battle.DefeatedCount = 0;
    battle.RecordBossDefeat();
    EXPECT_TRUE(testing_support::CallLog().empty() ||
                std::none_of(testing_support::CallLog().begin(), testing_support::CallLog().end(),
                             [](const std::string& c) { return c.rfind("AddHistoryEntry", 0) == 0; }));
    // All opponents fled: a victory without defeats records no boss.
    battle.SetInputTime(10);
    run.fates = {{5, 1080, ScriptedFate::Flees}};
    ASSERT_EQ(run.Run(), RunEnd::Ended);
    EXPECT_EQ(run.world.LastBattleResult, BattleResultVictoryOpponentFled);
    EXPECT_FALSE(Called("AddHistoryEntry(11)"));
    EXPECT_TRUE(Called("ApplyBattleResult(1,1,1080,-1,-1,-1,-1,-1,-1,-1,-1)"));
}

TEST_F(StartEndTest, TheBackgroundStartsCleanAndMissingArtIsReported)
{
    CDibSurface picture;
    picture.Create(kBattleWidth, kBattleHeight);
    run.game.m_pVisualSurface = &picture;
    battle.BackgroundSurface->FillRect({0, 0, kBattleWidth - 1, kBattleHeight - 1}, 77);
    const int formation[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    run.Start(formation, 4);
    // Neither the background nor the ground could be read: the player is
    // told, and the last battle's background does not show through.
    EXPECT_GE(testing_support::MessageBoxes().boxes.size(), 2u);
    EXPECT_NE(testing_support::MessageBoxes().boxes[0].text.find("BA_HI01"), std::string::npos);
    EXPECT_EQ(battle.BackgroundSurface->GetPixel(10, 10), 0);
    EXPECT_EQ(battle.BackgroundSurface->GetPixel(600, 300), 0);
    EXPECT_TRUE(battle.SceneFlags & SceneFlagShowBackground);

    // The first drawing dissolves the picture into the new scene through the
    // screen, which the recording screen does at once.
    picture.FillRect({0, 0, kBattleWidth - 1, kBattleHeight - 1}, 99);
    for (int step = 0; step < 20 && !Called("DissolveFrom(8)"); ++step)
        run.Step();
    ASSERT_EQ(Calls("DissolveFrom(8)"), 1);
    EXPECT_EQ(picture.GetPixel(10, 10), 0);
    EXPECT_FALSE(battle.SceneFlags & SceneFlagShowBackground);
    battle.IsRunning = 0;
    run.game.m_pVisualSurface = nullptr;
}

TEST_F(StartEndTest, TheTestModesMonsterPickerChoosesTheOpponents)
{
    // One showing of the picker: what the player leaves in it and the button.
    struct Answer {
        int mode, number, region, result;
    };
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::vector<std::string> shown;  // the picker's showings and the notes, in order
        std::vector<int> cells;          // the opponents' monster types by cell, -1 empty
        int monsterSet;
    };
    using platform::IDCANCEL;
    using platform::IDOK;
    const std::string refused = "ShowMessage(DEBUG|指定隊形在此屬性下無法使用)";
    const std::string kept = "ShowMessage(DEBUG|不進行選擇處理，採用預設的選擇)";
    const std::vector<int> given = {1000, 1000, -1, -1, -1, -1, -1, -1, -1};
    const Case cases[] = {
        // Group 11 is met in region 2 only: refused in region 0, shown again
        // as it was left, then taken in region 2.
        {"formation",
         {{0, 11, 0, IDOK}, {0, 11, 2, IDOK}},
         {"ChooseTestMonsters(1|0|0)", refused, "ChooseTestMonsters(0|11|0)"},
         {1009, -1, -1, 1009, 1009, 1009, -1, -1, -1},
         2},
        // Group 5 is met everywhere.
        {"everywhere", {{0, 5, 3, IDOK}}, {"ChooseTestMonsters(1|0|0)"}, {1010, 1010, -1, -1, -1, -1, -1, -1, -1}, 3},
        {"refused, then one monster",
         {{0, 11, 1, IDOK}, {1, 13, 1, IDOK}},
         {"ChooseTestMonsters(1|0|0)", refused, "ChooseTestMonsters(0|11|1)"},
         {-1, -1, -1, -1, 1013, -1, -1, -1, -1},
         1},
        // A group number past the table is an empty group, met nowhere.
        {"no such group", {{0, 198, 0, IDOK}, {0, 198, 0, IDCANCEL}}, {"ChooseTestMonsters(1|0|0)", refused,
                                                                       "ChooseTestMonsters(0|198|0)", kept}, given, 0},
        {"cancelled", {{1, 40, 2, IDCANCEL}}, {"ChooseTestMonsters(1|0|0)", kept}, given, 0},
        // A number past every monster type leaves the cell empty.
        {"past every type", {{1, INT_MAX, 0, IDOK}}, {"ChooseTestMonsters(1|0|0)"}, std::vector<int>(9, -1), 0},
    };
    run.world.SetWorldName("R8P2WOL");
    std::strcpy(roster.Record(0).Name, "FoeScanner@@@");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::CallLog().clear();
        for (const Answer& a : c.answers) {
            run.screen.testMonsters.push_back([a](int& mode, int& number, int& region) {
                mode = a.mode;
                number = a.number;
                region = a.region;
                return a.result;
            });
        }
        run.Start(given.data());
        EXPECT_TRUE(run.screen.testMonsters.empty());
        std::vector<std::string> shown;
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind("ChooseTestMonsters", 0) == 0 || call.rfind("ShowMessage(DEBUG", 0) == 0) shown.push_back(call);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(battle.MonsterSet, c.monsterSet);
        std::vector<int> cells;
        for (int id : battle.Formation[1]) cells.push_back(id == -1 ? -1 : battle.Monsters.Slot(id)->TypeId);
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(battle.Side1Count, 9 - std::count(c.cells.begin(), c.cells.end(), -1));
        EXPECT_EQ(battle.IsRunning, 1);
        run.screen.testMonsters.clear();
        battle.IsRunning = 0;
    }
    // Without the test mode no picker is shown: the double would fail.
    std::strcpy(roster.Record(0).Name, "GoodsScan@@@");
    run.Start(given.data());
    EXPECT_EQ(battle.Formation[1][0], 2000);
}
