// Who may use an item, and which items are used up.
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"

int CItemCatalog::CanUseItem(const ItemRecord& record, int character) const
{
    if (!(record.Flags & UsageRestricted))
        return 1;
    const CharRecord& user = GetGame()->m_pRoster->Record(character);
    if (record.Flags & UsageVirtuous)
        return (static_cast<long long>(user.Alignment[AlignOrder]) + user.Alignment[AlignGood]) / 2 > 75;
    // Only the four classes have a bit; an undecided class uses nothing
    // restricted.
    if (user.FirstClass < ClassWarrior || user.FirstClass > ClassThief)
        return 0;
    return (record.Flags & (UsageFirstClass << user.FirstClass)) != 0;
}

int CItemCatalog::CanCharacterUse(int id, int character) const
{
    ItemRecord record;
    GetItemRecord(record, id);
    return CanUseItem(record, character);
}

int CItemCatalog::IsConsumable(int id) const
{
    ItemRecord record;
    GetItemRecord(record, id);
    switch (record.Category) {
    case CategoryCurePotion:
    case CategoryHealPotion:
    case CategoryMagicPotion:
    case CategoryKey:
    case CategoryLamp:
        return 1;
    default:
        return 0;
    }
}
