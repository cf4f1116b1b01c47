// The people and items that new requests are about: clients, targets,
// culprits, friends and the unique items adventurers carry.
#include <cstdint>
#include <vector>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_enums.h"
#include "game/item_record.h"

namespace {

// Loners without an activity, outside the special slots, in no live request.
constexpr int kPickerIdle = CharFilterNotSpecial | CharFilterNoRequest | CharFilterIdle | CharFilterAlone;
// The same, request involvement allowed.
constexpr int kPickerLoner = CharFilterNotSpecial | CharFilterIdle | CharFilterAlone;
// Anyone outside the player's party and the special slots, in no live request.
constexpr int kPickerOutsider =
    CharFilterNotSpecial | CharFilterNoRequest | CharFilterAlone | CharFilterFollower | CharFilterLeader;
// The same, the player and his party included.
constexpr int kPickerAnyone = kPickerOutsider | CharFilterPlayer | CharFilterPlayerParty;
// Loners outside the special slots in no live request.
constexpr int kPickerFriend = CharFilterNotSpecial | CharFilterNoRequest | CharFilterAlone;
// Outsiders whether or not they are in a request.
constexpr int kPlantFilter = CharFilterNotSpecial | CharFilterAlone | CharFilterFollower | CharFilterLeader;
// Every relation to the player, outside the special slots.
constexpr int kAnyRelation = CharFilterNotSpecial | CharFilterPlayer | CharFilterPlayerParty | CharFilterLeader
    | CharFilterFollower | CharFilterAlone;

// Draws a random character or item for a request, or gives -1 when nothing fits, which callers
// must expect. A typical picker hands PickRandomWhere a filter mask and a test; it collects the
// slots that pass both, and PickAmong draws one. The masks settle whether the player, party
// members and those in a request come into question, while the tests add thresholds such as
// alignment, level or standing. For assassinations, kidnappings and friends,
// PickOutsiderFromRandomStart steps in when the client is not a roster index.
int PickAmong(const std::vector<int>& candidates)
{
    if (candidates.empty())
        return -1;
    return candidates[RandomRange(0, static_cast<int>(candidates.size()) - 1)];
}

bool IsRosterIndex(int index) { return index >= 0 && index < kRosterSize; }

}  // namespace

bool CCharRoster::IsAtPlayersHouse(int index) const
{
    const int lodging = Record(index).Lodging;
    return lodging == LodgingPlayerHouse || lodging == LodgingFamilyHome;
}

int CCharRoster::GetAverageStanding(int index) const
{
    long long sum = 0;
    for (int32_t standing : Record(index).TownStanding)
        sum += standing;
    // Integer division drops the fraction, so an average of 39.9 becomes 39 and fails the pickers'
    // test for 40.
    return static_cast<int>(sum / kTownCount);
}

int CCharRoster::GetRogueValue(int index) const
{
    const CharRecord& record = Record(index);
    // The mean of chaos and evil, so one can make up for the other: 90 and 50 give 70, which lies
    // in the range of both PickWickedAdventurer and PickNotoriousAdventurer.
    return (record.Alignment[AlignChaos] + record.Alignment[AlignEvil]) / 2;
}

template <typename Test>
int CCharRoster::PickRandomWhere(int mask, Test test)
{
    std::vector<int> candidates;
    for (int index = 0; index < kRosterSize; ++index) {
        // The mask is tested first, and the test runs once for each slot that passes it. A test
        // may therefore draw random numbers of its own, as PickElderlyAdventurer's does.
        if (MatchesFilter(index, mask) && test(index))
            candidates.push_back(index);
    }
    return PickAmong(candidates);
}

int CCharRoster::PickUniqueItemCarriedByAdventurer()
{
    std::vector<int> items;
    for (int index = 4; index < kRosterSize; ++index) {
        if (!MatchesFilter(index, kAnyRelation) || IsAtPlayersHouse(index))
            continue;
        for (const ItemRecord& item : Record(index).Items) {
            // Items 261 to 263 are left out even when unique. An id found in two bags is listed
            // twice and so is twice as likely to be drawn.
            if (item.Id != -1 && item.Unique == 1 && (item.Id < 261 || item.Id > 263))
                items.push_back(item.Id);
        }
    }
    return PickAmong(items);
}

