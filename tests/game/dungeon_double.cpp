// Records the dungeon's item-effect updates in place of the dungeon's own.
#include "adventure/dungeon.h"
#include "tests/support/call_log.h"

void CDungeon::UpdateCarriedItemEffects() { testing_support::RecordCall("CDungeon::UpdateCarriedItemEffects"); }
