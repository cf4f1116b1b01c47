// What adventurers buy: for each combination of nation (0-3), first class
// (0-3) and sex (0-1), numbered (nation x 4 + class) x 2 + sex, a weapon
// table of 5 rows x 16 item ids and a shield, a helmet and an armour table of
// 5 rows x 8 item ids (-1 nothing). Row 0 serves levels 8-9, row 1 levels
// 6-7, row 2 levels 4-5, row 3 levels 2-3 and row 4 levels 0-1; within a
// row, later positions are rarer and better.
#pragma once

#include <cstdint>

namespace resources {

struct NpcEquipmentTable {
    int32_t Weapons[5][16];
    int32_t Shields[5][8];
    int32_t Helmets[5][8];
    int32_t Armour[5][8];
};

constexpr int kNpcEquipmentCombinations = 32;

extern const NpcEquipmentTable kNpcEquipmentTables[kNpcEquipmentCombinations];

}  // namespace resources
