// The static item table: one row per item id 0-445 with every value of the
// item record that the catalogue hands out, and the item's description.
#pragma once

#include <cstdint>

namespace resources {

struct ItemTableRow {
    int32_t Id;                 // the id the record carries (rows 296-301 copy other items)
    const char* Name;           // code page 950, at most 18 bytes
    int32_t Category;           // ItemCategory
    int32_t EquipSlot;          // ItemEquipSlot
    int32_t Nation;             // 0-3, 4 = fairy land
    int32_t Price;              // base price in gold
    int32_t AttackPower;
    int32_t DefencePower;
    int32_t StrengthenMax;      // 0-10
    int32_t UseAction[4];       // battle, dungeon, town, outside towns; -1 none
    int32_t Chance;             // percent
    int32_t Unique;             // 1 = unique item
    int32_t Condition;
    int32_t SpecialWord;
    int32_t Flags;              // usage bits
    int32_t BattleWord[5];      // A-E, the battle's values
    int32_t Enhancement[4];
    int32_t EnhancementMax[4];
    int32_t AbilityBonus[4];    // strength, intelligence, agility, charisma
    int32_t AbilityMinimum[4];
    int32_t NationLevel[4];     // shop level per nation, 10 = never stocked
    const char* Description;    // code page 950, at most 255 bytes
};

constexpr int kItemTableSize = 446;

extern const ItemTableRow kItemTable[kItemTableSize];

}  // namespace resources
