// The dungeons' daily countdowns and repopulation.
#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "resources/dungeon_tables.h"

namespace {

// Counts the dungeons down day by day and refills those whose time has run out. The daily pass
// lowers Countdown, drops an expired mission together with its reservation, and hands the dungeon
// to the refill, which clears it, draws a new countdown and places groups and boxes. One strength
// step b, settled once per refill, scales the masks, the gold and the treasure together.
constexpr int kStrengthMasks[6] = {3, 6, 12, 24, 48, 96};
constexpr int kKindMasks[7] = {0xFFFF, 6, 10, 34, 66, 8, 24};
constexpr int kWanderingGroupsBySize[5] = {11, 16, 21, 26, 31};

}  // namespace

void CDungeon::OnDayPassed()
{
    for (int d = 0; d < kDungeonCount; ++d) {
        DungeonState& state = *m_pStates[d];
        if (state.Countdown > 0) --state.Countdown;
        if (state.MissionRecord == -1) {
            // A refill put off because the party is inside leaves Countdown at 0, so it is tried
            // again the next day.
            if ((d < 66 || d > 69) && state.Countdown <= 0) Repopulate(d);
        } else if (state.Countdown <= 0) {
            state.MissionRecord = -1;
            state.MissionTaker = -1;
            state.ReservedForRequest = 0;
            if (d < 66) Repopulate(d);
        }
    }
}

void CDungeon::Repopulate(int d)
{
    if (d < 0 || d >= kDungeonCount) return;
    CGame* game = GetGame();
    if (d == m_nCurrentDungeon) {
        const CCharRoster* roster = game ? game->m_pRoster : nullptr;
        const int player = roster ? roster->GetPlayerIndex() : -1;
        const bool inside = player >= 0 && roster->GetWhereabouts(player) == WhereaboutsDungeon;
        if (inside || Screen().GetMode() == ModeDungeon) return;
    }
    DungeonState& state = *m_pStates[d];
    ClearGroups(d, 1);
    ClearBoxes(d, 1);
    ClearTraps(d);
    ClearMission(d);
    state.Countdown = RandomRange(30, 60);
    state.ReservedForRequest = 0;
    // Dungeons from 65 up stay cleared; they get a new countdown and nothing else.
    if (d >= 65) return;

    int b = RandomRange(0, 3);
    const int k = RandomRange(0, 6);
    if (d > 47 || RandomRange(0, 20) == 0) b = RandomRange(4, 5);
    const int strength = kStrengthMasks[b];
    const int kind = kKindMasks[k];
    PlaceBossGroup(d, strength, kind, -1);

    int groups = RandomRange(10, 31);
    if (d > 47) {
        // A size outside 1 to 5 counts as 5, giving 31 groups.
        const int size = state.SizeClass >= 1 && state.SizeClass <= 5 ? state.SizeClass : 5;
        groups = kWanderingGroupsBySize[size - 1];
    }
    for (int i = 0; i < groups; ++i)
        PlaceWanderingGroup(d, strength, kind, -1);

    // With b = 3 this gives 7 to 17 boxes, each placed with 1000 * 3 + 200 = 3200.
    const int goldBoxes = RandomRange(2 * b + 1, 5 * b + 2);
    for (int i = 0; i < goldBoxes; ++i)
        PlaceGoldBox(d, 1000 * b + 200);

    const int value = RandomRange(2000 * b + 1000, 2000 * b + 2000);
    int treasure = -1;
    if (game && game->m_pItems)
        treasure = b == 5 ? game->m_pItems->PickLegendaryTreasure() : game->m_pItems->PickItemByValue(state.Nation, value);
    // Without an item to place, the value goes in as gold, content 1000.
    if (treasure >= 0)
        PlaceInTreasureBox(d, treasure, 0);
    else
        PlaceInTreasureBox(d, 1000, value);
}
