// Requests taken, done and handed over: the engine's records emptied, then
// hand-made steps in a peopled world with a player in town 0.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "tests/adventure/scenario_fixture.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

class RequestTest : public ScenarioTest {
protected:
    RequestTest()
    {
        scenarios.Reset();
        for (int i = 0; i < 256; ++i)
            roster.Record(i).RequestLink[0] = -1;
        testing_support::CallLog().clear();
    }

    // A step of its own scenario (id = record slot) with the client, target,
    // item and reward given.
    int AddRequest(int type, int state, int taker = -1, int target = -1, int item = -1, int reward = 500)
    {
        const int id = scenarios.FindFreeRecord();
        const int i = AddRecord(id, 1, 0, type, state);
        Rec(i).Taker = taker;
        Rec(i).Target = target;
        Rec(i).Item = item;
        Rec(i).Reward = reward;
        Rec(i).ShownOnBoard = 1;
        std::memcpy(Rec(i).Label, "\xA9\x65\xB0\x55", 4);  // two characters
        scenarios.IndexRecord(i);
        return i;
    }

    // The player stands in the town's facility.
    void PlaceIn(int town, int facility)
    {
        roster.Record(kPlayer).CurrentTown = town;
        roster.Record(kPlayer).Lodging = facility;
    }

    void JoinPlayersParty(int member)
    {
        roster.Record(kPlayer).PartyLink = kPartyLeader;
        roster.Record(member).PartyLink = kPlayer;
    }

    static bool Logged(const std::string& entry) { return Count(entry) > 0; }

    void EmptyBag(int index) { roster.ClearInventory(index); }

    // A plain adventurer of the world from the index on, alive, idle, in no
    // party, with an empty bag.
    int FreeAdventurer(int from = 40)
    {
        const int index = Adventurer(from);
        CharRecord& c = roster.Record(index);
        c.PartyLink = -1;
        c.Activity = ActivityIdle;
        c.Flags &= ~(CharFlagStateBits | CharFlagDead);
        EmptyBag(index);
        return index;
    }
};
