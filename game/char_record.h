// One adventurer: 6,104 bytes, stored raw in saved games and, 256 at a time,
// as the whole of the transfer tool's stock file. Ints are little-endian;
// texts are code page 950, zero-terminated and zero-padded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/battle_queue_entry.h"
#include "game/house_record.h"
#include "game/item_record.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "records are stored as little-endian images");

struct CharRecord {
    int32_t Id;                    // the slot's own index; -1 = empty slot
    int32_t Flags;                 // CharFlag bits
    char Name[17];                 // at most 16 bytes and a zero
    char Title[19];                // at most 17 bytes and a zero
    int32_t ReservedA;
    int32_t Sex;                   // 0 male, 1 female
    int32_t Age;
    int32_t Lifespan;
    int32_t BirthMonth;
    int32_t BirthDay;
    int32_t FirstClass;            // CharClass
    int32_t SecondClass;
    int32_t Alignment[4];          // by AlignmentValue
    int32_t Nation;
    int32_t HomeTown;              // 0-16, -1 none
    int32_t PartnerPreference;
    int32_t Spouse;                // index, -1 none
    char FatherName[20];
    int32_t Father;
    char MotherName[20];
    int32_t Mother;
    int32_t TownStanding[17];
    int32_t Gold;
    int32_t Feature;               // index into the feature table
    int32_t Symbol;                // 0-31
    int32_t HP;
    int32_t MP;
    int32_t MaxHP;
    int32_t MaxMP;
    int32_t Ability[4];            // by CharAbility
    int32_t AbilityExperience[4];
    int32_t AbilityLimit[4];
    int32_t AbilityAptitude[4];
    int32_t AbilityMaximum[4];
    int32_t EquipmentBonus[4];
    int32_t AttackPower;
    int32_t DefencePower;
    int32_t MagicDefence[4];
    ItemRecord Items[16];          // kept sorted; id -1 = empty
    int32_t Equipment[5];          // carried slot worn in each position, -1 none
    int32_t PartyLink;             // 999 leader, 0-255 its leader, -1 none
    int32_t Affinity[256];         // 0-99, -1 not met
    uint8_t Familiarity[256];      // 255 never met, 0-99, 100 family
    int32_t Activity;              // CharActivity
    int32_t ActivityDays;
    int32_t Whereabouts;
    int32_t Destination;           // town, -1 none
    int32_t CurrentTown;           // town, -1 none
    int32_t Lodging;
    int32_t Dungeon;               // -1 none
    int32_t TrainingAbility;       // CharAbility, -1 none
    int32_t RequestLink[64];       // first int: the request taken, -1 none
    int32_t ReservedB;
    HouseRecord House;
    int32_t BattleFlags;
    int32_t BattleValues[32];
    int32_t BattleSide;            // 0 the player's side, 1 the opponents'
    int32_t ReservedC;
    int32_t BattleTactics;
    int32_t OwnBattleTactics;
    BattleQueueEntry EventQueue[10];
    BattleQueueEntry ActionQueue[10];
    int32_t ConditionTurns[8];
    int32_t BattleState[17];
};

static_assert(sizeof(CharRecord) == 6104, "CharRecord is a file format");
static_assert(offsetof(CharRecord, Name) == 8);
static_assert(offsetof(CharRecord, Title) == 25);
static_assert(offsetof(CharRecord, ReservedA) == 44);
static_assert(offsetof(CharRecord, Sex) == 48);
static_assert(offsetof(CharRecord, Age) == 52);
static_assert(offsetof(CharRecord, FirstClass) == 68);
static_assert(offsetof(CharRecord, Alignment) == 76);
static_assert(offsetof(CharRecord, Nation) == 92);
static_assert(offsetof(CharRecord, FatherName) == 108);
static_assert(offsetof(CharRecord, Father) == 128);
static_assert(offsetof(CharRecord, MotherName) == 132);
static_assert(offsetof(CharRecord, Mother) == 152);
static_assert(offsetof(CharRecord, TownStanding) == 156);
static_assert(offsetof(CharRecord, Gold) == 224);
static_assert(offsetof(CharRecord, HP) == 236);
static_assert(offsetof(CharRecord, Ability) == 252);
static_assert(offsetof(CharRecord, MagicDefence) == 356);
static_assert(offsetof(CharRecord, Items) == 372);
static_assert(offsetof(CharRecord, Equipment) == 3828);
static_assert(offsetof(CharRecord, PartyLink) == 3848);
static_assert(offsetof(CharRecord, Affinity) == 3852);
static_assert(offsetof(CharRecord, Familiarity) == 4876);
static_assert(offsetof(CharRecord, Activity) == 5132);
static_assert(offsetof(CharRecord, TrainingAbility) == 5160);
static_assert(offsetof(CharRecord, RequestLink) == 5164);
static_assert(offsetof(CharRecord, ReservedB) == 5420);
static_assert(offsetof(CharRecord, House) == 5424);
static_assert(offsetof(CharRecord, BattleFlags) == 5456);
static_assert(offsetof(CharRecord, BattleValues) == 5460);
static_assert(offsetof(CharRecord, BattleSide) == 5588);
static_assert(offsetof(CharRecord, BattleTactics) == 5596);
static_assert(offsetof(CharRecord, EventQueue) == 5604);
static_assert(offsetof(CharRecord, ActionQueue) == 5804);
static_assert(offsetof(CharRecord, ConditionTurns) == 6004);
static_assert(offsetof(CharRecord, BattleState) == 6036);
