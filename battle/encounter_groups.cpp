/*
 * Picks enemy formations from a fixed table by index, by four bit masks, by a monster type they
 * hold, or by the conditions of a road. The random pickers first collect the indices of all
 * fitting groups and then draw one, so each fitting group has the same chance. When nothing fits,
 * the result is built from an empty group. The road picker only turns its arguments into masks and
 * leaves the choice to PickEncounterGroup. No state is kept between calls.
 */
#include "battle/encounter_groups.h"

#include <algorithm>
#include <cstdint>

#include "base/random.h"
#include "resources/encounter_table.h"

namespace {

using resources::kEncounterGroupCount;
using resources::kEncounterTable;

// The strength mask of the road's groups by the world's danger level 0-5.
constexpr int kRoadStrengthMask[6] = {1, 3, 2, 14, 56, 96};

void MakeEmpty(EncounterGroup& out)
{
    out = EncounterGroup{0, 0, 0, 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1}};
}

// One shared bit per pair is enough: mask 6 and key 3 share bit 2. A mask or key of 0 never
// matches. The keys come in the order 2, 1, 0, 3.
bool Matches(const EncounterGroup& group, int k2, int k1, int k0, int k3)
{
    return (group.Mask2 & k2) && (group.Mask1 & k1) && (group.Mask0 & k0) && (group.Mask3 & k3);
}

int CountOf(const EncounterGroup& group, int type)
{
    int count = 0;
    for (int cell : group.Formation) count += cell == type;
    return count;
}

}  // namespace

void GetEncounterGroup(EncounterGroup& out, int index)
{
    if (index < 0 || index >= kEncounterGroupCount) {
        MakeEmpty(out);
        return;
    }
    out = kEncounterTable[index];
}

void PickEncounterGroup(EncounterGroup& out, int k2, int k1, int k0, int k3)
{
    // One place per table entry, so the list cannot overflow even if every group fits.
    int found[kEncounterGroupCount];
    int count = 0;
    for (int i = 0; i < kEncounterGroupCount; ++i)
        if (Matches(kEncounterTable[i], k2, k1, k0, k3)) found[count++] = i;
    if (count > 0) {
        out = kEncounterTable[found[RandomRange(0, count - 1)]];
        return;
    }
    // The second try ignores k1 almost wholly and takes the first match in table order, without a
    // draw.
    for (int i = 0; i < kEncounterGroupCount; ++i) {
        if (Matches(kEncounterTable[i], k2, 0xFFFF, k0, k3)) {
            out = kEncounterTable[i];
            return;
        }
    }
    MakeEmpty(out);
}

void PickEncounterGroupWithMonster(EncounterGroup& out, int monsterType, int exactlyOnce)
{
    int found[kEncounterGroupCount];
    int count = 0;
    for (int i = 0; i < kEncounterGroupCount; ++i) {
        const int times = CountOf(kEncounterTable[i], monsterType);
        if (exactlyOnce ? times == 1 : times > 0) found[count++] = i;
    }
    if (count > 0) {
        out = kEncounterTable[found[RandomRange(0, count - 1)]];
        return;
    }
    MakeEmpty(out);
    out.Formation[4] = monsterType;
}

void FillEncounterGroup(EncounterGroup& out, const EncounterGroup& group, int monsterType)
{
    out = group;
    // Empty cells stay empty, so the shape and the number of monsters are kept.
    for (int32_t& cell : out.Formation)
        if (cell != -1) cell = monsterType;
}

// Danger 3 on terrain kind 2 gives 40.
int RoadMonsterChance(int roadDanger, int terrainKind) { return 10 * roadDanger + 5 * terrainKind; }

void PickRoadEncounterGroup(EncounterGroup& out, bool people, bool sea, int worldDanger, int nation, int terrainKind)
{
    // People take precedence over sea; 6 joins kind bits 2 and 4.
    const int kinds = people ? 1 : sea ? 0xFFFF : 6;
    // The clamp keeps the index inside the table: a danger of 9 counts as 5 and gives mask 96.
    // Nation and terrain are not checked and must be valid shift counts; nation 3 gives key 8.
    PickEncounterGroup(out, kinds, kRoadStrengthMask[std::clamp(worldDanger, 0, 5)], 1 << nation, 1 << terrainKind);
}
