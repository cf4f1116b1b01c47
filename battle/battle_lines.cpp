// Lines of attack across the two mirrored formations: who stands in whose
// line, whether a fighter has a free line towards an enemy, and whom a
// charge runs into on its way.
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "game/char_enums.h"

namespace {

// The cells a charge crosses, in order, from the charger's cell (rows) to
// the target's cell (columns): "O n" a cell of the charger's own formation,
// "E n" one of the target's; empty when the way is free.
const char* const kChargePaths[9][9] = {
    {"", "", "", "E1 E0", "E1", "E2", "E1 E4 E3", "E1 E2 E4", "E2 E5"},
    {"", "", "", "E0 E1", "E1", "E2 E1", "E0 E1 E3", "E1 E4", "E2 E1 E5"},
    {"", "", "", "E0", "E1", "E1 E2", "E0 E3", "E0 E1 E4", "E1 E4 E5"},
    {"O1 O0", "O0 O1", "O0", "O1 O0 E1 E0", "O1 O0 E1", "O0 E2", "O1 O0 E1 E4 E3", "O0 O1 E2 E1 E4", "O0 E2 E5"},
    {"O1", "O1", "O1", "O1 E0 E1", "O1 E1", "O1 E2 E1", "O1 E0 E1 E3", "O1 E1 E4", "O1 E1 E2 E5"},
    {"O2", "O2", "O1 O2", "O2 E0", "O2 E1 E0", "O1 O2 E2 E1", "O2 E0 E3", "O2 E1 E0 E4", "O2 O1 E1 E5 E4"},
    {"O3 O4 O1", "O3 O4 O1", "O3 O0", "O3 O4 O1 E1 E0", "O3 O4 O1 E1", "O3 O0 E2", "O4 O3 O1 E1 E4 E3",
     "O3 O4 O1 E1 E4", "O3 O0 E2 E5"},
    {"O4 O1 O2", "O4 O1", "O4 O1 O0", "O4 O1 O2 E0", "O4 O1 E1", "O4 O1 O0 E2", "O4 O1 O2 E0 E1 E3", "O4 O1 E1 E4",
     "O4 O1 O0 E1 E2 E5"},
    {"O5 O2", "O5 O2 O1", "O5 O4 O1", "O5 O2 E0", "O5 O2 E1", "O5 O1 O2 E1 E2", "O5 O2 E0 E3", "O5 O2 E0 E1 E4",
     "O5 O1 O2 E1 E4 E5"},
};

}  // namespace

int CBattle::SideOf(int id) const { return GetSide(id) == 0 ? 0 : 1; }

int CBattle::InSameColumn(int a, int b) const
{
    if (a == b) return 0;
    const int ca = FormationIndex(a);
    const int cb = FormationIndex(b);
    // A fighter in no cell stands in no line.
    if (ca < 0 || cb < 0) return 0;
    if (IsMonsterParticipant(b) && GetShadowClass(b) == 5) return 1;
    if (SideOf(a) != SideOf(b)) return (8 - cb) % 3 == ca % 3;
    if (ca < cb) return 0;
    return ca % 3 == cb % 3;
}

int CBattle::IsReckless(int id) const
{
    int alignment[4];
    AlignmentOf(alignment, id);
    return alignment[AlignEvil] > 80 && alignment[AlignChaos] > 60;
}

int CBattle::AnyTargetInLine(int id) const
{
    const int side = SideOf(id);
    bool any = false;
    for (int other : Formation[1 - side])
        if (other != -1 && InSameColumn(id, other)) any = true;
    if (!any || IsReckless(id)) return any;
    for (int ally : Formation[side])
        if (ally != -1 && InSameColumn(id, ally)) return 0;
    return 1;
}

int CBattle::FindChargeTarget(int performer, int target) const
{
    const int cx = FormationIndex(performer);
    const int ct = FormationIndex(target);
    if (cx < 0 || cx > 8 || ct < 0 || ct > 8) return -1;
    const int side = SideOf(performer);
    if (side == SideOf(target)) return ct / 3 < cx / 3 ? target : -1;
    for (const char* p = kChargePaths[cx][ct]; *p; p += p[2] ? 3 : 2) {
        const int32_t* formation = Formation[p[0] == 'O' ? side : 1 - side];
        const int occupant = formation[p[1] - '0'];
        if (occupant != -1) return occupant;
    }
    return target;
}
