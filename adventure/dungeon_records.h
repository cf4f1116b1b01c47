// The dungeons' saved records. Saved games hold them as raw images, so
// every layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "resources/dungeon_tables.h"

// A monster or adventurer group in a dungeon.
struct DungeonGroup {
    int32_t InUse;
    int32_t Reserved;           // -1 after clearing
    int32_t MadeOfCharacters;   // 1 roster characters, 0 monsters; -1 after clearing
    int32_t Masks[4];           // the encounter's selection masks
    int32_t Formation[9];       // 3 x 3: monster ids >= 1000, roster indexes, -1 empty
    int32_t MovementType;       // 0-2 (2: a large monster)
    int32_t BehaviourClass;     // 0-8
    int32_t Floor;
    int32_t X;
    int32_t Y;
    int32_t Facing;
    int32_t PreviousFacing;
    int32_t WalkStep;
    int32_t Frame;
    int32_t SpeedAccumulator;
    int32_t Speed;
    int32_t Awake;
    int32_t SightRange;
    int32_t MovementMode;       // 0 chase, 1 flee, 2 ignore the party
    int32_t Reserved2;
    int32_t Hostile;
    int32_t Boss;
    int32_t Met;
};

// A treasure box, a loose item or a captive.
struct DungeonTreasureBox {
    int32_t Present;
    int32_t Content;            // item id, 1000 gold, a roster index (kind 2); -1 taken
    int32_t Gold;
    int32_t Floor;
    int32_t X;
    int32_t Y;
    int32_t Variant;            // 0-3
    int32_t Kind;               // 0 loose, 1 chest, 2 captive
    int32_t Look;               // overlay look 0-10, -1 none
    int32_t Reserved;
    int32_t Opened;
    int32_t Locked;
    int32_t TrapKind;           // 8 and above, -1 none
};

struct DungeonTrap {
    int32_t Present;
    int32_t Floor;
    int32_t X;
    int32_t Y;
    int32_t Kind;               // 0-7, -1 disarmed or sprung
};

// One dungeon's saved state.
struct DungeonState {
    int32_t Index;
    int32_t Nation;
    int32_t Reserved;
    int32_t ReservedForRequest;
    int32_t SizeClass;
    int32_t EntranceFloor;
    int32_t EntranceFacing;
    int32_t ArrivalFloor;
    int32_t EntranceX;
    int32_t EntranceY;
    int32_t SpecialFloor;
    int32_t SpecialX;
    int32_t SpecialY;
    uint8_t Explored[kDungeonCells / 8];
    DungeonGroup Groups[kDungeonGroups];
    DungeonTreasureBox Boxes[kDungeonBoxes];
    DungeonTrap Traps[kDungeonTraps];
    int32_t MissionRecord;      // -1 none
    int32_t Countdown;          // days
    int32_t MissionTaker;       // -1 none
};

static_assert(sizeof(DungeonGroup) == 136, "DungeonGroup is part of the saved game");
static_assert(sizeof(DungeonTreasureBox) == 52, "DungeonTreasureBox is part of the saved game");
static_assert(sizeof(DungeonTrap) == 20, "DungeonTrap is part of the saved game");
static_assert(sizeof(DungeonState) == 8128, "DungeonState is part of the saved game");
static_assert(offsetof(DungeonGroup, MovementType) == 64);
static_assert(offsetof(DungeonGroup, Floor) == 72);
static_assert(offsetof(DungeonGroup, Met) == 132);
static_assert(offsetof(DungeonState, SizeClass) == 16);
static_assert(offsetof(DungeonState, SpecialY) == 48);
static_assert(offsetof(DungeonState, Explored) == 52);
static_assert(offsetof(DungeonState, Groups) == 2612);
static_assert(offsetof(DungeonState, Boxes) == 6964);
static_assert(offsetof(DungeonState, Traps) == 7796);
static_assert(offsetof(DungeonState, MissionRecord) == 8116);
static_assert(offsetof(DungeonState, MissionTaker) == 8124);

constexpr size_t kDungeonBlockSize = sizeof(DungeonState) * kDungeonCount;
static_assert(kDungeonBlockSize == 568960, "the dungeon block is part of the saved game");

