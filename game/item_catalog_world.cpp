// The catalogue's part in the world's days: tracked unique items back in the
// world are registered again.
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/world.h"

void CItemCatalog::ReregisterTrackedItems()
{
    CWorld& world = *GetGame()->m_pWorld;
    for (int i = 0; i < 5; ++i) {
        if (IsItemPresent(CWorld::TrackedUniqueItems[i]) && world.TrackedState[i] == -1)
            world.TrackedState[i] = 0;
    }
}
