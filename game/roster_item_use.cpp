// A character using an item outside the battle's own turns, and whether its
// class may use an item at all.
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"

namespace {

// The classes allowed by category, one bit a class: 8 warrior, 4 magic,
// 2 priest, 1 thief.
constexpr int kAllClasses = 0xF;
constexpr int kWarrior = 0x8;
constexpr int kWarriorThief = 0x9;
constexpr int kMagicPriest = 0x6;

int ClassSetOfCategory(int category)
{
    switch (category) {
    case CategorySmallWeapon:
    case CategoryRing:
    case CategoryShoes:
    case CategoryNecklace:
    case CategoryClothes:
    case CategoryBelt:
    case CategorySpecialThing:
    case CategoryCurePotion:
    case CategoryHealPotion:
    case CategoryFullPotion:
    case CategoryRevival:
    case CategoryEnemySearch:
    case CategoryTreasureSearch:
    case CategoryTrapSearch:
    case CategoryKey:
    case CategoryLamp:
        return kAllClasses;
    case CategoryLargeWeapon:
        return kWarrior;
    case CategoryPoleWeapon:
    case CategoryMissileWeapon:
    case CategoryShield:
    case CategoryHelmet:
    case CategoryArmour:
    case CategoryBracer:
        return kWarriorThief;
    case CategoryAmulet:
    case CategoryMagicMedium:
    case CategoryMagicPotion:
        return kMagicPriest;
    default:  // treasures, the empty slot and any unknown category
        return 0;
    }
}

}  // namespace

int CCharRoster::UseItem(ItemRecord item, int user, int target)
{
    CBattle* battle = GetGame()->m_pBattle;
    return battle ? battle->UseItem(item, user, target, -1) : 0;
}

int CCharRoster::UseItemById(int id, int user, int target)
{
    ItemRecord item;
    GetGame()->m_pItems->GetItemRecord(item, id);
    return UseItem(item, user, target);
}

int CCharRoster::CanUseItem(int index, int id) const
{
    const CharRecord& record = Record(index);
    if (record.Flags & CharFlagStateBits) return 0;
    const CItemCatalog& items = *GetGame()->m_pItems;
    ItemRecord item;
    items.GetItemRecord(item, id);
    if (!items.CanUseItem(item, index)) return 0;
    // An undecided class has no bit in the set.
    if (record.FirstClass < ClassWarrior || record.FirstClass > ClassThief) return 0;
    return (ClassSetOfCategory(item.Category) >> (3 - record.FirstClass)) & 1;
}
