// The words of an item record: its category, where it is worn, the usage
// bits, and the five positions in which a character wears items.
#pragma once

// ItemRecord::Category.
enum ItemCategory : int {
    CategorySmallWeapon = 0,
    CategoryLargeWeapon = 1,
    CategoryPoleWeapon = 2,
    CategoryMissileWeapon = 3,
    CategoryShield = 10,
    CategoryHelmet = 20,
    CategoryArmour = 30,
    CategoryRing = 40,
    CategoryAmulet = 41,
    CategoryShoes = 42,
    CategoryNecklace = 43,
    CategoryBracer = 44,
    CategoryClothes = 45,
    CategoryBelt = 46,
    CategoryMagicMedium = 50,
    CategorySpecialThing = 60,
    CategoryTreasure = 70,
    CategoryCurePotion = 80,
    CategoryHealPotion = 90,
    CategoryMagicPotion = 100,
    CategoryFullPotion = 110,
    CategoryRevival = 120,
    CategoryEnemySearch = 130,
    CategoryTreasureSearch = 140,
    CategoryTrapSearch = 150,
    CategoryKey = 160,
    CategoryLamp = 170,
    CategoryEmpty = 200,
};

// ItemRecord::EquipSlot; also the words by which equipped positions are
// taken off (0 weapon, 10 shield, 20 helmet, 30 armour, 40 special).
enum ItemEquipSlot : int {
    EquipNone = -1,
    EquipNatural = 0,  // a monster's natural weapon
    EquipOneHanded = 1,
    EquipTwoHanded = 2,
    EquipShield = 10,
    EquipHelmet = 20,
    EquipArmour = 30,
    EquipSpecial = 40,
};

// Bits of ItemRecord::Flags in the item table.
enum ItemUsage : int {
    UsageFirstClass = 0x10000,  // shifted left by the first class
    UsageRestricted = 0x1FF0000,
    UsageVirtuous = 0x1000000,  // (order + good) / 2 must exceed 75
};

// CharRecord::Equipment: the carried slot worn in each position.
enum EquipPosition : int {
    PosWeapon = 0,
    PosShield = 1,
    PosHelmet = 2,
    PosArmour = 3,
    PosSpecial = 4,
};

constexpr int kCarriedSlots = 16;
constexpr int kItemBareHands = 272;
constexpr int kItemGrowingStone = 259;
constexpr int kItemDragonAbyssSword = 376;  // its attack follows its wearer's strength
