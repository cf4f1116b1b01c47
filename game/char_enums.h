// The enumerations of the adventurer record and of the roster's filters.
#pragma once

// Bits of CharRecord::Flags.
enum CharFlag : int {
    CharFlagAlive = 0x1,
    CharFlagDead = 0x2,
    CharFlagRecovering = 0x4,
    CharFlagDarkGuild = 0x10,
    CharFlagKidnapped = 0x100,
    CharFlagToRescue = 0x200,
    CharFlagEscorted = 0x400,
    CharFlagMissing = 0x800,
    CharFlagArrested = 0x1000,
    CharFlagWanted = 0x2000,
    CharFlagFugitive = 0x4000,
    CharFlagJailbreak = 0x8000,
    CharFlagStateBits = 0xFF00,
    CharFlagPermanentFloat = 0x1000000,
};

// The timed conditions: bits 16-23 of CharRecord::Flags.
enum TimedCondition : int {
    CondPoison = 0x10000,
    CondParalysis = 0x20000,
    CondCharm = 0x40000,
    CondSilence = 0x80000,
    CondAgilityUp = 0x100000,
    CondAttackUp = 0x200000,
    CondMagicDefenseUp = 0x400000,
    CondFloat = 0x800000,
};

// Turns each timed condition lasts when it begins, in bit order, and the
// speech situation of a fighter's reaction to it (-1 none).
constexpr int kConditionTurns[8] = {3, 3, 3, 3, 6, 6, 6, 9};
constexpr int kConditionSituations[8] = {500, 550, 450, 400, -1, -1, -1, -1};
// The counter of a float that never ends.
constexpr int kPermanentFloatTurns = 9999;

// The counter slot (bit order) of one TimedCondition bit, -1 for any other value.
inline int ConditionSlot(int bit)
{
    for (int slot = 0; slot < 8; ++slot)
        if (bit == (CondPoison << slot)) return slot;
    return -1;
}

enum CharClass : int {
    ClassWarrior = 0,
    ClassMagic = 1,
    ClassPriest = 2,
    ClassThief = 3,
    ClassUndecided = 4,
};

// Index into CharRecord::Alignment; nation n prizes value n.
enum AlignmentValue : int {
    AlignOrder = 0,
    AlignChaos = 1,
    AlignGood = 2,
    AlignEvil = 3,
};

enum CharAbility : int {
    AbilityStrength = 0,
    AbilityIntelligence = 1,
    AbilityAgility = 2,
    AbilityCharisma = 3,
};

enum CharActivity : int {
    ActivityIdle = -1,
    ActivityTravelling = 0,
    ActivityTraining = 1,
    ActivityOnRequest = 2,
    ActivityInDungeon = 3,
    ActivityAtHome = 4,
    ActivityGod = 5,
    ActivityMaster = 6,
    ActivityRetired = 7,
};

enum Whereabouts : int {
    WhereaboutsGone = -1,
    WhereaboutsRoad = 0,
    WhereaboutsTown = 1,
    WhereaboutsDungeon = 2,
};

enum Lodging : int {
    LodgingTown = 0,
    LodgingTavern = 1,
    LodgingTrainingHall = 5,
    LodgingPlayerHouse = 7,
    LodgingFamilyHome = 8,
};

// What one character is to another.
enum Relationship : int {
    RelationNone = 0,
    RelationFather = 1,
    RelationMother = 2,
    RelationHusband = 3,
    RelationWife = 4,
    RelationChild = 5,
    RelationSibling = 6,
};

// The kinds of equipment a character picks to buy.
enum EquipmentKind : int {
    EquipKindWeapon = 0,
    EquipKindShield = 1,
    EquipKindHelmet = 2,
    EquipKindArmour = 3,
};

enum SpecialSlot : int {
    SlotGod = 0,
    SlotMartialMaster = 1,
    SlotMagicMaster = 2,
    SlotNinjaMaster = 3,
};

// Mask bits by which pickers and daily rules choose characters.
enum CharFilter : int {
    CharFilterPlayer = 0x1,
    CharFilterPlayerParty = 0x2,
    CharFilterLeader = 0x4,
    CharFilterFollower = 0x8,
    CharFilterAlone = 0x10,
    CharFilterBusy = 0x20,
    CharFilterIdle = 0x40,
    CharFilterInRequest = 0x80,
    CharFilterNoRequest = 0x100,
    CharFilterClient = 0x200,
    CharFilterNotClient = 0x400,
    CharFilterNotSpecial = 0x800,
    CharFilterEmpty = 0x1000,
    CharFilterDead = 0x2000,
    CharFilterChild = 0x4000,
};

// Test bits of the hidden test mode.
enum TestFlag : int {
    TestFlagNoDamage = 1,
    TestFlagItemPicker = 2,
    TestFlagMonsterPicker = 4,
    TestFlagDungeonPicker = 16,
    TestFlagLight = 32,
    TestFlagNoAgePenalty = 256,
};

constexpr int kRosterSize = 256;
constexpr int kTownCount = 17;
constexpr int kNationCount = 4;
constexpr int kPartyLeader = 999;  // CharRecord::PartyLink of a party's leader
