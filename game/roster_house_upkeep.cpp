// The daily bills of the player's house and the residents' weekly mood.
#include <cstdint>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/party_record.h"

namespace {

constexpr int kUpkeepPerHead = 5;
constexpr int kArrearsTolerated = 5;
constexpr int kEveryAdultButThePlayer =
    CharFilterPlayerParty | CharFilterLeader | CharFilterFollower | CharFilterAlone;

}  // namespace

// Every resident, and the party while the player sleeps at home, is fed
// and schooled from the purse (at home) and the bank. Bills left unpaid too
// long sour the household.
void CCharRoster::PayHouseUpkeep()
{
    if (PlayerIndex < 0) return;
    CharRecord& player = Record(PlayerIndex);
    const bool atHome = IsAtPlayersHouse(PlayerIndex);
    int heads = CountHouseResidents();
    if (atHome) {
        PartyRecord party;
        GetPlayerParty(party);
        heads += party.MemberCount;
    }
    if (heads == 0) return;
    const long long cost = static_cast<long long>(kUpkeepPerHead) * heads + GetChildrenUpkeep();
    int32_t& bank = player.House.BankDeposit;
    const long long purse = atHome ? player.Gold : 0;
    const bool paid = purse + bank >= cost;
    if (paid) {
        const long long fromPurse = purse < cost ? purse : cost;
        if (atHome) player.Gold -= static_cast<int32_t>(fromPurse);
        bank -= static_cast<int32_t>(cost - fromPurse);
    } else {
        if (atHome) player.Gold = 0;
        bank = 0;
        ++HouseArrears;
    }
    if (player.Flags & CharFlagRecovering) return;
    if (!paid && HouseArrears > kArrearsTolerated) {
        for (int index = 0; index < kRosterSize; ++index) {
            if (index != PlayerIndex && IsUsed(index) && !(Record(index).Flags & CharFlagDead)
                && IsAtPlayersHouse(index))
                ChangeAffinity(index, PlayerIndex, -3);
        }
        HouseArrears = 0;
    }
    if (paid) RaisePlayersChildren();
}

// A crowded house sours everyone living in it; a roomy one warms them.
void CCharRoster::UpdateResidentsMood()
{
    if (PlayerIndex < 0 || (Record(PlayerIndex).Flags & CharFlagRecovering)) return;
    const int over = CountHouseResidents() - GetHouseRoomCapacity(PlayerIndex);
    const int delta = over >= 3 ? -4 : over == 2 ? -3 : over == 1 ? -2 : 0;
    for (int index = 0; index < kRosterSize; ++index) {
        if (!IsUsed(index) || (Record(index).Flags & CharFlagDead) || !IsAtPlayersHouse(index)) continue;
        const bool adult = MatchesFilter(index, kEveryAdultButThePlayer);
        const bool child = index != PlayerIndex && Record(index).Age < 16;
        if (adult || child) ChangeAffinity(index, PlayerIndex, delta);
    }
}
