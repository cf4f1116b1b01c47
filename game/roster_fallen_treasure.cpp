// The unique item found on a fallen adventurer.
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"

// Collects the unique items a character carries and returns the id of a random one, or -1 if there
// is none; the item stays where it is.
int CCharRoster::PickRandomTreasure(int index) const
{
    if (index < 0 || index >= kRosterSize || !IsUsed(index))
        return -1;
    const CItemCatalog& items = *GetGame()->m_pItems;
    int unique[kCarriedSlots];
    int count = 0;
    for (const ItemRecord& item : Record(index).Items) {
        if (item.Id != -1 && items.IsUniqueItem(item.Id))
            unique[count++] = item.Id;
    }
    // The count is tested first, since an empty list would ask for a range of 0 to -1.
    return count > 0 ? unique[RandomRange(0, count - 1)] : -1;
}
