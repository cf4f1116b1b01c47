// The remains of fallen adventurers in the dungeons: a ring of the last
// eight, each with the place where it lies and the unique item it carried.
#include <cstdint>
#include <cstring>

#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

void EmptyEntry(FallenAdventurerEntry& entry)
{
    std::memset(entry.Name, 0, sizeof entry.Name);
    for (int32_t& place : entry.Place)
        place = -1;
    entry.ItemId = -1;
}

bool SamePlace(const int32_t a[4], const int32_t b[4])
{
    for (int i = 0; i < 4; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace

void CWorld::AddFallenAdventurer(const char* name, const int32_t place[4], int item)
{
    FallenAdventurerEntry& entry = FallenAdventurers[FallenIndex];
    StoreTextField(entry.Name, sizeof entry.Name, sizeof entry.Name - 1, name ? name : "");
    for (int i = 0; i < 4; ++i)
        entry.Place[i] = place[i];
    entry.ItemId = item;
    FallenIndex = (FallenIndex + 1) % 8;
}

void CWorld::WithdrawLastFallenAdventurer() { EmptyEntry(FallenAdventurers[(FallenIndex + 7) % 8]); }

void CWorld::ClearFallenAdventurers()
{
    for (FallenAdventurerEntry& entry : FallenAdventurers)
        EmptyEntry(entry);
    FallenIndex = 0;
}

bool CWorld::SearchFallenAdventurers(const int32_t place[4])
{
    CItemCatalog& items = *GetGame()->m_pItems;
    bool taken = false;
    for (FallenAdventurerEntry& entry : FallenAdventurers) {
        if (!SamePlace(entry.Place, place))
            continue;
        const CString name = ReadTextField(entry.Name, sizeof entry.Name);
        ShowMessage("有一個被認為是探險者的屍體。遺物上判讀出來的名字是「" + name + "」。", "確定");
        if (entry.ItemId == -1 || items.IsItemPresent(entry.ItemId))
            continue;
        // The item stays with the remains while the pool has no room for it.
        ItemRecord record;
        items.GetItemRecord(record, entry.ItemId);
        if (!AddWonItem(record))
            continue;
        CString itemName;
        items.GetItemName(itemName, entry.ItemId);
        ShowMessage("遺物當中還有能用的東西。", "確定");
        ShowMessage(itemName + "到手了。", "確定");
        entry.ItemId = -1;
        taken = true;
    }
    return taken;
}
