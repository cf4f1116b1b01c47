/*
 * Prepares roster characters and pits a party of them against a dungeon or boss formation. The
 * caller first makes each member with MakeAdventurer, then hands the same run and party to a fight
 * function, which settles the enemy formation and leaves the battle and the tally to FightOut. The
 * characters live in the run's roster, so they must be made in the run that fights.
 */
#include "tests/battle/top_level_fights.h"

#include <algorithm>
#include <initializer_list>

#include "battle/battle_types.h"
#include "battle/encounter_groups.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_enums.h"
#include "game/screen.h"
#include "resources/encounter_table.h"
#include "resources/item_table.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/road_fights.h"

namespace testing_support {

namespace {

constexpr int kDungeonPlace = 64;

// The dearest weapon, shield, helmet and armour the shops sell that the
// adventurer may wear: what a party of the highest level has bought.
void EquipBest(CCharRoster& roster, int index)
{
    // Built on the first call and shared by later ones; the pointers stay good because they point
    // into the item table itself.
    static const std::vector<const resources::ItemTableRow*> wares = [] {
        std::vector<const resources::ItemTableRow*> rows;
        for (const resources::ItemTableRow& row : resources::kItemTable) {
            // One nation below 10 is enough: levels 12, 10, 9, 15 have the minimum 9 and count as
            // sold.
            const bool sold = *std::min_element(row.NationLevel, row.NationLevel + 4) < 10;
            if (sold && !row.Unique && row.EquipSlot > EquipNatural && row.EquipSlot < EquipSpecial) rows.push_back(&row);
        }
        // Dearest first, so the first piece that can be put on is the best; equal prices keep the
        // table's order.
        std::stable_sort(rows.begin(), rows.end(), [](auto a, auto b) { return a->Price > b->Price; });
        return rows;
    }();
    // The weapon last: a two-handed one takes the shield off.
    for (const int wanted : {int(EquipShield), int(EquipHelmet), int(EquipArmour), int(EquipOneHanded)}) {
        for (const resources::ItemTableRow* row : wares) {
            const bool weapon = row->EquipSlot == EquipOneHanded || row->EquipSlot == EquipTwoHanded;
            // The one-handed pass takes two-handed weapons too, so both kinds compete by price
            // alone.
            if (wanted == EquipOneHanded ? !weapon : row->EquipSlot != wanted) continue;
            const int slot = roster.AddItemById(index, row->Id, 0);
            if (slot < 0) break;
            if (roster.EquipItem(index, slot)) break;
            // A refused piece leaves the bag again, or failed tries would fill it before a
            // wearable one is found.
            roster.RemoveItemAt(index, slot);
        }
    }
}

}  // namespace

const std::vector<int>& PartyOfFour()
{
    static const std::vector<int> party = {10, 11, 12, 13};
    return party;
}

void MakeAdventurer(BattleRunner& run, int index, int cls, bool top)
{
    CCharRoster& roster = run.roster;
    roster.CreateCharacter(index);
    CharRecord& c = roster.Record(index);
    c.Flags = CharFlagAlive;
    c.PartyLink = -1;
    if (cls >= 0) {
        c.FirstClass = c.SecondClass = cls;
        roster.ClearInventory(index);
        roster.GiveStartingItems(index);
        roster.AutoEquip(index);
    }
    if (top) {
        for (int k = 0; k < 3; ++k) c.Ability[k] = c.AbilityLimit[k] = 90;
        if (cls < 0) EquipBest(roster, index);
        // Must follow the raised abilities, since the refill below copies the new maxima.
        roster.RecalcMaxHPMP(index);
        c.HP = c.MaxHP;
        c.MP = c.MaxMP;
    }
}

void FightDungeonGroup(BattleRunner& run, const std::vector<int>& party, int strength, int monsterSet, FightTally& tally)
{
    EncounterGroup group;
    // The set number becomes a region bit: set 2 gives mask 4.
    PickEncounterGroup(group, 0xFFFF, strength, 1 << monsterSet, kDungeonPlace);
    run.MakeParty(party);
    FightOut(run, party, group.Formation, 0, monsterSet, 0, ModeDungeon, tally);
}

void FightBoss(BattleRunner& run, const std::vector<int>& party, int boss, FightTally& tally)
{
    EncounterGroup group;
    GetEncounterGroup(group, kFirstBossGroup + boss);
    // One past the last boss index replaces the looked-up group with 1112 alone in cell 4.
    if (boss == kBossGroups) group = EncounterGroup{0xFFFF, 128, 0x100, 0, {-1, -1, -1, -1, 1112, -1, -1, -1, -1}};
    FightOut(run, party, group.Formation, 0, 0, BattleKindBoss, ModeDungeon, tally);
}

}  // namespace testing_support
