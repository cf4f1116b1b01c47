// Gold with its cap, ability experience, and how likely the player's party
// is to meet trouble on the road.
#include <cstdint>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_record.h"
#include "game/party_record.h"

void CCharRoster::SetGold(int index, int amount) { Record(index).Gold = amount; }

int CCharRoster::GetGold(int index) const { return Record(index).Gold; }

bool CCharRoster::PayGold(int index, int amount)
{
    int32_t& gold = Record(index).Gold;
    if (static_cast<uint32_t>(gold) < static_cast<uint32_t>(amount))
        return false;
    gold -= amount;
    return true;
}

// Sums are taken wide: a purse may already hold more than the cap.
bool CCharRoster::ReceiveGold(int index, int amount)
{
    int32_t& gold = Record(index).Gold;
    const long long sum = static_cast<long long>(gold) + amount;
    if (sum > kMaxGold)
        return false;
    gold = static_cast<int32_t>(sum);
    return true;
}

void CCharRoster::AddExperience(int index, int ability, int points)
{
    if (!IsUsed(index) || (Record(index).Flags & CharFlagDead) || ability < 0 || ability > 3)
        return;
    CharRecord& record = Record(index);
    long long experience = static_cast<long long>(record.AbilityExperience[ability]) + points;
    while (experience >= 1000) {
        experience -= 1000;
        int32_t& limit = record.AbilityLimit[ability];
        if (limit < record.AbilityMaximum[ability] && limit < static_cast<long long>(record.Ability[ability]) + 10)
            ++limit;
    }
    record.AbilityExperience[ability] = static_cast<int32_t>(experience);
}

void CCharRoster::AddPartyExperience(int index, int ability, int points)
{
    PartyRecord party;
    GetParty(party, index);
    for (int i = 0; i < party.MemberCount; ++i)
        AddExperience(party.Members[i], ability, points);
}

int CCharRoster::GetEncounterChance() const
{
    if (PlayerIndex == -1)
        return 0;
    const CharRecord& player = Record(PlayerIndex);
    long long chance = static_cast<long long>(player.Gold) / 12000 + 1;
    if (chance > 51)
        chance = 51;
    chance += GetLevel(PlayerIndex);
    long long standing = 0;
    for (int32_t value : player.TownStanding)
        standing += value;
    chance += standing / 85;
    for (const ItemRecord& item : player.Items) {
        if (item.Id != -1 && item.Price >= 40000) {
            chance += 10;
            break;
        }
    }
    return static_cast<int>(chance);
}

// Each sharer (the player, or a member without a state bit) gets an equal
// part and index the remainder; a part that would pass the gold cap is lost.
void CCharRoster::ShareGoldWithParty(int index, unsigned amount)
{
    PartyRecord party;
    GetParty(party, index);
    int sharers[6];
    int count = 0;
    for (int i = 0; i < party.MemberCount; ++i) {
        const int member = party.Members[i];
        if (member == PlayerIndex || !(Record(member).Flags & CharFlagStateBits))
            sharers[count++] = member;
    }
    if (count == 0)
        return;
    const unsigned share = amount / count;
    for (int i = 0; i < count; ++i)
        ReceiveGold(sharers[i], static_cast<int>(share));
    ReceiveGold(index, static_cast<int>(amount - share * count));
}
