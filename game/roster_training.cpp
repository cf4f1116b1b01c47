// Characters going to the training hall on their own.
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/party_record.h"

namespace {

// The abilities a character trains, in the order it tries them, by first
// class; children (undecided) in the abilities' own order.
constexpr int kTrainingOrder[5][4] = {
    {AbilityStrength, AbilityAgility, AbilityIntelligence, AbilityCharisma},
    {AbilityIntelligence, AbilityAgility, AbilityStrength, AbilityCharisma},
    {AbilityIntelligence, AbilityStrength, AbilityAgility, AbilityCharisma},
    {AbilityAgility, AbilityStrength, AbilityIntelligence, AbilityCharisma},
    {AbilityStrength, AbilityIntelligence, AbilityAgility, AbilityCharisma},
};

constexpr int kTrainingDays = 14;

}  // namespace

// Starts training in the first ability, in the class's order, that has enough room and an
// affordable fee. Returns false with nothing changed when none qualifies.
bool CCharRoster::GoTraining(int index)
{
    const CharRecord& record = Record(index);
    if (record.Activity != ActivityIdle || (record.Flags & CharFlagDead))
        return false;
    // Keeps cls within the rows of kTrainingOrder; an unexpected class uses the undecided row.
    const int cls = record.FirstClass >= ClassWarrior && record.FirstClass <= ClassUndecided ? record.FirstClass
                                                                                             : ClassUndecided;
    for (const int ability : kTrainingOrder[cls]) {
        const int room = GetTrainingRoom(index, ability);
        // No room never passes, 5 or more always does, and a room of 2 passes on rolls 0 and 1.
        if (room <= RandomRange(0, 4))
            continue;
        const int fee = GetTrainingFee(index, ability);
        // Characters other than the player must have 5000 beyond the fee, though only the fee is
        // paid: a fee of 300 needs 5300 gold.
        const long long needed = index == PlayerIndex ? fee : fee + 5000LL;
        if (record.Gold < needed)
            continue;
        PayGold(index, fee);
        SetActivity(index, ActivityTraining, kTrainingDays);
        SetTrainingAbility(index, ability);
        return true;
    }
    return false;
}

void CCharRoster::TrainPartyMembers(int index, int wholeParty)
{
    PartyRecord party;
    GetParty(party, index);
    // Without wholeParty, member 0 is skipped and the others are each tried. With it, the first
    // who cannot train ends the round, and those already sent stay in training.
    for (int k = wholeParty ? 0 : 1; k < party.MemberCount; ++k) {
        if (!GoTraining(party.Members[k]) && wholeParty)
            return;
    }
}
