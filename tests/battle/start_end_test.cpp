// The start of a battle (terrain, arrangement, kinds, special monsters) and
// its end (loot, bosses, flight), and the faults built soundly.
#include <numeric>

#include "base/dib_surface.h"
#include "base/random.h"
#include "tests/battle/battle_test.h"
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
