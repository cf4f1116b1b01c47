// One item as it is carried, stored and saved: the same 216-byte layout in
// the static item table, in the adventurers' bags, in the house arrays and in
// the won-items pool. Saved files hold raw images of it.
#pragma once

#include <cstddef>
#include <cstdint>

struct ItemRecord {
    int32_t Id;                  // item id 0-445; -1 = empty slot
    char Name[36];               // code page 950, zero padded
    int32_t Condition;
    int32_t Nation;              // 0-3, 4 = fairy land
    int32_t Category;            // ItemCategory; 200 = empty
    int32_t EquipSlot;           // ItemEquipSlot
    int32_t SpecialWord;
    int32_t Price;               // base price in gold
    int32_t Flags;               // usage bits; in a carried copy the mark given when added
    int32_t Reserved1;
    int32_t Reach;               // rows the weapon reaches
    int32_t BattleWordB;
    int32_t BattleWordC;
    int32_t CriticalChance;      // percent
    int32_t AttackPower;
    int32_t DefencePower;
    int32_t StrengthenLevel;     // 0-10
    int32_t StrengthenMax;
    int32_t Enhancement[4];
    int32_t EnhancementMax[4];
    int32_t AbilityBonus[4];     // strength, intelligence, agility, charisma
    int32_t Reserved2;
    int32_t AbilityMinimum[4];
    int32_t BattleWordE;
    int32_t UseAction[4];        // battle, dungeon, town, outside towns; -1 none
    int32_t Chance;              // percent
    int32_t NationLevel[4];
    int32_t Unique;              // 1 = unique item
};

static_assert(sizeof(ItemRecord) == 216, "ItemRecord is a file format");
static_assert(offsetof(ItemRecord, Name) == 4);
static_assert(offsetof(ItemRecord, Condition) == 40);
static_assert(offsetof(ItemRecord, Nation) == 44);
static_assert(offsetof(ItemRecord, Category) == 48);
static_assert(offsetof(ItemRecord, EquipSlot) == 52);
static_assert(offsetof(ItemRecord, SpecialWord) == 56);
static_assert(offsetof(ItemRecord, Price) == 60);
static_assert(offsetof(ItemRecord, Flags) == 64);
static_assert(offsetof(ItemRecord, Reserved1) == 68);
static_assert(offsetof(ItemRecord, Reach) == 72);
static_assert(offsetof(ItemRecord, BattleWordB) == 76);
static_assert(offsetof(ItemRecord, BattleWordC) == 80);
static_assert(offsetof(ItemRecord, CriticalChance) == 84);
static_assert(offsetof(ItemRecord, AttackPower) == 88);
static_assert(offsetof(ItemRecord, DefencePower) == 92);
static_assert(offsetof(ItemRecord, StrengthenLevel) == 96);
static_assert(offsetof(ItemRecord, StrengthenMax) == 100);
static_assert(offsetof(ItemRecord, Enhancement) == 104);
static_assert(offsetof(ItemRecord, EnhancementMax) == 120);
static_assert(offsetof(ItemRecord, AbilityBonus) == 136);
static_assert(offsetof(ItemRecord, Reserved2) == 152);
static_assert(offsetof(ItemRecord, AbilityMinimum) == 156);
static_assert(offsetof(ItemRecord, BattleWordE) == 172);
static_assert(offsetof(ItemRecord, UseAction) == 176);
static_assert(offsetof(ItemRecord, Chance) == 192);
static_assert(offsetof(ItemRecord, NationLevel) == 196);
static_assert(offsetof(ItemRecord, Unique) == 212);

// The highest item id of the item table.
constexpr int kLastItemId = 445;
