// The world object: its initial state, its name and the pool of won items.
#include "game/world.h"

#include <cstring>

#include "base/random.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/text_field.h"
#include "platform/cstring.h"

int CWorld::DarkGuildRolledToday = 0;

namespace {

// Either mark alone makes a slot count as empty in the pool's checks, and both are set here. They
// must come after the memset, because an all-zero record would pass for a held item.
void EmptyItem(ItemRecord& item)
{
    std::memset(&item, 0, sizeof item);
    item.Id = -1;
    item.Category = 200;
}

}  // namespace

CWorld::CWorld()
    : Date{971, 7, 12, 12, 0, 0, 0}, SuppressRedraw(0), FreshWorld(1), OrderTrend(0), GoodTrend(0),
      WeaponTrend(0), CurrentTrial(-1), WorldDestroyerDays(-1), FallenIndex(0), PreviousPlayer(-1),
      EndingShown(0), RestingAtHome(0), LastBattleResult(0), EndPending(0), DivisionRequired(0),
      MasterChallenge(0), GodInTrueForm(0), EventResult(0), FacilitySheetOpen(0), EndingKind(-1)
{
    SetWorldName("百剌達斯");
    // The forces and trends come with the creation of the world.
    std::memset(Forces, 0, sizeof Forces);
    std::memset(ReservedForces, 0, sizeof ReservedForces);
    // ClearWonItems would not do here: it reads the slots, which hold no values yet, and needs the
    // game's catalogue.
    EmptyWonItems();
    std::memset(Passes, 0, sizeof Passes);
    for (int k = 0; k < 5; ++k) {
        DemonRevived[k] = 0;
        DemonClock[k] = 29565;
    }
    for (int m = 0; m < 4; ++m) {
        MonsterReturned[m] = 0;
        MonsterClock[m] = RandomRange(0, 10950);
    }
    for (int t = 0; t < 3; ++t) {
        TrialDungeonOpen[t] = 0;
        TrialState[t] = -1;
    }
    for (int32_t& days : HeirTrialDays)
        days = -1;
    ClearFallenAdventurers();
    for (int k = 0; k < 5; ++k) {
        SpiritTown[k] = -1;
        SpiritPresent[k] = 0;
    }
    // Each spirit's range starts where the one before ends: 2190-2555 for k = 0, 2555-2920 for k =
    // 1, up to 3285-3650 for k = 3.
    for (int k = 0; k < 4; ++k)
        SpiritClock[k] = 1825 + 365 * k + RandomRange(365, 730);
    SpiritClock[4] = RandomRange(1095, 2190);
    for (int i = 0; i < 5; ++i) {
        TrackedState[i] = -1;
        TrackedTimer[i] = 0;
    }
}

CWorld::~CWorld()
{
    CGame* game = GetGame();
    // The check keeps the deletion of one world from clearing the game's pointer to another.
    if (game && game->m_pWorld == this)
        game->m_pWorld = nullptr;
}

void CWorld::GetWorldName(CString& out) const { out = ReadTextField(WorldName, sizeof WorldName); }

// 32 of the field's 33 bytes, so the last one stays zero as the terminator.
void CWorld::SetWorldName(const char* text) { StoreTextField(WorldName, sizeof WorldName, 32, text); }

bool CWorld::AddWonItem(const ItemRecord& item)
{
    if (item.Id == -1 || item.Category == 200)
        return false;
    // TakeWonItem leaves gaps, so a new item may land in front of older ones; slot order isn't the
    // order of winning.
    for (ItemRecord& slot : WonItemsPool) {
        if (slot.Id != -1 && slot.Category != 200) continue;
        slot = item;
        // Without a game or catalogue the item is still stored and true returned; only the flag is
        // skipped.
        if (CGame* game = GetGame(); game && game->m_pItems)
            game->m_pItems->SetItemPresent(item.Id, item.Unique);
        return true;
    }
    return false;
}

void CWorld::GetWonItem(ItemRecord& out, int slot) const
{
    if (slot >= 0 && slot < 256)
        out = WonItemsPool[slot];
    else
        EmptyItem(out);
}

void CWorld::TakeWonItem(ItemRecord& out, int slot)
{
    // The copy must come before the emptying. For a slot outside 0-255 the caller gets an empty
    // record and the pool is unchanged.
    GetWonItem(out, slot);
    if (slot >= 0 && slot < 256)
        EmptyItem(WonItemsPool[slot]);
}

bool CWorld::HasWonItems(int* firstSlot) const
{
    int slot = 0;
    while (slot < 256 && (WonItemsPool[slot].Id == -1 || WonItemsPool[slot].Category == 200))
        ++slot;
    if (firstSlot)
        *firstSlot = slot;
    return slot < 256;
}

void CWorld::ClearWonItems()
{
    // The game object and its catalogue must exist when this is called.
    CItemCatalog& items = *GetGame()->m_pItems;
    // The flags go first, since emptying the slots wipes the ids they are looked up by.
    for (const ItemRecord& item : WonItemsPool) {
        if (item.Id != -1 && item.Category != 200)
            items.SetItemPresent(item.Id, 0);
    }
    EmptyWonItems();
}

void CWorld::EmptyWonItems()
{
    for (ItemRecord& item : WonItemsPool)
        EmptyItem(item);
}