int CCharRoster::FindCarrierOfItem(int id) const
{
    // An empty slot has the id -1, so without this check the first character with a free slot
    // would pass for the carrier.
    if (id == -1)
        return -1;
    for (int index = 4; index < kRosterSize; ++index) {
        const CharRecord& record = Record(index);
        // Wider than the search in PickUniqueItemCarriedByAdventurer: lodging and relation to the
        // player don't matter here. The first living carrier in roster order wins.
        if (record.Id == -1 || (record.Flags & CharFlagDead))
            continue;
        for (const ItemRecord& item : record.Items) {
            if (item.Id == id)
                return index;
        }
    }
    return -1;
}

int CCharRoster::PickAdventurerAwayFromHome()
{
    return PickRandomWhere(kPickerIdle, [&](int i) { return Record(i).HomeTown != Record(i).CurrentTown; });
}

int CCharRoster::PickElderlyAdventurer()
{
    // Each candidate gets its own threshold from 50 to 70: age 71 always passes, age 50 never, and
    // age 60 passes for 10 of the 21 values.
    return PickRandomWhere(kPickerIdle, [&](int i) { return Record(i).Age > RandomRange(50, 70); });
}

int CCharRoster::PickIdleAdventurer()
{
    return PickRandomWhere(kPickerIdle, [](int) { return true; });
}

int CCharRoster::PickEvilAdventurer()
{
    return PickRandomWhere(kPickerIdle, [&](int i) { return Record(i).Alignment[AlignEvil] >= 60; });
}

int CCharRoster::PickVeryEvilAdventurer()
{
    return PickRandomWhere(kPickerLoner, [&](int i) { return Record(i).Alignment[AlignEvil] >= 70; });
}

int CCharRoster::PickEvilChaoticAdventurer(int magicKind)
{
    return PickRandomWhere(kPickerLoner, [&](int i) {
        const CharRecord& record = Record(i);
        if (record.Alignment[AlignEvil] < 60 || record.Alignment[AlignChaos] < 30)
            return false;
        // A nonzero magicKind demands the magic or priest class; 0 lets every class through.
        return !magicKind || record.FirstClass == ClassMagic || record.FirstClass == ClassPriest;
    });
}

int CCharRoster::PickEvilChaoticAdventurerOfAnyKind() { return PickEvilChaoticAdventurer(0); }

int CCharRoster::PickChaoticEvilAdventurer()
{
    return PickRandomWhere(kPickerLoner, [&](int i) {
        return Record(i).Alignment[AlignChaos] >= 60 && Record(i).Alignment[AlignEvil] >= 30;
    });
}

int CCharRoster::PickGoodLawfulAdventurer()
{
    return PickRandomWhere(kPickerLoner, [&](int i) {
        return Record(i).Alignment[AlignGood] >= 60 && Record(i).Alignment[AlignOrder] >= 30;
    });
}

int CCharRoster::PickWickedAdventurer()
{
    return PickRandomWhere(kPickerOutsider, [&](int i) {
        const int rogue = GetRogueValue(i);
        return !IsAtPlayersHouse(i) && GetLevel(i) >= 4 && rogue >= 60 && rogue <= 79;
    });
}

int CCharRoster::PickNotoriousAdventurer()
{
    return PickRandomWhere(kPickerOutsider, [&](int i) {
        return !IsAtPlayersHouse(i) && GetLevel(i) >= 6 && GetRogueValue(i) >= 70;
    });
}

