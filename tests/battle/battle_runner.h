// A headless battle for tests and benchmarks: a game object with the
// battle's real neighbours (recording doubles where they are not built),
// seeded, with builders for the party and its opponents. It starts a battle
// from an encounter, steps it with the game step until it ends or a
// watchdog on the tick count stops it, and keeps a trace of every
// participant's queued events and actions after each tick.
//
// A script may decide who falls or flees at which tick; the player's
// commands are given at given ticks (the first tick from then on at which
// the battle waits for them), and the commands given are recorded so that a
// run can be replayed. The fighters decide their own commands; with
// autoAttack every fighter that needs a command is given an attack on a
// standing opponent instead, drawn from the runner's own generator so that
// the battle's draws stay its own.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "battle/encounter_groups.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"
#include "tests/support/recording_screen.h"

namespace testing_support {

// Something that happens to a fighter at a tick (what blows and flight will
// do once they are built).
struct ScriptedFate {
    enum Kind { Falls, Flees };
    int tick;
    int id;  // participant id, or a monster type (its first slot still standing)
    Kind kind;
};

// The player's command, given at the first tick from `tick` on at which the
// battle waits for it.
struct ScriptedCommand {
    int tick;
    BattleCommand command;
};

enum class RunEnd { Ended, Watchdog };

class BattleRunner {
public:
    explicit BattleRunner(uint32_t seed = 1);
    ~BattleRunner();
    BattleRunner(const BattleRunner&) = delete;
    BattleRunner& operator=(const BattleRunner&) = delete;

    // A living adventurer of the class and sex with the given hit points.
    CharRecord& AddCharacter(int index, int cls = ClassWarrior, int sex = 0, int hp = 60);
    // The party: the first member leads and is the player; members fill the
    // formation's cells in order (cells given, or 0, 1, 2, ...).
    void MakeParty(const std::vector<int>& members, const std::vector<int>& cells = {});

    // Starts the battle against the formation, from the given frame mode.
    void Start(const int formation[9], int terrain = 0, int arrangement = 0, int monsterSet = 0, int kind = 0,
               int fromMode = ModeDungeon);
    void StartEncounter(int group, int terrain = 0, int monsterSet = 0, int kind = 0, int fromMode = ModeDungeon);

    // Steps until the battle ends or maxTicks game steps have run.
    RunEnd Run(int maxTicks = 5000);
    // One game step with the fates and commands of this tick.
    void Step();

    // The participant standing for the id of a fate: a monster type names
    // its first slot that still stands.
    int Resolve(int id) const;

    // The trace: one line per tick with the clock and every fighter's
    // command (category, target, action type, slot and wait) and queues; its
    // SHA-256.
    const std::string& Trace() const { return m_trace; }
    std::string TraceDigest() const;

    std::vector<ScriptedFate> fates;
    std::vector<ScriptedCommand> commands;
    std::vector<ScriptedCommand> givenCommands;  // as given, for a replay
    int tick = 0;
    bool keepTrace = true;  // off for benchmarks
    bool autoAttack = false;

    RecordingScreen screen;
    CItemCatalog items;
    CScenarioManager scenarios;
    CCharRoster roster;
    CWorld world;
    CTownManager towns;
    CDungeon dungeon;
    CBanditGangs gangs;
    CRobberBands bands;
    CGame game;
    std::unique_ptr<CBattle> battle;

private:
    void ApplyScript();
    void GiveAttacks();
    void AppendTrace();

    std::string m_trace;
    std::minstd_rand m_choices;
};

}  // namespace testing_support
