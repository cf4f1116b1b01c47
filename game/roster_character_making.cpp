// The parts of a new adventurer that births and the population upkeep share:
// nation, alignment, classes, abilities and aptitudes, and a clean record.
#include <cstdint>
#include <cstring>

#include "base/random.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_record.h"
#include "game/world.h"

namespace {

// Per class: strength, intelligence, agility and charisma aptitude.
const int kClassGrowthTable[4][4] = {
    {3, 1, 2, 0},  // warrior
    {1, 3, 1, 0},  // magic
    {2, 3, 1, 0},  // priest
    {2, 1, 3, 0},  // thief
};

// Drawn with a random 0-9.
const int kWeaponLeaningClasses[10] = {0, 0, 0, 0, 0, 0, 3, 3, 3, 3};
const int kMagicLeaningClasses[10] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
const int kSecondClassTable[10] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3};

// A class without a row (undecided) grows nothing.
const int* GrowthOf(int cls)
{
    static const int kNone[4] = {0, 0, 0, 0};
    return cls >= ClassWarrior && cls <= ClassThief ? kClassGrowthTable[cls] : kNone;
}

}  // namespace

int CCharRoster::PickRandomNation() { return GetGame()->m_pWorld->PickForce(-1); }

void CCharRoster::MakeRandomAlignment(int32_t out[4], int nation)
{
    const int x = RandomRange(0, 50);
    const int y = RandomRange(-40, 40);
    const int force = GetGame()->m_pWorld->PickForce(nation);
    const int pair = force / 2;
    out[force] = 50 + x;
    out[force ^ 1] = 50 - x;
    const int other = (1 - pair) * 2;
    out[other] = 50 + y;
    out[other + 1] = 50 - y;
}

void CCharRoster::PickRandomClasses(int& first, int& second)
{
    const CWorld& world = *GetGame()->m_pWorld;
    const bool weaponLeaning = world.Forces[ForceWeapon] >= world.Forces[ForceMagic];
    first = (weaponLeaning ? kWeaponLeaningClasses : kMagicLeaningClasses)[RandomRange(0, 9)];
    if (RandomRange(0, 1) == 0) {
        const int* table = RandomRange(0, 1) == 0 ? kWeaponLeaningClasses : kMagicLeaningClasses;
        first = table[RandomRange(0, 9)];
    }
    if (RandomRange(0, 2) != 0) {
        second = first;
        return;
    }
    second = kSecondClassTable[RandomRange(0, 9)];
    if (first == ClassPriest && second == ClassMagic)
        second = ClassPriest;
    else if (first == ClassMagic && second == ClassPriest)
        second = ClassMagic;
}

// Each round every ability grows by a draw for each of the two classes; an
// ability above 89 is cut to 90.
void CCharRoster::GrowAbilities(int index, int rounds)
{
    CharRecord& record = Record(index);
    const int* first = GrowthOf(record.FirstClass);
    const int* second = GrowthOf(record.SecondClass);
    for (int k = 0; k < 3; ++k) {
        record.Ability[k] = 0;
        record.AbilityExperience[k] = 0;
        record.EquipmentBonus[k] = 0;
    }
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 3; ++k)
            record.Ability[k] += RandomRange(0, first[k]) + RandomRange(0, second[k]);
    }
    for (int k = 0; k < 3; ++k) {
        if (record.Ability[k] > 89)
            record.Ability[k] = 90;
    }
}

// Limits are the abilities as they are; aptitudes follow the first class;
// maxima 90, 90, 90 and 100; hit and magic points full.
void CCharRoster::SetAptitudes(int index)
{
    CharRecord& record = Record(index);
    const int* growth = GrowthOf(record.FirstClass);
    for (int k = 0; k < 4; ++k) {
        record.AbilityLimit[k] = record.Ability[k];
        record.AbilityAptitude[k] = 100 - RandomRange(0, (6 - growth[k]) * 10);
        record.AbilityMaximum[k] = k == AbilityCharisma ? 100 : 90;
    }
    RecalcMaxHPMP(index);
    record.HP = record.MaxHP;
    record.MP = record.MaxMP;
}

// A zeroed record whose indexes say "none": nothing of a previous occupant
// stays behind.
void CCharRoster::ClearNewRecord(int index)
{
    CharRecord& record = Record(index);
    std::memset(&record, 0, sizeof record);
    record.Id = index;
    record.Flags = CharFlagAlive;
    record.Spouse = record.Father = record.Mother = -1;
    record.HomeTown = record.CurrentTown = record.Destination = record.Dungeon = -1;
    record.TrainingAbility = -1;
    record.PartyLink = -1;
    for (ItemRecord& item : record.Items) {
        item.Id = -1;
        item.Category = 200;
    }
    for (int32_t& worn : record.Equipment)
        worn = -1;
    for (int32_t& affinity : record.Affinity)
        affinity = -1;
    std::memset(record.Familiarity, 255, sizeof record.Familiarity);
    std::memset(record.RequestLink, 0xFF, sizeof record.RequestLink);
    record.ReservedB = -1;
    record.House.Town = record.House.State = record.House.Size = -1;
    for (BattleQueueEntry& entry : record.EventQueue)
        entry.Other = -1;
    for (BattleQueueEntry& entry : record.ActionQueue)
        entry.Other = -1;
}
