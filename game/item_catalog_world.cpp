// The catalogue's part in the world's days. Not built yet. Tracked unique
// items are not kept, so there is nothing to register again.
#include "game/item_catalog.h"

void CItemCatalog::ReregisterTrackedItems() {}
