// The town queries that adventurers' lives ask. Not built yet. The town
// records are not kept: no town belongs to a nation, has a castle, a facility, a road or
// a shop, and nothing is for sale; prices are the catalogue's.
#include <cstring>

#include "adventure/town_manager.h"
#include "game/game.h"
#include "game/item_catalog.h"

int CTownManager::GetTownNation(int /*town*/) const { return -1; }

int CTownManager::FindCastleTown(int /*nation*/) const { return -1; }

bool CTownManager::HasFacility(int /*town*/, int /*kind*/) const { return false; }

Route CTownManager::PickRandomRoute(int /*town*/) { return {-1, 0, 0}; }

int CTownManager::PickTownOfNation(int /*nation*/) { return -1; }

void CTownManager::CopyWeaponShop(ShopBlock& out, int /*town*/) const
{
    std::memset(&out, 0, sizeof out);
    out.Present = -1;
    for (int i = 0; i < 256; ++i)
        out.Stock[i] = out.Extra[i] = -1;
}

// Without price rates every town asks the catalogue's price.
int CTownManager::GetItemPriceById(int /*town*/, int id) const { return GetGame()->m_pItems->GetItemPrice(id); }

int CTownManager::FindShopItemOfCategory(int /*town*/, int /*category*/) const { return -1; }

void CTownManager::SetWanted(int /*town*/, int /*state*/, int /*days*/) {}

void CTownManager::RunWeeklyHouseEvents() {}
