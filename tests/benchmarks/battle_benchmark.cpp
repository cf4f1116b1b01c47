// Battles per second, headless with the test runner (no drawing, no trace),
// from the start to the hand-back to the dungeon: a party of six against a
// group of six, each monster falling in turn by a script; and the same party
// fighting it out blow by blow, everyone attacking or everyone deciding for
// itself; and one fighter's decision. And one frame of the
// battle scene composed from the generated art of the run folder (a step
// runs every 25 ms), plain, with a spell's flames on the group, and with a
// whole-scene effect over a lord.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "base/dib_surface.h"
#include "game/item_enums.h"
#include "tests/support/run_data.h"

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/battle_queue_entry.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "tests/battle/battle_runner.h"

namespace {

void BM_PartyOfSixAgainstAGroup(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<testing_support::BattleRunner>(static_cast<uint32_t>(state.iterations()));
        for (int i = 0; i < 6; ++i) run->AddCharacter(i, i % 4, i % 2);
        run->MakeParty({0, 1, 2, 3, 4, 5});
        run->battle->SetInputTime(10);
        run->keepTrace = false;
        for (int k = 0; k < 6; ++k)
            run->fates.push_back({40 + 40 * k, 1000, testing_support::ScriptedFate::Falls});
        state.ResumeTiming();
        run->StartEncounter(0);
        run->Run(5000);
        benchmark::DoNotOptimize(run->world.LastBattleResult);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PartyOfSixFightsAGroup(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<testing_support::BattleRunner>(static_cast<uint32_t>(state.iterations()));
        for (int i = 0; i < 6; ++i) run->AddCharacter(i, i % 4, i % 2).AttackPower = 60;
        run->MakeParty({0, 1, 2, 3, 4, 5});
        run->battle->SetInputTime(10);
        run->keepTrace = false;
        run->autoAttack = true;
        state.ResumeTiming();
        run->StartEncounter(0);
        run->Run(20000);
        benchmark::DoNotOptimize(run->world.LastBattleResult);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// The same party deciding everything for itself, as a battle is played.
void BM_PartyOfSixDecidesAgainstAGroup(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<testing_support::BattleRunner>(static_cast<uint32_t>(state.iterations()));
        for (int i = 0; i < 6; ++i) run->AddCharacter(i, i % 4, i % 2).AttackPower = 60;
        run->MakeParty({0, 1, 2, 3, 4, 5});
        run->battle->SetInputTime(10);
        run->keepTrace = false;
        state.ResumeTiming();
        run->StartEncounter(0);
        run->Run(20000);
        benchmark::DoNotOptimize(run->world.LastBattleResult);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// A monster's whole decision (target, category, action, wait) in a battle
// against a party of six.
void BM_DecideCommand(benchmark::State& state)
{
    testing_support::BattleRunner run(5);
    for (int i = 0; i < 6; ++i) run.AddCharacter(i, i % 4, i % 2);
    run.MakeParty({0, 1, 2, 3, 4, 5});
    run.battle->SetInputTime(10);
    run.keepTrace = false;
    run.StartEncounter(3);
    const int monster = run.battle->Formation[1][run.battle->NextOccupiedCell(-1, 1)];
    for (auto _ : state) {
        run.battle->SetCommandState(monster, BattleCommandNone, -1, 0, -1, 0);
        run.battle->DecideCommand(monster);
        benchmark::DoNotOptimize(run.battle->StateOf(monster)->WaitTicks);
    }
    state.SetItemsProcessed(state.iterations());
    run.battle->IsRunning = 0;
}

// Six fighters against the encounter group in the forest, some steps into
// the battle, drawn on a picture of its own from the run folder's art.
struct SceneRun {
    SceneRun(int group, int steps) : run(3)
    {
        for (int i = 0; i < 6; ++i) run.AddCharacter(i, i % 4, i % 2, 200).Symbol = i * 5;
        run.MakeParty({0, 1, 2, 3, 4, 5});
        run.battle->SetInputTime(10);
        run.keepTrace = false;
        picture.Create(kBattleWidth, kBattleHeight);
        run.game.m_pVisualSurface = &picture;
        run.StartEncounter(group, 4);
        for (int i = 0; i < steps; ++i) run.Step();
    }
    ~SceneRun()
    {
        run.battle->IsRunning = 0;
        run.game.m_pVisualSurface = nullptr;
    }
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;

    testing_support::InRunFolder folder;
    testing_support::BattleRunner run;
    CDibSurface picture;
};

void BM_DrawBattleScene(benchmark::State& state)
{
    SceneRun scene(3, 40);
    for (auto _ : state) {
        scene.run.battle->DrawBattleScene(&scene.picture);
        benchmark::DoNotOptimize(scene.picture.Row(168)[312]);
    }
}

// The plain frame while a spell plays: the player's fire burning along the
// group, each monster under its flip-book of flames.
void BM_DrawSceneWithASpell(benchmark::State& state)
{
    SceneRun scene(3, 0);
    CBattle& battle = *scene.run.battle;
    CharRecord& mage = scene.run.roster.Record(0);
    mage.MP = mage.MaxMP = 200;
    ItemRecord& fire = mage.Items[0];
    fire = ItemRecord{};
    fire.Id = 250;
    fire.Category = CategoryMagicMedium;
    for (int32_t& use : fire.UseAction) use = -1;
    fire.UseAction[0] = 70;
    const int first = battle.Formation[1][battle.NextOccupiedCell(-1, 1)];
    scene.run.commands.push_back({0, BattleCommand{BattleCommandMagic, first, ActionSpell, 0}});
    const auto burning = [&] {
        const BattleQueueEntry* flames = battle.GetActionEntry(first, 0);
        return flames && flames->Type == 52 && flames->Step == 8;
    };
    for (int i = 0; i < 2000 && !burning(); ++i) scene.run.Step();
    if (!burning()) state.SkipWithError("the fire never reached the group");
    for (auto _ : state) {
        battle.DrawBattleScene(&scene.picture);
        benchmark::DoNotOptimize(scene.picture.Row(168)[312]);
    }
}

// The leaping lord's step that doubles the scene in checkered copies, under
// the summoned dragon's cross-fade of two whole-scene pictures: the
// heaviest frame the scene composes.
void BM_DrawSceneWithFadeAndLord(benchmark::State& state)
{
    SceneRun scene(193, 10);
    CBattle& battle = *scene.run.battle;
    battle.OverGroupSprite = GroupSprite{8410, 544, 288, 1, 1, 8, 8, 0};
    battle.ActivityMask |= kGroupOverBit;
    battle.SpecialSceneNumber = 2;
    for (auto _ : state) {
        battle.SceneOverlayMode = 3;
        battle.SceneOverlayStep = 20;
        battle.DrawBattleScene(&scene.picture);
        benchmark::DoNotOptimize(scene.picture.Row(168)[312]);
    }
}

}  // namespace

BENCHMARK(BM_DrawBattleScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSceneWithASpell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSceneWithFadeAndLord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartyOfSixAgainstAGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartyOfSixFightsAGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartyOfSixDecidesAgainstAGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecideCommand);
