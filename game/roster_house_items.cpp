// What the player's house keeps: the storage and the exhibit, the items that
// move between them and the bag, the weekly sales from the exhibit, the
// thieves of the town and the log of what they took, and the house's
// picture with its items.
#include <initializer_list>

#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "base/random.h"
#include "base/repaint_target.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/geometry.h"

namespace {

constexpr int kHouseSlots = 64;
constexpr int kHousePictures[3] = {435, 436, 437};
constexpr int kThiefAlignment = 80;
constexpr int kAdultsOutsideParty = CharFilterLeader | CharFilterFollower | CharFilterAlone;
constexpr int kIconsPerRow = 16;
constexpr int kIconPitch = 36;

bool IsHouseSlot(int slot) { return slot >= 0 && slot < kHouseSlots; }

}  // namespace

void CCharRoster::RemoveOrbsFromStorage()
{
    for (ItemRecord& item : Storage) {
        if (item.Id >= 261 && item.Id <= 263) item.Id = -1;
    }
}

void CCharRoster::GetStorageItem(ItemRecord& out, int slot) const
{
    if (IsHouseSlot(slot)) out = Storage[slot];
    else out.Id = -1;
}

void CCharRoster::GetExhibitItem(ItemRecord& out, int slot) const
{
    if (IsHouseSlot(slot)) out = Exhibit[slot];
    else out.Id = -1;
}

// The slots index's house uses: its item capacity, within the 64 there are.
int CCharRoster::UsableHouseSlots(int index) const
{
    const int capacity = GetHouseItemCapacity(index);
    return capacity < 0 ? 0 : capacity > kHouseSlots ? kHouseSlots : capacity;
}

bool CCharRoster::PutIntoHouse(ItemRecord* slots, int index, const ItemRecord& record, const char* fullText)
{
    const int usable = UsableHouseSlots(index);
    for (int slot = 0; slot < usable; ++slot) {
        if (slots[slot].Id == -1) {
            slots[slot] = record;
            return true;
        }
    }
    ShowInfoBox(fullText, "確定");
    return false;
}

bool CCharRoster::StoreItem(int index, int slot)
{
    if (slot < 0 || slot >= kCarriedSlots || Record(index).Items[slot].Id == -1) return false;
    if (!PutIntoHouse(Storage, index, Record(index).Items[slot], "再多就不能保管了。")) return false;
    RemoveItemAt(index, slot);
    return true;
}

bool CCharRoster::ExhibitItem(int index, int slot)
{
    if (slot < 0 || slot >= kCarriedSlots || Record(index).Items[slot].Id == -1) return false;
    if (!PutIntoHouse(Exhibit, index, Record(index).Items[slot], "再多就不能陳列了。")) return false;
    RemoveItemAt(index, slot);
    return true;
}

bool CCharRoster::ExhibitItemById(int index, int id)
{
    ItemRecord record;
    GetGame()->m_pItems->GetItemRecord(record, id);
    if (record.Id == -1) return false;
    return PutIntoHouse(Exhibit, index, record, "再多就不能陳列了。");
}

bool CCharRoster::TakeFromHouse(ItemRecord& slot, int index)
{
    if (slot.Id == -1) return false;
    if (AddItem(index, slot, 0) == -1) {
        ShowCannotAddMore();
        return false;
    }
    slot.Id = -1;
    return true;
}

bool CCharRoster::TakeStoredItem(int index, int slot) { return IsHouseSlot(slot) && TakeFromHouse(Storage[slot], index); }

bool CCharRoster::TakeExhibitedItem(int index, int slot)
{
    return IsHouseSlot(slot) && TakeFromHouse(Exhibit[slot], index);
}

// Appended unreported; false when the log is full.
bool CCharRoster::LogStolenItem(const ItemRecord& record)
{
    if (StolenItemCount >= kHouseSlots) return false;
    StolenItemLog[StolenItemCount] = record;
    StolenItemUnreported[StolenItemCount] = 1;
    ++StolenItemCount;
    return true;
}

// The world takes the item away whether or not the log has room for it.
int CCharRoster::StealHouseItemById(int id)
{
    for (int slot = 0; slot < kHouseSlots; ++slot) {
        for (ItemRecord* item : {&Storage[slot], &Exhibit[slot]}) {
            if (item->Id == -1 || item->Id != id) continue;
            LogStolenItem(*item);
            item->Id = -1;
            return 1;
        }
    }
    return 0;
}

int CCharRoster::GetStolenItemCount() const { return StolenItemCount; }

