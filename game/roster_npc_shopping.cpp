// Adventurers buying equipment and the items their classes need, and having
// their equipment strengthened and enhanced.
#include <algorithm>
#include <iterator>
#include <vector>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/world.h"

namespace {

// Idle characters other than the player: leaders, followers (of the player
// too) and loners.
constexpr int kShoppersFilter =
    CharFilterPlayerParty | CharFilterLeader | CharFilterFollower | CharFilterAlone | CharFilterIdle;

// A purchase that no particular shop's list of added items follows.
constexpr int kAnyShop = 0;

bool IsTown(int town) { return town >= 0 && town < kTownCount; }

int EquipSlotOf(int id)
{
    ItemRecord record;
    GetGame()->m_pItems->GetItemRecord(record, id);
    return record.EquipSlot;
}

// The index of the largest of four values; equal values favour the lower.
int IndexOfLargest(const long long values[4])
{
    int best = 0;
    for (int k = 1; k < 4; ++k) {
        if (values[k] > values[best])
            best = k;
    }
    return best;
}

}  // namespace

void CCharRoster::RunNpcEquipmentBuying()
{
    const CWorld& world = *GetGame()->m_pWorld;
    const int dayKey = (world.GetMonth() * 31 + world.GetDay()) % 51;
    for (int index = 4; index < kRosterSize; ++index) {
        if (MatchesFilter(index, kShoppersFilter) && Record(index).Gold >= 3000)
            BuyEquipment(index, dayKey == index % 51);
    }
}

void CCharRoster::BuyEquipment(int index, bool upgrade)
{
    const int town = Record(index).CurrentTown;
    if (!IsTown(town) || !GetGame()->m_pTowns->HasFacility(town, FACILITY_WEAPON_SHOP))
        return;
    bool bought = false;
    // Buys a new piece of the kind, or on an upgrade day a better one than
    // the worn one; the id bought, or -1.
    auto buy = [&](int kind, int position) {
        const CharRecord& record = Record(index);
        const int worn = record.Equipment[position];
        int wanted = -1;
        if (worn == -1)
            wanted = PickEquipment(record.Nation, record.FirstClass, record.Sex, kind, GetLevel(index));
        else if (upgrade)
            wanted = PickUpgrade(record.Nation, record.FirstClass, record.Sex, kind, GetLevel(index),
                                 record.Items[worn].Id);
        if (wanted == -1)
            return -1;
        const int id = BuyFromShop(town, index, wanted);
        bought = bought || id != -1;
        return id;
    };

    const int boughtWeapon = buy(EquipKindWeapon, PosWeapon);
    const CharRecord& record = Record(index);
    const int worn = record.Equipment[PosWeapon];
    const bool twoHanded = (worn != -1 && record.Items[worn].EquipSlot == EquipTwoHanded)
        || (boughtWeapon != -1 && EquipSlotOf(boughtWeapon) == EquipTwoHanded);
    if (record.Equipment[PosShield] != -1 || !twoHanded)
        buy(EquipKindShield, PosShield);
    buy(EquipKindHelmet, PosHelmet);
    buy(EquipKindArmour, PosArmour);
    if (bought)
        AutoEquip(index);
}

// The weapon shop's entries for the wanted item's position, dearest first:
// the walk skips to the wanted item and tries it; failing that, it buys the
// first of the entries after it that the buyer can pay, or nothing. Only
// those entries need a price.
int CCharRoster::BuyFromShop(int town, int buyer, int wanted)
{
    CTownManager& towns = *GetGame()->m_pTowns;
    ShopBlock shop;
    towns.CopyWeaponShop(shop, town);
    const int* const stockEnd = std::cend(shop.Stock);
    const int* const wantedAt = std::find(std::cbegin(shop.Stock), stockEnd, wanted);
    if (wantedAt == stockEnd)
        return -1;
    if (BuyItemById(town, FACILITY_WEAPON_SHOP, buyer, wanted))
        return wanted;

    const int slot = EquipSlotOf(wanted);
    const int wantedPrice = towns.GetItemPriceById(town, wanted);
    struct Offer {
        int id;
        int price;
    };
    std::vector<Offer> offers;
    for (const int* entry = std::cbegin(shop.Stock); entry != stockEnd; ++entry) {
        const int id = *entry;
        if (entry == wantedAt || id < 0 || id > kLastItemId || EquipSlotOf(id) != slot)
            continue;
        const int price = towns.GetItemPriceById(town, id);
        if (price < wantedPrice || (price == wantedPrice && entry > wantedAt))
            offers.push_back({id, price});
    }
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price > b.price; });
    for (const Offer& offer : offers) {
        if (static_cast<unsigned>(offer.price) > static_cast<unsigned>(Record(buyer).Gold))
            continue;
        return BuyItemById(town, FACILITY_WEAPON_SHOP, buyer, offer.id) ? offer.id : -1;
    }
    return -1;
}

void CCharRoster::RunNpcItemBuying()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (MatchesFilter(index, kShoppersFilter) && Record(index).Gold >= 5000)
            BuyLackingItems(index);
    }
}

// Every purchase fills a slot of the bag, so the bag's size bounds the
// rounds even when a purchase doesn't answer the lack.
void CCharRoster::BuyLackingItems(int index)
{
    const int town = Record(index).CurrentTown;
    if (!IsTown(town))
        return;
    CTownManager& towns = *GetGame()->m_pTowns;
    for (int round = 0; round < kCarriedSlots; ++round) {
        const int category = GetLackingCategory(index);
        if (category == CategoryEmpty)
            return;
        const int id = towns.FindShopItemOfCategory(town, category);
        if (id == -1 || !BuyItemById(town, kAnyShop, index, id))
            return;
    }
}

void CCharRoster::RunNpcEquipmentImproving()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (MatchesFilter(index, kShoppersFilter) && RandomRange(0, 2) == 0)
            ImproveEquipment(index);
    }
}

void CCharRoster::ImproveEquipment(int index)
{
    CTownManager& towns = *GetGame()->m_pTowns;
    for (int time = 0; time < 2; ++time) {
        const int slot = RandomRange(0, kCarriedSlots - 1);
        const int town = Record(index).CurrentTown;
        if (Record(index).Gold < 1000 || Record(index).Items[slot].Id == -1 || !IsTown(town))
            continue;
        if (towns.HasFacility(town, FACILITY_WEAPON_SHOP))
            StrengthenItem(index, slot);
        if (towns.HasFacility(town, FACILITY_TEMPLE)) {
            const int kind = ChooseEnhancement(index, slot);
            if (kind != -1)
                EnhanceItem(index, slot, kind);
        }
    }
}

int CCharRoster::ChooseEnhancement(int index, int slot) const
{
    const CharRecord& record = Record(index);
    long long alignment[4];
    for (int k = 0; k < 4; ++k)
        alignment[k] = record.Alignment[k];
    int kind = IndexOfLargest(alignment);
    const ItemRecord& item = record.Items[slot];
    long long sums[4];
    bool any = false;
    for (int k = 0; k < 4; ++k) {
        sums[k] = static_cast<long long>(item.Enhancement[k]) + item.EnhancementMax[k];
        any = any || sums[k] > 0;
    }
    if (any)
        kind = IndexOfLargest(sums);
    const int town = record.CurrentTown;
    const int nation = IsTown(town) ? GetGame()->m_pTowns->GetTownNation(town) : -1;
    return kind == nation ? kind : -1;
}
