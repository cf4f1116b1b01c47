// What every subsystem asks the towns: owners, castles, names, facilities,
// shops, roads and the dungeons near a town.
#include <cstring>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "adventure/town_tables.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/game.h"
#include "platform/cstring.h"

using namespace towns_detail;

// Answers questions about the towns from their records and the fixed tables, and draws roads,
// towns and dungeons at random. Lookups such as GetTownNation test the index and give a neutral
// value for a bad one, which also covers the -1 that PlayerTown gives without a player. Others,
// such as GetLeadingNation, the shop copies and PickTownDungeon, pass the index on untested and
// need a valid town.
void GetTownName(CString& out, int town) { out = IsTown(town) ? TownNameTable[town] : ""; }

int CTownManager::GetTownNation(int town) const { return IsTown(town) ? Town(town).Nation : -1; }

int CTownManager::HasCastle(int town) const { return IsTown(town) ? Town(town).Castle : 0; }

// The lowest town wins if a nation holds several castles; -1 if it holds none.
int CTownManager::FindCastleTown(int nation) const
{
    for (int town = 0; town < kTownTotal; ++town) {
        if (Town(town).Castle && Town(town).Nation == nation)
            return town;
    }
    return -1;
}

int CTownManager::GetPopulation(int town) const { return IsTown(town) ? Town(town).Population : 0; }

// Only a value above 0 leads; of equal values the lower nation.
int CTownManager::GetLeadingNation(int town) const
{
    const TownRecord& record = Town(town);
    // The owner stands in when no influence is above 0; for the fairy town this may be 4, which is
    // none of the four nations.
    int leader = record.Nation;
    int best = 0;
    for (int nation = 0; nation < 4; ++nation) {
        if (record.Influence[nation] > best) {
            best = record.Influence[nation];
            leader = nation;
        }
    }
    return leader;
}

int CTownManager::GetMaxInfluence(int town) const
{
    int best = 0;
    for (int value : Town(town).Influence)
        best = value > best ? value : best;
    return best;
}

void CTownManager::GetInfluence(int out[4], int town) const
{
    // The records hold ten times the value given out, rounded down: 375 comes out as 37.
    for (int nation = 0; nation < 4; ++nation)
        out[nation] = IsTown(town) ? Town(town).Influence[nation] / 10 : 0;
}

void CTownManager::GetPlaceCaption(CString& out, int place)
{
    out = "";
    if (place >= 0 && place < 9)
        out.LoadString(PlaceCaptionTable[place]);
}

bool CTownManager::HasFacility(int town, int kind) const
{
    return IsTown(town) && kind >= 0 && kind < 8 && TownFacilityTable[town][kind] == 1;
}

int CTownManager::GetWantedState(int town) const { return IsTown(town) ? Town(town).WantedState : -1; }

void CTownManager::CopyWeaponShop(ShopBlock& out, int town) const { out = Town(town).WeaponShop; }

void CTownManager::CopyItemShop(ShopBlock& out, int town) const { out = Town(town).ItemShop; }

void CTownManager::CopyTempleShop(ShopBlock& out, int town) const { out = Town(town).Temple; }

Route CTownManager::GetRoute(int town, int slot)
{
    if (!IsTown(town) || slot < 0 || slot >= 5)
        return {-1, 0, 0};
    return TownRouteTable[town][slot];
}

Route CTownManager::GetFairyRoute() { return FairyRoute; }

// A town without a road in its first four slots (the fairy land) has no
// road to draw from: no draw is made and no road is given.
Route CTownManager::PickRandomRoute(int town)
{
    bool any = false;
    for (int slot = 0; IsTown(town) && slot < 4; ++slot)
        any = any || TownRouteTable[town][slot].Destination != -1;
    if (!any)
        return {-1, 0, 0};
    // An empty slot is drawn again instead of moving on to the next, so a road behind a gap is not
    // favoured. The test above makes sure that some draw can end the loop.
    for (;;) {
        const Route& route = TownRouteTable[town][RandomRange(0, 3)];
        if (route.Destination != -1)
            return route;
    }
}

// Draws one of the nation's towns, larger size classes more often; the fairy town is left out.
// Classes 2, 1 and 3 give running sums of 2, 3 and 6, so a draw of 3 picks the second town and 4
// the third.
int CTownManager::PickTownOfNation(int nation)
{
    int towns[16];
    int sums[16];
    int count = 0;
    int total = 0;
    for (int town = 0; town < 16; ++town) {
        if (Town(town).Nation != nation)
            continue;
        total += Town(town).SizeClass;
        towns[count] = town;
        sums[count++] = total;
    }
    if (count == 0)
        return -1;
    const int r = RandomRange(0, total);
    for (int i = 0; i < count; ++i) {
        if (sums[i] >= r)
            return towns[i];
    }
    return towns[count - 1];
}

void CTownManager::GetTownDungeons(int out[8], int town)
{
    // Asking also refreshes the town's record, so its slots follow the table from then on.
    std::memcpy(Town(town).DungeonSlots, TownDungeonTable[town], sizeof Town(town).DungeonSlots);
    for (int slot = 0; slot < 8; ++slot)
        out[slot] = TownDungeonTable[town][slot];
}

int CTownManager::PickTownDungeon(int town)
{
    const CDungeon& dungeons = *GetGame()->m_pDungeon;
    const auto unusable = [&](int id) { return id == -1 || id >= 48 || dungeons.IsReserved(id); };
    const int player = Player();
    int result = -1;
    for (int attempt = 0; attempt < 5; ++attempt) {
        int id = TownDungeonTable[town][RandomRange(0, 4)];
        // At most 32 draws in all; after that the last id stands, even a reserved one, so a town
        // with nothing usable cannot hold up the game.
        for (int draws = 1; draws < 32 && unusable(id); ++draws)
            id = TownDungeonTable[town][RandomRange(0, 4)];
        if (id >= 48)
            id = -1;
        result = id;
        // The dungeon the player is in is avoided for five attempts, then given after all if
        // nothing else came up.
        const bool inIt = player >= 0 && Roster().Record(player).Whereabouts == WhereaboutsDungeon
                          && Roster().Record(player).Dungeon == result;
        if (result != -1 && !inIt)
            return result;
    }
    return result;
}

bool CTownManager::HasDarkGuild(int town) const
{
    const int player = Player();
    if (player < 0 || !IsTown(town) || town == kFairyTown)
        return false;
    // Without a castle it hangs on the player's roster index, so the answer stays the same through
    // a game with one character: index 4 finds guilds in towns 2, 5, 8, 11 and 14.
    return Town(town).Castle || (town + player) % 3 == 0;
}

bool CTownManager::HasDarkGuildHere() const { return HasDarkGuild(PlayerTown()); }