int CCharRoster::IsStolenItemUnreported(int entry) const
{
    return IsHouseSlot(entry) ? StolenItemUnreported[entry] : 0;
}

void CCharRoster::GetStolenItem(ItemRecord& out, int entry) const
{
    if (IsHouseSlot(entry)) out = StolenItemLog[entry];
    else out.Id = -1;
}

void CCharRoster::SetStolenItemUnreported(int entry, int flag)
{
    if (IsHouseSlot(entry)) StolenItemUnreported[entry] = flag;
}

void CCharRoster::SetHomeNewsShown(int flag) { HomeNewsShown = flag; }

int CCharRoster::IsHomeNewsShown() const { return HomeNewsShown; }

// Each very chaotic and evil adventurer in the town of the player's house
// tries for one unique item of the storage while nobody of his family keeps
// the house. A thief with a full bag takes nothing, and the thefts end
// when the log is full.
void CCharRoster::RunHouseBurglary()
{
    if (PlayerIndex < 0 || CountFamilyResidents() != 0 || IsAtPlayersHouse(PlayerIndex)) return;
    const int town = GetHouseTown(PlayerIndex);
    if (town < 0) return;
    const CItemCatalog& items = *GetGame()->m_pItems;
    for (int thief = 0; thief < kRosterSize; ++thief) {
        if (StolenItemCount >= kHouseSlots) return;
        const CharRecord& record = Record(thief);
        if (record.CurrentTown != town || record.Alignment[AlignChaos] < kThiefAlignment
            || record.Alignment[AlignEvil] < kThiefAlignment || !MatchesFilter(thief, kAdultsOutsideParty)
            || FindFreeItemSlot(thief) == -1)
            continue;
        for (ItemRecord& item : Storage) {
            if (item.Id == -1 || !items.IsUniqueItem(item.Id) || RandomRange(0, 4) != 0) continue;
            AddItem(thief, item, 0);
            LogStolenItem(item);
            item.Id = -1;
            break;
        }
    }
}

// With someone grown up at home each exhibited item may sell, its price
// going to the player's bank; now and then a new piece is put out.
void CCharRoster::SellExhibitedItems()
{
    if (PlayerIndex < 0) return;
    bool someoneHome = false;
    for (int index = 0; index < kRosterSize && !someoneHome; ++index)
        someoneHome = IsUsed(index) && !(Record(index).Flags & CharFlagDead) && Record(index).Age >= 16
                      && IsAtPlayersHouse(index);
    if (!someoneHome) return;
    CGame& game = *GetGame();
    // Priced in the town the player is in, or at the house's town while he
    // is in none.
    int town = GetCurrentTown(PlayerIndex);
    if (town < 0 || town >= kTownCount) town = GetHouseTown(PlayerIndex);
    if (town < 0) return;
    for (ItemRecord& item : Exhibit) {
        if (item.Id == -1 || RandomRange(1, 10) != 1) continue;
        int price = game.m_pTowns->GetItemPriceById(town, item.Id);
        if (RandomRange(1, 10) == 1) price *= 2;
        AddToBankDeposit(PlayerIndex, price);
        item.Id = -1;
    }
    if (RandomRange(1, 40) != 1) return;
    int id;
    do {
        id = RandomRange(0, 239);
    } while (game.m_pItems->IsUniqueItem(id));
    ExhibitItemById(PlayerIndex, id);
}

void CCharRoster::DrawHouseItems(int which)
{
    CGame* game = GetGame();
    if (!game || !game->m_pVisualSurface || PlayerIndex < 0) return;
    const int size = GetHouseSize(PlayerIndex);
    if (size < 0 || size > 2) return;
    CDibSurface& surface = *game->m_pVisualSurface;
    const platform::POINT corner{16, 152};
    surface.DrawBitmap(static_cast<unsigned>(kHousePictures[size]), &corner, false, true);
    const ItemRecord* slots = which == 0 ? Storage : Exhibit;
    const int usable = UsableHouseSlots(PlayerIndex);
    int drawn = 0;
    for (int slot = 0; slot < usable; ++slot) {
        if (slots[slot].Id == -1) continue;
        const platform::POINT at{(drawn % kIconsPerRow) * kIconPitch + 26, (drawn / kIconsPerRow) * kIconPitch + 164};
        game->m_pItems->DrawRecordIconChecked(surface, at, slots[slot], PlayerIndex);
        ++drawn;
    }
    if (RepaintTarget* window = Screen().GetPictureWindow()) {
        window->Invalidate(false);
        window->UpdateWindow();
    }
}
