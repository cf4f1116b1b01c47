// The fixture of the battle tests: a runner seeded with 1 and a player
// (roster index 0, a warrior) leading a party of one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/dib_surface.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "game/battle_queue_entry.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/neighbours_double.h"
#include "tests/support/call_log.h"

class BattleTest : public testing::Test {
protected:
    BattleTest()
    {
        testing_support::NeighbourAnswers() = {};
        run.AddCharacter(0);
        run.MakeParty({0});
    }

    // How often the call was recorded.
    static int Calls(const std::string& call)
    {
        const auto& log = testing_support::CallLog();
        return static_cast<int>(std::count(log.begin(), log.end(), call));
    }
    static bool Called(const std::string& call) { return Calls(call) > 0; }

    // Every fighter's event and action queues emptied.
    void ClearFightersQueues()
    {
        for (const auto& side : battle.Formation)
            for (int id : side)
                if (id != -1) ClearQueues(id);
    }
    void ClearQueues(int id)
    {
        while (battle.GetEventEntry(id, 0)) battle.RemoveEvent(id, 0);
        while (battle.GetActionEntry(id, 0)) battle.RemoveAction(id, 0);
    }

    testing_support::BattleRunner run;
    CBattle& battle = *run.battle;
    CCharRoster& roster = run.roster;
};

// A queue's entries as {type, other, parameter, value, step}.
using Entries = std::vector<std::vector<int>>;

// Fighters standing in a started battle with empty queues, for the event
// step, the scripts and resolution: the player (0) and a companion (1) on
// side 0 in cells 0 and 1, and the monsters given on side 1.
class FightTest : public BattleTest {
protected:
    void Stand(const int monsters[9], bool companion = true)
    {
        run.AddCharacter(1);
        run.MakeParty(companion ? std::vector<int>{0, 1} : std::vector<int>{0});
        run.Start(monsters);
        battle.PauseTicks = 0;
        battle.CloseBalloon();
        Clear();
    }
    // Every queue empty and every fighter's command its defence.
    void Clear()
    {
        ClearFightersQueues();
        ClearQueues(PARTICIPANT_GROUP_UNDER);
        ClearQueues(PARTICIPANT_GROUP_OVER);
        run.screen.effects.clear();
    }
    // The monster standing in the cell of side 1.
    int Cell(int cell) const { return battle.Formation[1][cell]; }
    static constexpr int kNone = -1;
    static constexpr int kSerial = 7;  // the Parameter of the cases' entries

    Entries Events(int id) const
    {
        Entries out;
        for (int p = 0; const BattleQueueEntry* e = battle.GetEventEntry(id, p); ++p)
            out.push_back({e->Type, e->Other, e->Parameter, e->Value, e->Step});
        return out;
    }
    Entries Actions(int id) const
    {
        Entries out;
        for (int p = 0; const BattleQueueEntry* e = battle.GetActionEntry(id, p); ++p)
            out.push_back({e->Type, e->Other, e->Parameter, e->Value, e->Step});
        return out;
    }
    // Event and action steps for everyone until nobody has anything queued
    // (or the limit); the rounds it took.
    int Settle(int limit = 600)
    {
        int rounds = 0;
        auto busy = [&] {
            for (const auto& side : battle.Formation)
                for (int id : side)
                    if (id != -1 && (battle.GetEventEntry(id, 0) || battle.GetActionEntry(id, 0))) return true;
            return false;
        };
        while (busy() && rounds < limit) {
            for (const auto& side : battle.Formation) {
                for (int id : side) {
                    if (id == -1) continue;
                    battle.ProcessEvents(id);
                    battle.StepActions(id);
                }
            }
            // A running scene sequence goes on by composed frames.
            if (battle.SceneOverlayMode != 0) {
                if (!frame.Width()) frame.Create(kBattleWidth, kBattleHeight);
                battle.DrawBattleScene(&frame);
            }
            ++rounds;
        }
        return rounds;
    }
    CDibSurface frame;
    // Steps the participant's actions until its queue is empty or the
    // limit; the steps it took.
    int Finish(int id, int limit = 400)
    {
        int steps = 0;
        while (battle.GetActionEntry(id, 0) && steps < limit) {
            battle.StepActions(id);
            ++steps;
        }
        return steps;
    }
};
