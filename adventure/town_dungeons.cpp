// The dungeons near the towns: shuffled when a world begins, and the special
// dungeons that appear and vanish with the world's events.
#include <cstdint>
#include <utility>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/game.h"
#include "game/world.h"

namespace {

// The dungeons under each nation's castle.
const int32_t kCastleDungeons[4][2] = {{0, 1}, {13, 14}, {24, 25}, {35, 36}};

constexpr int kDemonLairs = 52;        // 52-56, one per demon
constexpr int kMonsterLairs = 58;      // 58-61, one per nation
constexpr int kGodsCaves = 62;         // 62-64
constexpr int kHeirTrialDungeons = 48;  // 48-51, one per nation
constexpr int kSlotSpecial = 5;

}  // namespace

void CTownManager::DistributeDungeons()
{
    for (auto& row : TownDungeonTable) {
        for (int slot = 4; slot < 8; ++slot)
            row[slot] = -1;
    }
    const auto fixed = [this](int town, int slot) { return slot < 2 && Town(town).Castle; };
    for (int town = 0; town < 16; ++town) {
        for (int slot = 0; slot < 8; ++slot) {
            if (TownDungeonTable[town][slot] == -1 || fixed(town, slot))
                continue;
            int other;
            int otherSlot;
            do {
                other = RandomRange(0, 15);
                otherSlot = RandomRange(0, 7);
            } while (TownDungeonTable[other][otherSlot] == -1 || fixed(other, otherSlot));
            std::swap(TownDungeonTable[town][slot], TownDungeonTable[other][otherSlot]);
        }
    }
    for (int town = 0; town < 16; ++town) {
        if (!Town(town).Castle)
            continue;
        TownDungeonTable[town][0] = kCastleDungeons[Town(town).Nation][0];
        TownDungeonTable[town][1] = kCastleDungeons[Town(town).Nation][1];
    }
    if (CGame* game = GetGame(); game && game->m_pDungeon) game->m_pDungeon->SetNationsFromTowns();
}

namespace {

bool InAnyTown(const int32_t table[][8], int slot, int dungeon)
{
    for (int town = 0; town < 16; ++town) {
        if (table[town][slot] == dungeon)
            return true;
    }
    return false;
}

void RemoveEverywhere(int32_t table[][8], int slot, int dungeon)
{
    for (int town = 0; town < 17; ++town) {
        if (table[town][slot] == dungeon)
            table[town][slot] = -1;
    }
}

}  // namespace

// A dungeon that is present goes to the slot of a random town where that
// slot is empty, unless some town has it; one that is absent leaves every
// town. The draw is bounded: when every town's slot is full, it stays out.
void CTownManager::PlaceInRandomTown(int slot, int dungeon, bool present)
{
    if (!present) {
        RemoveEverywhere(TownDungeonTable, slot, dungeon);
        return;
    }
    if (InAnyTown(TownDungeonTable, slot, dungeon))
        return;
    bool room = false;
    for (int town = 0; town < 16; ++town)
        room = room || TownDungeonTable[town][slot] == -1;
    if (!room)
        return;
    int town;
    do
        town = RandomRange(0, 15);
    while (TownDungeonTable[town][slot] != -1);
    TownDungeonTable[town][slot] = dungeon;
}

// A dungeon of a nation goes to the first castle town of that nation whose
// slot is empty.
void CTownManager::PlaceInCastleTown(int slot, int dungeon, int nation, bool present)
{
    if (!present) {
        RemoveEverywhere(TownDungeonTable, slot, dungeon);
        return;
    }
    if (InAnyTown(TownDungeonTable, slot, dungeon))
        return;
    for (int town = 0; town < 16; ++town) {
        if (Town(town).Castle && Town(town).Nation == nation && TownDungeonTable[town][slot] == -1) {
            TownDungeonTable[town][slot] = dungeon;
            return;
        }
    }
}

void CTownManager::UpdateSpecialDungeons()
{
    const CWorld& world = *GetGame()->m_pWorld;
    for (int demon = 0; demon < 5; ++demon)
        PlaceInRandomTown(kSlotSpecial, kDemonLairs + demon, world.DemonRevived[demon] != 0);
    for (int nation = 0; nation < 4; ++nation) {
        const bool returned = world.MonsterReturned[nation] != 0;
        PlaceInCastleTown(4, kMonsterLairs + nation, nation, returned);
        if (!returned)
            continue;
        for (int town = 0; town < 16; ++town) {
            if (Town(town).Nation != nation)
                continue;
            for (int32_t& value : Town(town).Influence)
                --value;
        }
        ClampInfluence();
    }
    for (int cave = 0; cave < 3; ++cave)
        PlaceInRandomTown(kSlotSpecial, kGodsCaves + cave, world.TrialDungeonOpen[cave] != 0);
    for (int nation = 0; nation < 4; ++nation)
        PlaceInCastleTown(6, kHeirTrialDungeons + nation, nation, world.HeirTrialDays[nation] >= 0);
    PlaceInRandomTown(kSlotSpecial, 57, world.WorldDestroyerDays >= 0);
    if (world.IsTrackedItemHeld(257))
        TownDungeonTable[10][7] = 65;
    else if (TownDungeonTable[10][7] == 65)
        TownDungeonTable[10][7] = -1;
}
