/*
 * Wires a game object to the runner's own managers, fills in a party and moves a battle on one
 * tick at a time. A step applies the scripted fates and the player's command, then the automatic
 * attacks if wanted, then the game step, and last writes the trace line. The battle's formation
 * ties these together: its cells hold participant ids, or -1 when empty, and both the attacks and
 * the trace walk them. Characters and party have to be in place before a battle starts.
 */
#include "tests/battle/battle_runner.h"

#include <algorithm>
#include <cstddef>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/encounter_groups.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "resources/encounter_table.h"
#include "tests/support/sha256.h"

namespace testing_support {

BattleRunner::BattleRunner(uint32_t seed) : m_choices(seed + 1)
{
    // Seeded before the battle is built; the runner's own generator starts from seed + 1.
    SeedRandom(seed);
    game.m_pItems = &items;
    game.m_pScenarios = &scenarios;
    game.m_pRoster = &roster;
    game.m_pWorld = &world;
    game.m_pTowns = &towns;
    game.m_pDungeon = &dungeon;
    game.m_pGangs = &gangs;
    game.m_pBands = &bands;
    // There is one current game, so a runner made later takes over from an earlier one.
    SetGame(&game);
    battle = std::make_unique<CBattle>();
    game.m_pBattle = battle.get();
    screen.mode = ModeTown;
}

BattleRunner::~BattleRunner()
{
    // The battle goes while the game is still current and its managers attached, so its destructor
    // can still reach them.
    battle.reset();
    SetGame(nullptr);
    // The runner owns the managers, not the game object.
    game.m_pItems = nullptr;
    game.m_pScenarios = nullptr;
    game.m_pRoster = nullptr;
    game.m_pWorld = nullptr;
    game.m_pTowns = nullptr;
    game.m_pDungeon = nullptr;
    game.m_pGangs = nullptr;
    game.m_pBands = nullptr;
    game.m_pBattle = nullptr;
}

// Fields not set here, such as gold and experience, keep their values, so tests compare before and
// after. The character joins the party only through MakeParty.
CharRecord& BattleRunner::AddCharacter(int index, int cls, int sex, int hp)
{
    CharRecord& c = roster.Record(index);
    c.Id = index;
    c.Flags = CharFlagAlive;
    c.Sex = sex;
    c.Age = 24;
    c.Lifespan = 70;
    c.FirstClass = c.SecondClass = cls;
    c.PartyLink = -1;
    c.HomeTown = 0;
    c.HP = c.MaxHP = hp;
    c.MP = c.MaxMP = 20;
    c.Spouse = c.Father = c.Mother = -1;
    for (int32_t& value : c.Alignment) value = 50;
    for (int32_t& value : c.Ability) value = 30;
    for (int32_t& value : c.AbilityLimit) value = 99;
    for (int32_t& value : c.AbilityMaximum) value = 99;
    for (ItemRecord& item : c.Items) {
        item.Id = -1;
        item.Category = 200;
    }
    for (int32_t& worn : c.Equipment) worn = -1;
    return c;
}

void BattleRunner::MakeParty(const std::vector<int>& members, const std::vector<int>& cells)
{
    std::fill(roster.Formation, roster.Formation + 9, -1);
    for (size_t i = 0; i < members.size(); ++i) {
        // The leader is marked 999 and the others hold the leader's index: for {0, 1}, character 0
        // gets 999 and character 1 gets 0.
        roster.Record(members[i]).PartyLink = i == 0 ? 999 : members[0];
        // Members beyond the given cells use their own position: {4, 2} with cells {7} puts 4 in
        // cell 7 and 2 in cell 1. Cells run from 0 to 8 and must differ, or the later member
        // replaces the earlier.
        roster.Formation[i < cells.size() ? cells[i] : static_cast<int>(i)] = members[i];
    }
    roster.PlayerIndex = members.empty() ? -1 : members[0];
}

void BattleRunner::Start(const int formation[9], int terrain, int arrangement, int monsterSet, int kind,
                         int fromMode)
{
    screen.SetMode(fromMode);
    battle->StartBattle(formation, terrain, arrangement, monsterSet, kind);
}

void BattleRunner::StartEncounter(int group, int terrain, int monsterSet, int kind, int fromMode)
{
    EncounterGroup encounter;
    GetEncounterGroup(encounter, group);
    Start(encounter.Formation, terrain, 0, monsterSet, kind, fromMode);
}

// Ids that are not monster types pass through unchanged. Monsters that left the formation or are
// flagged out are passed over, so repeated fates for one type take a new slot each time; -1 means
// none is left.
int BattleRunner::Resolve(int id) const
{
    if (!IsMonsterType(id)) return id;
    for (int slot = 0; slot < battle->Monsters.GetCount(); ++slot) {
        const int participant = PARTICIPANT_MONSTER_FIRST + slot;
        if (battle->GetTypeId(participant) == id && battle->FormationIndex(participant) >= 0 &&
            !battle->TestFlags(participant, kFlagOut))
            return participant;
    }
    return -1;
}

void BattleRunner::ApplyScript()
{
    for (const ScriptedFate& fate : fates) {
        // The tick must match exactly: a fate whose tick has passed, or whose monster type no
        // longer stands, is dropped and not tried again.
        if (fate.tick != tick) continue;
        const int id = Resolve(fate.id);
        if (id == -1) continue;
        if (fate.kind == ScriptedFate::Flees) {
            battle->RemoveParticipant(id);
        } else if (IsMonsterParticipant(id)) {
            battle->Monsters.DamageHP(id, battle->Monsters.Slot(id)->HP);
            // Flagged at once, so later fates and GiveAttacks in this same tick already pass over
            // it.
            battle->Monsters.Slot(id)->Flags |= kFlagOut;
        } else {
            roster.Record(id).HP = 0;
            roster.Record(id).Flags |= kFlagOut;
        }
    }
    if (!battle->AwaitingCommand || battle->Command.Command != BattleCommandNone) return;
    for (auto it = commands.begin(); it != commands.end(); ++it) {
        if (it->tick > tick) continue;
        battle->Command = it->command;
        // Records the tick it was really given. A command scripted for 25 that the battle first
        // waits for at 31 is kept as 31, which is what a replay needs.
        givenCommands.push_back({tick, it->command});
        // Erasing invalidates the iterator, so the loop ends here; at most one command is given
        // per step, the first one due in list order.
        commands.erase(it);
        return;
    }
}

void BattleRunner::GiveAttacks()
{
    for (int side = 0; side < 2; ++side) {
        for (int id : battle->Formation[side]) {
            FighterState* state = id == -1 ? nullptr : battle->StateOf(id);
            // Fighters still waiting or already holding a command are left alone, so a scripted
            // choice is not overwritten.
            if (!state || state->WaitTicks != -1 || state->Command != BattleCommandNone || battle->TestFlags(id, kFlagOut))
                continue;
            std::vector<int> standing;
            for (int other : battle->Formation[1 - side])
                if (other != -1 && !battle->TestFlags(other, kFlagOut)) standing.push_back(other);
            // Also keeps the remainder below from dividing by zero.
            if (standing.empty()) continue;
            const int target = standing[m_choices() % standing.size()];
            // The large monsters strike with their own attacks.
            int type = ActionAttack, step = 2;
            switch (battle->GetTypeId(id)) {
            case 1113: type = 29, step = 9; break;
            case 1114: type = 30, step = 12; break;
            case 1115: type = 31, step = 18; break;
            default: break;
            }
            battle->SetCommandState(id, BattleCommandAttack, target, type, -1, step);
        }
    }
}

// The tick advances last, so fates, commands and the trace line of one step share the same number.
void BattleRunner::Step()
{
    ApplyScript();
    if (autoAttack) GiveAttacks();
    game.Step(1);
    if (keepTrace) AppendTrace();
    ++tick;
}

RunEnd BattleRunner::Run(int maxTicks)
{
    for (int n = 0; n < maxTicks; ++n) {
        if (!battle->IsRunning) return RunEnd::Ended;
        Step();
    }
    // Asked again because the last permitted step may itself have ended the battle.
    return battle->IsRunning ? RunEnd::Watchdog : RunEnd::Ended;
}

// Values are written as plain numbers, so renumbering an enum or changing the format alters the
// digest even when the battle plays the same.
void BattleRunner::AppendTrace()
{
    std::string line = std::to_string(tick) + ":" + std::to_string(battle->ElapsedTicks) + "," +
                       std::to_string(battle->TurnRemaining) + "," + std::to_string(battle->DecisionSerial) + "," +
                       std::to_string(battle->AwaitingCommand);
    for (const auto& side : battle->Formation) {
        for (int id : side) {
            if (id == -1) {
                line += " .";
                continue;
            }
            const FighterState* state = battle->StateOf(id);
            // The command as decided: category, target, action type, slot, wait.
            line += " " + std::to_string(id) + "[" + std::to_string(state->WaitTicks) + "," +
                    std::to_string(state->Command) + "," + std::to_string(state->Target) + "," +
                    std::to_string(state->ActionType) + "," + std::to_string(state->Argument);
            // Queues are read until the first null entry; an event of type 3, other 5, parameter 0
            // and value 8 is written as e3/5/0/8.
            for (int position = 0; const BattleQueueEntry* e = battle->GetEventEntry(id, position); ++position)
                line += " e" + std::to_string(e->Type) + "/" + std::to_string(e->Other) + "/" +
                        std::to_string(e->Parameter) + "/" + std::to_string(e->Value);
            for (int position = 0; const BattleQueueEntry* a = battle->GetActionEntry(id, position); ++position)
                line += " a" + std::to_string(a->Type) + "/" + std::to_string(a->Other) + "/" +
                        std::to_string(a->Parameter);
            line += "]";
        }
    }
    m_trace += line + "\n";
}

std::string BattleRunner::TraceDigest() const { return Sha256Hex(m_trace.data(), m_trace.size()); }

}  // namespace testing_support
