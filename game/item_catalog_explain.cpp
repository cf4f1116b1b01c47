// The item explanation popup, opened for a record. Not built yet. The popup
// doesn't exist: nothing is shown.
#include "game/item_catalog.h"

void CItemCatalog::ExplainItem(const ItemRecord& /*record*/) const {}

void CItemCatalog::ExplainItemById(int /*id*/) const {}
