// The parts of the world's history that adventurers' lives use: the force
// draw, the won items' presence, the last fallen adventurer, tracked items
// and event pictures.
#include <cstring>

#include "base/random.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"

int CWorld::PickForce(int favoured) const
{
    long long running[4];
    long long sum = 0;
    for (int f = 0; f < 4; ++f) {
        sum += Forces[f] + (f == favoured ? 1200 : 200);
        running[f] = sum;
    }
    const long long r = RandomRange(0, static_cast<int>(sum));
    for (int f = 0; f < 3; ++f) {
        if (running[f] >= r)
            return f;
    }
    return 3;
}

void CWorld::ClearWonItems()
{
    CItemCatalog& items = *GetGame()->m_pItems;
    for (const ItemRecord& item : WonItemsPool) {
        if (item.Id != -1 && item.Category != 200)
            items.SetItemPresent(item.Id, 0);
    }
    EmptyWonItems();
}

void CWorld::WithdrawLastFallenAdventurer()
{
    FallenAdventurerEntry& entry = FallenAdventurers[(FallenIndex + 7) % 8];
    std::memset(entry.Name, 0, sizeof entry.Name);
    for (int32_t& place : entry.Place)
        place = -1;
    entry.ItemId = -1;
}

namespace {

int TrackedIndex(int id)
{
    for (int i = 0; i < 5; ++i) {
        if (CWorld::TrackedUniqueItems[i] == id)
            return i;
    }
    return -1;
}

}  // namespace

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

// Not built yet. The event pictures are not drawn: only the text is shown.
void CWorld::ShowEventPicture(int /*picture*/, const char* text, const char* speaker) { ShowMessage(text, speaker); }