// An outsider not at the player's house, from a random start onwards.
int CCharRoster::PickOutsiderFromRandomStart()
{
    // Starting at a random slot and wrapping round visits each slot at most once. The draw isn't
    // even: a fitting slot after a long run of unfitting ones is reached more often.
    const int start = RandomRange(0, kRosterSize - 1);
    for (int k = 0; k < kRosterSize; ++k) {
        const int index = (start + k) % kRosterSize;
        if (MatchesFilter(index, kPickerOutsider) && !IsAtPlayersHouse(index))
            return index;
    }
    return -1;
}

int CCharRoster::PickAssassinationTarget(int client, int kind)
{
    if (!IsRosterIndex(client))
        return PickOutsiderFromRandomStart();
    if (kind == 40) {
        return PickRandomWhere(kPickerAnyone, [&](int i) {
            return i != client && !IsAtPlayersHouse(i) && GetAverageStanding(i) >= 40
                && GetCompatibility(i, client) <= 60;
        });
    }
    if (kind == 41 || kind == 42) {
        // The worst enemy is taken as found, without the filter or the house check; those apply
        // only to the search that follows when there is none.
        const int enemy = FindWorstEnemy(client);
        if (enemy != -1)
            return enemy;
        return PickRandomWhere(kPickerAnyone, [&](int i) {
            return i != client && !IsAtPlayersHouse(i) && GetCompatibility(i, client) <= 50;
        });
    }
    return -1;
}

int CCharRoster::PickKidnappingTarget(int client, int kind)
{
    if (!IsRosterIndex(client))
        return PickOutsiderFromRandomStart();
    if (kind == 50) {
        // The same thresholds as assassination kind 40, but this mask leaves out the player and
        // his party.
        return PickRandomWhere(kPickerOutsider, [&](int i) {
            return i != client && !IsAtPlayersHouse(i) && GetAverageStanding(i) >= 40
                && GetCompatibility(i, client) <= 60;
        });
    }
    if (kind == 51) {
        return PickRandomWhere(kPickerOutsider, [&](int i) {
            return i != client && Record(i).Sex == 1 && !IsAtPlayersHouse(i) && GetLevel(i) < 4;
        });
    }
    return -1;
}

int CCharRoster::PickFriendOf(int client)
{
    if (!IsRosterIndex(client))
        return PickOutsiderFromRandomStart();
    return PickRandomWhere(kPickerFriend, [&](int i) {
        const CharRecord& record = Record(i);
        // kPickerFriend has no idle bit, so the activity is checked here.
        if (i == client || IsAtPlayersHouse(i) || record.Activity != ActivityIdle || record.PartyLink != -1)
            return false;
        // One tie is enough: family, an affinity over 70 or a compatibility of at least 91.
        return IsFamily(client, i) || Record(client).Affinity[i] > 70 || GetCompatibility(client, i) >= 91;
    });
}

int CCharRoster::PickFriendOrRogueOf(int client)
{
    // A valid client without a friend gives -1; the search for a rogue is only for a client
    // outside the roster.
    if (IsRosterIndex(client))
        return PickFriendOf(client);
    return PickRandomWhere(kPickerOutsider, [&](int i) {
        return !IsAtPlayersHouse(i) && GetLevel(i) >= 3 && GetAverageStanding(i) >= 40 && GetRogueValue(i) >= 50;
    });
}

int CCharRoster::PlantItemOnAdventurer(int id)
{
    int minimumLevel = 6;
    for (int attempt = 0; attempt < 10; ++attempt) {
        int chosen = -1;
        while (chosen == -1) {
            chosen = PickRandomWhere(kPlantFilter, [&](int i) {
                return GetLevel(i) >= minimumLevel && !IsAtPlayersHouse(i);
            });
            // The minimum level falls from 6 towards 0 until someone fits, and only a failure at 0
            // ends the search. It isn't raised again for later attempts.
            if (chosen == -1 && --minimumLevel < 0)
                return -1;
        }
        // The last slot is given up first to make room, so whatever the character carried there is
        // lost.
        RemoveItemAt(chosen, kCarriedSlots - 1);
        if (AddItemById(chosen, id, 0) != -1)
            return chosen;
    }
    return -1;
}
