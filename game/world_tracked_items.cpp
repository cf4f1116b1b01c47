// The five tracked unique items that keep the world's balance: registered
// when they are in the world, sought after a year, held by the player, and
// taken back from whoever has them once they are freed.
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"

namespace {

int TrackedIndex(int id)
{
    for (int i = 0; i < 5; ++i) {
        if (CWorld::TrackedUniqueItems[i] == id)
            return i;
    }
    return -1;
}

bool PlayerCarries(int id)
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    return roster.PlayerIndex >= 0 && roster.HasItem(roster.PlayerIndex, id, 1);
}

}  // namespace

// The result -1 has two meanings: the id is not tracked, or the item was released.
int CWorld::GetTrackedItemState(int id) const
{
    const int i = TrackedIndex(id);
    return i >= 0 ? TrackedState[i] : -1;
}

void CWorld::SetTrackedItemState(int id, int state)
{
    const int i = TrackedIndex(id);
    if (i < 0)
        return;
    TrackedState[i] = state;
    TrackedTimer[i] = RandomRange(0, 30);
}

bool CWorld::IsTrackedItemHeld(int id) const { return GetTrackedItemState(id) == 2; }

// The item is taken from its holder even when the id is not tracked; only the state and timer need
// a tracked slot.
void CWorld::ReleaseTrackedItem(int id)
{
    RemoveItemFromHolder(id);
    const int i = TrackedIndex(id);
    if (i < 0)
        return;
    TrackedState[i] = -1;
    TrackedTimer[i] = 0;
}

// Stops at the first roster slot that has the item, and searches the houses only when no character
// carries it.
bool CWorld::RemoveItemFromHolder(int id)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    for (int index = 0; index < kRosterSize; ++index) {
        if (roster.IsUsed(index) && roster.HasItem(index, id, 1)) {
            roster.RemoveItemById(index, id, 1);
            return true;
        }
    }
    return roster.StealHouseItemById(id) == 1;
}

void CWorld::UpdateTrackedItems()
{
    for (int i = 0; i < 5; ++i) {
        const int id = TrackedUniqueItems[i];
        if (TrackedState[i] == 0) {
            // The warning comes 14 short of the 365 limit and lasts 14 days, so it covers the time
            // until the item may stir.
            if (TrackedTimer[i] == 351)
                GetGame()->m_pTowns->AddNews(
                    {65, Date.Month, Date.Day, 14, kFairyTown, "最近世界的平衡好像出現微妙的裂痕。"});
            if (TrackedTimer[i] < 365)
                continue;
            // The last slot blocks the others only in state 1, whereas the first four block in
            // state 1 or 2. A slot set to 1 below also blocks those after it in the same pass.
            bool othersAstir = TrackedState[4] == 1;
            for (int other = 0; other < 4; ++other)
                othersAstir = othersAstir || TrackedState[other] == 1 || TrackedState[other] == 2;
            if (!othersAstir) {
                TrackedState[i] = 1;
                TrackedTimer[i] = 0;
            } else {
                // Setting the timer back postpones the attempt: 365 less 40 gives 325, which is
                // below 351, so the warning can be told again.
                TrackedTimer[i] -= RandomRange(30, 60);
            }
        } else if ((TrackedState[i] == 1 || TrackedState[i] == 2) && !PlayerCarries(id)) {
            ReleaseTrackedItem(id);
        }
    }
}
