// The catalogue's part in the world's days. The catalogue keeps no presence
// flags yet: there is nothing to clear, and no item counts as present.
#include "game/item_catalog.h"

void CItemCatalog::ClearPresence() {}

void CItemCatalog::ReregisterTrackedItems() {}
