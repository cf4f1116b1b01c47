// The equipment a character would buy, and a better piece than the one it
// wears, from the adventurers' shopping tables.
#include <cstdint>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "resources/npc_equipment_tables.h"

namespace {

// An equipment roll is the sum of one entry of each table (0-15), drawn with
// a random number % 21.
const int kEquipmentRollTables[4][21] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5},
};

int RollEquipment()
{
    int roll = 0;
    for (const auto& table : kEquipmentRollTables)
        roll += table[NextRandom() % 21];
    return roll;
}

// The row of the kind's table, and its width; null for a combination or
// kind outside the tables.
const int32_t* TableRow(int nation, int cls, int sex, int kind, int row, int& width)
{
    if (nation < 0 || nation > 3 || cls < ClassWarrior || cls > ClassThief || sex < 0 || sex > 1 || row < 0
        || row > 4)
        return nullptr;
    const resources::NpcEquipmentTable& table = resources::kNpcEquipmentTables[(nation * 4 + cls) * 2 + sex];
    width = 8;
    switch (kind) {
    case EquipKindWeapon:
        width = 16;
        return table.Weapons[row];
    case EquipKindShield:
        return table.Shields[row];
    case EquipKindHelmet:
        return table.Helmets[row];
    case EquipKindArmour:
        return table.Armour[row];
    default:
        return nullptr;
    }
}

int RowOfLevel(int level)
{
    const int clamped = level < 0 ? 0 : level > 9 ? 9 : level;
    return 4 - clamped / 2;
}

}  // namespace

int CCharRoster::PickEquipment(int nation, int cls, int sex, int kind, int level)
{
    int width = 0;
    const int32_t* row = TableRow(nation, cls, sex, kind, RowOfLevel(level), width);
    if (!row)
        return -1;
    const int roll = RollEquipment();
    return row[width == 16 ? roll : roll / 2];
}

int CCharRoster::PickUpgrade(int nation, int cls, int sex, int kind, int level, int current)
{
    int tier = -1;
    for (int r = 0; r < 5 && tier == -1; ++r) {
        int width = 0;
        const int32_t* row = TableRow(nation, cls, sex, kind, r, width);
        for (int p = 0; row && p < width; ++p) {
            if (row[p] == current) {
                tier = 4 - r;
                break;
            }
        }
    }
    const CItemCatalog& items = *GetGame()->m_pItems;
    if (tier == -1 && items.IsUniqueItem(current))
        return -1;
    const int clamped = level < 0 ? 0 : level > 9 ? 9 : level;
    if (tier >= clamped / 2)
        return -1;
    const int id = PickEquipment(nation, cls, sex, kind, level);
    if (id == -1 || id == current)
        return -1;
    ItemRecord wanted;
    ItemRecord worn;
    items.GetItemRecord(wanted, id);
    items.GetItemRecord(worn, current);
    return wanted.Condition > worn.Condition ? id : -1;
}
