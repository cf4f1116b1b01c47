// Whole battles run headless with the game step: outcome, loot, experience,
// counters and what the world gets back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_types.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/battle_test.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/sha256.h"

using testing_support::RunEnd;
using testing_support::ScriptedFate;

namespace {

constexpr int kNone = -1;

int ExperienceSum(const CharRecord& c) { return c.AbilityExperience[0] + c.AbilityExperience[1] + c.AbilityExperience[2]; }

struct SmallBattle {
    const char* name;
    std::function<void(testing_support::BattleRunner&)> setUp;
    int result;
    int victories, defeats, escapes, monstersDefeated;
};

}  // namespace

TEST_F(BattleTest, SmallBattlesReachTheirResultCountersAndExperience)
{
    const int alone[9] = {kNone, kNone, kNone, kNone, 1013, kNone, kNone, kNone, kNone};
    const SmallBattle battles[] = {
        {"one fighter each side",
         [&](auto& r) {
             r.Start(alone);
             r.fates = {{30, 1013, ScriptedFate::Falls}};
         },
         BattleResultVictory, 1, 0, 0, 1},
        {"a party of six against a group",
         [&](auto& r) {
             for (int i = 1; i < 6; ++i) r.AddCharacter(i, i % 4, i % 2);
             r.MakeParty({0, 1, 2, 3, 4, 5});
             r.StartEncounter(0);
             for (int k = 0; k < 6; ++k) r.fates.push_back({10 + 15 * k, 1000, ScriptedFate::Falls});
         },
         BattleResultVictory, 1, 0, 0, 6},
        {"the player flees alone",
         [&](auto& r) {
             r.Start(alone, 0, 0, 0, BattleKindAlone);
             r.fates = {{15, 0, ScriptedFate::Flees}};
         },
         BattleResultDefeatSomeFled, 0, 1, 1, 0},
        {"the player falls and a companion wins",
         [&](auto& r) {
             r.AddCharacter(1);
             r.MakeParty({0, 1});
             r.Start(alone);
             r.fates = {{10, 0, ScriptedFate::Falls}, {40, 1013, ScriptedFate::Falls}};
         },
         BattleResultVictoryPlayerDown, 0, 0, 0, 0},
        {"an opponent flees, the other falls",
         [&](auto& r) {
             const int two[9] = {1013, 1004, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
             r.Start(two);
             r.fates = {{12, 1004, ScriptedFate::Flees}, {30, 1013, ScriptedFate::Falls}};
         },
         BattleResultVictoryOpponentFled, 1, 0, 0, 1},
        {"the party falls",
         [&](auto& r) {
             r.Start(alone);
             r.fates = {{20, 0, ScriptedFate::Falls}};
         },
         BattleResultDefeat, 0, 1, 0, 0},
    };
    for (const SmallBattle& b : battles) {
        SCOPED_TRACE(b.name);
        testing_support::CallLog().clear();
        testing_support::BattleRunner r(3);
        r.AddCharacter(0);
        r.MakeParty({0});
        r.battle->SetInputTime(10);  // the player's character defends when the time is up
        b.setUp(r);
        const int before = ExperienceSum(r.roster.Record(0));
        ASSERT_EQ(r.Run(3000), RunEnd::Ended);
        EXPECT_EQ(r.world.LastBattleResult, b.result);
        EXPECT_EQ(Calls("CountBattle"), 1);
        EXPECT_EQ(Calls("CountVictory"), b.victories);
        EXPECT_EQ(Calls("CountDefeat"), b.defeats);
        EXPECT_EQ(Calls("CountEscape"), b.escapes);
        EXPECT_EQ(Calls("CountMonsterDefeated"), b.monstersDefeated);
        EXPECT_EQ(r.screen.mode, ModeDungeon);
        // Everyone still in the formation of a won battle gains 80-120 in each of
        // three abilities; a fugitive 8-12; the fallen nothing.
        const int gained = ExperienceSum(r.roster.Record(0)) - before;
        if (b.result == BattleResultDefeatSomeFled) {
            EXPECT_TRUE(gained >= 24 && gained <= 36) << gained;
        } else if (b.result == BattleResultVictory) {
            EXPECT_TRUE(gained >= 240 && gained <= 360) << gained;
        } else if (b.result == BattleResultDefeat || b.result == BattleResultVictoryPlayerDown) {
            EXPECT_EQ(gained, 0);
        }
    }
}

TEST_F(BattleTest, AVictoryHandsOutTheGoldAndTellsTheDungeonWhoIsLeft)
{
    const int formation[9] = {1013, 1004, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    battle.SetInputTime(10);
    run.Start(formation);
    run.fates = {{12, 1004, ScriptedFate::Flees}, {30, 1013, ScriptedFate::Falls}};
    ASSERT_EQ(run.Run(), RunEnd::Ended);
    // The wolf's 25 gold at 80-120 %.
    EXPECT_GE(roster.Record(0).Gold, 20);
    EXPECT_LE(roster.Record(0).Gold, 30);
    // The fled dog goes back to the dungeon as its type; the fallen wolf is gone.
    EXPECT_TRUE(Called("ApplyBattleResult(1,1,-1,1004,-1,-1,-1,-1,-1,-1,-1)"));
    EXPECT_TRUE(Called("RedrawAfterBattle"));
    EXPECT_EQ(run.scenarios.LastBattleOpponents[0], 1013);
    EXPECT_EQ(run.scenarios.LastBattleOpponents[1], -1);
    EXPECT_TRUE(Called("ShowMessage(勝利|戰勝了!!)"));
}

TEST_F(BattleTest, ABossVictoryIsChronicledWithItsDungeonAndLoot)
{
    // A player who outlasts the dragon's first blows.
    roster.Record(0).HP = roster.Record(0).MaxHP = 999;
    roster.Record(0).DefencePower = 500;
    battle.SetInputTime(10);
    run.StartEncounter(187, 0, 0, BattleKindBoss);
    EXPECT_EQ(battle.TopEnemyEntry, 1080);
    run.fates = {{40, 1080, ScriptedFate::Falls}};
    ASSERT_EQ(run.Run(), RunEnd::Ended);
    EXPECT_EQ(run.world.LastBattleResult, BattleResultVictory);
    EXPECT_TRUE(Called("AddHistoryEntry(11)"));
    EXPECT_TRUE(Called("AddLegendEntry(35)"));
    EXPECT_TRUE(Called("SetLegendMonster(1080)"));
    EXPECT_TRUE(Called("SetHistoryText2(暗黑龍)"));
    // Its sword (a unique item, one chance in two) or its gold.
    if (run.items.IsItemPresent(256))
        EXPECT_EQ(run.world.WonItemsPool[0].Id, 256);
    else
        EXPECT_GE(roster.Record(0).Gold, 64000);
}

TEST_F(BattleTest, EachKindOfBattleHandsBackToItsOwnWorld)
{
    const int alone[9] = {kNone, kNone, kNone, kNone, 1059, kNone, kNone, kNone, kNone};
    struct Case {
        const char* name;
        int fromMode, kind, terrain;
        bool playerWins;
        int finalMode;
        std::vector<std::string> calls;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"a road gang beaten", ModeTravelling, 0, 2, true, ModeTravelling,
         {"OnGangBeaten(2)", "OnBandBeaten(1)"}, {"ApplyBattleResult"}},
        {"a road gang wins", ModeTravelling, 0, 2, false, ModeTravelling, {"OnGangWon(2)", "OnBandWon(1)"}, {}},
        {"a tournament bout", ModeTournament, BattleKindTournament, 6, true, ModeTown, {"OnTournamentBout"}, {}},
        {"an arena fight", ModeArena, BattleKindChallenge, 6, false, ModeTown, {"OnArenaFight"}, {}},
        {"an inn robbery", ModeTown, 0, 0, true, ModeTown, {}, {"OnGangBeaten(2)", "OnBandBeaten(1)"}},
        {"a scripted event in the dungeon", ModeDungeon, 0, 0, true, ModeDungeon, {"OnEventBattleEnd(1)",
         "RedrawAfterBattle", "CheckMissionAfterBattle"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::CallLog().clear();
        testing_support::BattleRunner r(9);
        r.AddCharacter(0);
        r.MakeParty({0});
        r.battle->SetInputTime(10);
        r.gangs.ActingGang = 2;
        r.bands.SelectedBand = 1;
        if (c.fromMode == ModeDungeon) r.roster.PendingEvent = 7;
        r.Start(alone, c.terrain, 0, 0, c.kind, c.fromMode);
        r.fates = {{20, c.playerWins ? 1059 : 0, ScriptedFate::Falls}};
        if (c.kind == BattleKindTournament || c.kind == BattleKindChallenge) {
            // The fallen are revived as they leave: fall them in the same tick
            // the formation is next looked at.
            r.fates.push_back({21, c.playerWins ? 1059 : 0, ScriptedFate::Falls});
        }
        ASSERT_EQ(r.Run(), RunEnd::Ended);
        EXPECT_EQ(r.screen.mode, c.finalMode);
        for (const std::string& call : c.calls) EXPECT_TRUE(Called(call)) << call;
        for (const std::string& call : c.absent) {
            const auto& log = testing_support::CallLog();
            EXPECT_TRUE(std::none_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(call, 0) == 0; }))
                << call;
        }
        if (c.fromMode == ModeTravelling) {
            EXPECT_EQ(r.gangs.ActingGang, -1);
            EXPECT_EQ(r.bands.SelectedBand, -1);
        }
    }
}

TEST_F(BattleTest, ATimeDrawRunsTurnAfterTurnUntilTheWatchdog)
{
    // The player only defends, and the wolf can't wear down its hit points
    // in the time.
    const int alone[9] = {kNone, kNone, kNone, kNone, 1013, kNone, kNone, kNone, kNone};
    battle.SetInputTime(10);
    roster.Record(0).HP = roster.Record(0).MaxHP = 30000;
    for (int t = 0; t < 1500; t += 25) run.commands.push_back({t, BattleCommand{BattleCommandDefend, 0, ActionDefend, -1}});
    run.Start(alone);
    EXPECT_EQ(run.Run(1500), RunEnd::Watchdog);
    EXPECT_TRUE(battle.IsRunning);
    EXPECT_GT(battle.ElapsedTicks, 140);
    EXPECT_EQ(battle.AttackScale, 100 + 5 * (battle.ElapsedTicks / 70));
    EXPECT_GT(battle.DecisionSerial, 4);
    EXPECT_EQ(battle.StateOf(0)->Command == BattleCommandDefend || battle.StateOf(0)->Command == BattleCommandNone, true);
    EXPECT_EQ(Calls("CountBattle"), 0);
}

TEST_F(BattleTest, TheSameSeedGivesTheSameTraceAndAReplayRepeatsIt)
{
    // When a rule of the tick, the start, the events, the actions or the
    // tables changes on purpose: run this test, check that the change
    // explains the new trace, and put the digest it prints into
    // kGoldenDigest. Last changed when the fighters came to choose their
    // targets by their classes and the help they can give, their actions,
    // spells and items by the situation, and the trace came to show each
    // fighter's target, action type and slot beside its command and wait;
    // then when flight, shouted orders, speech lines and the special skills
    // came to play out; then when the monsters' attacks came to follow
    // their tiers (the imp and the puppet of group 150 strike otherwise);
    // then when the creatures a newcomer meets on the roads near home came
    // to strike at most 10 (the imps of group 150 among them); then when
    // the creatures of the shallower dungeons came to strike a quarter of
    // their tier's blow with seven tenths of its hit points (the puppets of
    // group 150).
    const char* kGoldenDigest = "2a49e1a00ac55eb23829a1ddde7171520b8439a1aa07747cd737f247b553ceb0";
    auto play = [](const std::vector<testing_support::ScriptedCommand>& commands,
                   std::vector<testing_support::ScriptedCommand>* given) {
        testing_support::BattleRunner r(42);
        for (int i = 0; i < 3; ++i) r.AddCharacter(i, i);
        r.MakeParty({0, 1, 2});
        r.StartEncounter(150, 7);
        r.commands = commands;
        r.fates = {{60, 1009, ScriptedFate::Falls}, {90, 1066, ScriptedFate::Flees}, {120, 1, ScriptedFate::Falls}};
        r.Run(400);
        if (given) *given = r.givenCommands;
        return r.Trace();
    };
    std::vector<testing_support::ScriptedCommand> commands;
    for (int t = 0; t < 400; t += 25) commands.push_back({t, BattleCommand{BattleCommandDefend, 0, ActionDefend, -1}});
    std::vector<testing_support::ScriptedCommand> given;
    const std::string first = play(commands, &given);
    ASSERT_FALSE(given.empty());
    EXPECT_EQ(play(commands, nullptr), first);
    EXPECT_EQ(play(given, nullptr), first);
    const std::string digest = testing_support::Sha256Hex(first.data(), first.size());
    EXPECT_EQ(digest, kGoldenDigest) << "trace digest " << digest;
}
