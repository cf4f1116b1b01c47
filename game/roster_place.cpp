// Where a character is and what it does. A party's leader takes the whole
// party along when its place changes.
#include <cstdint>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/party_record.h"

namespace {

// Changes where characters are, with SetActivity deriving the place from the activity. The setters
// for town, dungeon and whereabouts go through ForPartyOf, which writes to every member when index
// leads a party and otherwise to index alone, so a follower can be moved without its leader.
// Destination, activity and day counts stay personal: when a leader starts training, the followers
// move to the hall but keep their own activity.
template <typename Apply>
void ForPartyOf(CCharRoster& roster, int index, Apply apply)
{
    if (roster.Record(index).PartyLink != kPartyLeader) {
        apply(roster.Record(index));
        return;
    }
    PartyRecord party;
    roster.GetParty(party, index);
    for (int i = 0; i < party.MemberCount; ++i)
        apply(roster.Record(party.Members[i]));
}

}  // namespace

void CCharRoster::SetCurrentTown(int index, int town)
{
    ForPartyOf(*this, index, [town](CharRecord& r) { r.CurrentTown = town; });
}

void CCharRoster::SetDungeon(int index, int dungeon)
{
    ForPartyOf(*this, index, [dungeon](CharRecord& r) { r.Dungeon = dungeon; });
}

void CCharRoster::SetWhereabouts(int index, int value)
{
    ForPartyOf(*this, index, [value](CharRecord& r) { r.Whereabouts = value; });
}

// Moving into the player's house is the character's own matter.
void CCharRoster::SetLodging(int index, int lodging)
{
    if (lodging == LodgingPlayerHouse)
        Record(index).Lodging = lodging;
    else
        ForPartyOf(*this, index, [lodging](CharRecord& r) { r.Lodging = lodging; });
}

void CCharRoster::SetDestination(int index, int town) { Record(index).Destination = town; }

int CCharRoster::GetDestination(int index) const { return Record(index).Destination; }

int CCharRoster::GetDungeon(int index) const { return Record(index).Dungeon; }

int CCharRoster::GetWhereabouts(int index) const { return Record(index).Whereabouts; }

void CCharRoster::SetActivity(int index, int activity, int days)
{
    // The special slots have an idle state of their own, swapped in before anything is stored.
    // Idling them therefore gives them town lodging and never reaches the idle case below.
    if (activity == ActivityIdle && index == SlotGod)
        activity = ActivityGod;
    else if (activity == ActivityIdle && index >= SlotMartialMaster && index <= SlotNinjaMaster)
        activity = ActivityMaster;
    CharRecord& record = Record(index);
    record.Activity = activity;
    // A negative count keeps the days already running.
    if (days >= 0)
        record.ActivityDays = days;
    switch (activity) {
    case ActivityTravelling:
        SetWhereabouts(index, WhereaboutsRoad);
        break;
    case ActivityTraining:
        SetWhereabouts(index, WhereaboutsTown);
        SetLodging(index, LodgingTrainingHall);
        break;
    case ActivityOnRequest:
        SetWhereabouts(index, WhereaboutsTown);
        break;
    case ActivityInDungeon:
        SetWhereabouts(index, WhereaboutsDungeon);
        break;
    case ActivityAtHome:
        // Written to the record directly, as in the retired case, so a leader who goes home or
        // retires doesn't take the party along; SetWhereabouts would.
        record.Whereabouts = WhereaboutsTown;
        break;
    case ActivityGod:
    case ActivityMaster:
        SetWhereabouts(index, WhereaboutsTown);
        SetLodging(index, LodgingTown);
        break;
    case ActivityRetired:
        record.Whereabouts = WhereaboutsGone;
        break;
    case ActivityIdle:
        SetWhereabouts(index, WhereaboutsTown);
        SetDungeon(index, -1);
        // The activity is already stored as idle when the filter is asked. Loners are tested
        // second, so the tavern is left for those the first mask doesn't match; if neither
        // matches, the lodging stays.
        if (MatchesFilter(index, CharFilterPlayer | CharFilterPlayerParty | CharFilterLeader | CharFilterFollower
                                     | CharFilterInRequest))
            SetLodging(index, LodgingTown);
        else if (MatchesFilter(index, CharFilterAlone))
            SetLodging(index, LodgingTavern);
        break;
    default:
        break;
    }
}

int CCharRoster::GetActivityDays(int index) const { return Record(index).ActivityDays; }

void CCharRoster::SetActivityDays(int index, int days) { Record(index).ActivityDays = days; }

// True when the days run out with this count.
bool CCharRoster::CountDownActivity(int index)
{
    // A reference, so the decrement reaches the record. From 2 days the calls give false at 1,
    // true at 0 and false from then on, so the end is reported once.
    int32_t& days = Record(index).ActivityDays;
    if (days <= 0)
        return false;
    return --days == 0;
}

void CCharRoster::SetTrainingAbility(int index, int ability) { Record(index).TrainingAbility = ability; }

int CCharRoster::GetTrainingAbility(int index) const { return Record(index).TrainingAbility; }
