// The player (adventurer 20) in a town with followers of the test's choice,
// each taken out of any party it was in first.
#pragma once

#include <initializer_list>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/party_record.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

class PartyTest : public FacilityTest {
protected:
    // The player leads the followers (party order is roster order).
    void MakeParty(std::initializer_list<int> followers, int town = 0)
    {
        MakePlayerIn(town);
        roster.UnlinkFromParty(kPlayer);
        for (int follower : followers) {
            roster.UnlinkFromParty(follower);
            CharRecord& record = roster.Record(follower);
            record.Flags = (record.Flags | CharFlagAlive) & ~(CharFlagDead | 0xFF00);
            record.CurrentTown = town;
            record.Spouse = record.Father = record.Mother = -1;
        }
        CharRecord& player = roster.Record(kPlayer);
        player.Spouse = player.Father = player.Mother = -1;
        roster.Record(kPlayer).PartyLink = followers.size() ? kPartyLeader : -1;
        for (int follower : followers) roster.Record(follower).PartyLink = kPlayer;
        testing_support::CallLog().clear();
    }
    PartyRecord Party()
    {
        PartyRecord party;
        roster.GetPlayerParty(party);
        return party;
    }
};
