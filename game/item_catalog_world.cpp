// The catalogue's part in the world's days. Tracked unique items are not kept
// yet, so there is nothing to register again.
#include "game/item_catalog.h"

void CItemCatalog::ReregisterTrackedItems() {}
