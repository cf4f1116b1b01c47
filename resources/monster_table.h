// The static monster records: four sets of 128, one per region.
#pragma once

#include <cstddef>
#include <cstdint>

// One monster type (188 bytes, 47 ints).
struct MonsterRecord {
    int32_t TypeId;            // 1000 + index
    char Name[28];             // code page 950, zero-terminated
    int32_t Classes[2];        // first and second class code
    int32_t Alignment[4];      // order, chaos, good, evil
    int32_t Abilities[4];      // strength, intelligence, agility, charisma
    int32_t SmallValue;        // 0-3
    int32_t Gold;
    int32_t Drop[2];           // item id (-1 none), chance in 1/10000
    int32_t HP;
    int32_t MP;
    int32_t HeldItems[8];      // item ids, -1 empty; 0 the natural weapon
    int32_t AttackPower;
    int32_t DefencePower;
    int32_t MagicDefence[4];
    int32_t BodySheet[5];      // string id, frame width, frame height, frames per row, rows
    int32_t Tactics;           // BattleTactics
    int32_t KindWord;          // bits 0-2 shadow class, 0x10000 no shadow, 0x20000 floats
    int32_t Reserved[2];
};

static_assert(sizeof(MonsterRecord) == 188, "MonsterRecord is 47 ints");
static_assert(offsetof(MonsterRecord, Classes) == 32);
static_assert(offsetof(MonsterRecord, Gold) == 76);
static_assert(offsetof(MonsterRecord, HeldItems) == 96);
static_assert(offsetof(MonsterRecord, AttackPower) == 128);
static_assert(offsetof(MonsterRecord, BodySheet) == 152);
static_assert(offsetof(MonsterRecord, Tactics) == 172);
static_assert(offsetof(MonsterRecord, KindWord) == 176);

namespace resources {

constexpr int kMonsterSetCount = 4;
constexpr int kMonstersPerSet = 128;
extern const MonsterRecord kMonsterTable[kMonsterSetCount][kMonstersPerSet];

}  // namespace resources
