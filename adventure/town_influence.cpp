// The nations' influence in the towns: the monthly drift with the world's
// forces, damage from the world's events, and the clamp that keeps every
// value within its town's size and the owner above the others' reach.
#include <algorithm>
#include <cstdint>

#include "adventure/town_manager.h"
#include "adventure/town_tables.h"
#include "base/random.h"
#include "game/game.h"
#include "game/world.h"

namespace {

constexpr int kOwnerMinimum = 101;

}  // namespace

// Ownership stays fixed until all gains and losses are in, so the order of the towns does not
// matter. A rival loses 20 per call, but an owner with Forces of 600 or more adds 30 for each road
// into a foreign town: before clamping, one road nets +10 and two net +40. With Forces from 200 to
// 399 an owner's value at home stays level.
void CTownManager::DriftInfluence()
{
    const CWorld& world = *GetGame()->m_pWorld;
    for (int town = 0; town < 16; ++town) {
        TownRecord& record = Town(town);
        const int owner = record.Nation;
        for (int nation = 0; nation < 4; ++nation) {
            if (nation != owner)
                record.Influence[nation] -= 20;
        }
        if (world.Forces[owner] >= 400)
            record.Influence[owner] += 20;
        else if (world.Forces[owner] < 200)
            record.Influence[owner] -= 20;
    }
    for (int town = 0; town < 16; ++town) {
        const int owner = Town(town).Nation;
        if (world.Forces[owner] <= 599)
            continue;
        for (int slot = 0; slot < 4; ++slot) {
            const int next = TownRouteTable[town][slot].Destination;
            if (next >= 0 && Town(next).Nation != owner)
                Town(next).Influence[owner] += 30;
        }
    }
    ClampInfluence();
    // Ownership is decided from the clamped values; a castle town keeps its nation whatever its
    // influence.
    for (int town = 0; town < 16; ++town) {
        if (!Town(town).Castle)
            Town(town).Nation = GetLeadingNation(town);
    }
}

void CTownManager::AddOwnerInfluence(int town, int amount)
{
    // Town 16 is refused, as ClampInfluence covers towns 0 to 15 only.
    if (town < 0 || town >= kFairyTown)
        return;
    Town(town).Influence[Town(town).Nation] += amount;
    ClampInfluence();
}

// The owner's floor comes first and the cap last, so a SizeClass below 101 wins over the floor.
// With SizeClass 500, an owner at 40 becomes 101, a rival at -20 becomes 0 and 520 becomes 500.
void CTownManager::ClampInfluence()
{
    for (int town = 0; town < 16; ++town) {
        TownRecord& record = Town(town);
        record.Influence[record.Nation] = std::max<int32_t>(record.Influence[record.Nation], kOwnerMinimum);
        for (int32_t& value : record.Influence)
            value = std::clamp<int32_t>(value, 0, record.SizeClass);
    }
}

// An owner at 250 falls to 50 and is lifted back to 101. Nation is left as it is.
void CTownManager::DamageAllTowns()
{
    for (int town = 0; town < 16; ++town) {
        for (int32_t& value : Town(town).Influence)
            value -= 200;
    }
    ClampInfluence();
}

void CTownManager::DamageTownHeavily(int town)
{
    if (town < 0 || town >= kFairyTown)
        return;
    // Each nation gets its own roll, so their ranking can change as well.
    for (int32_t& value : Town(town).Influence)
        value -= RandomRange(50, 300);
    ClampInfluence();
}

void CTownManager::DamageTownLightly(int town)
{
    if (town < 0 || town >= kFairyTown)
        return;
    for (int32_t& value : Town(town).Influence)
        value -= RandomRange(20, 100);
    ClampInfluence();
}
