// Recording daily updates of the request engine, the dungeons, the bands,
// gangs and vendors and the item catalogue, linked into the game tests in
// place of their own.
#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/traveling_vendors.h"
#include "game/item_catalog.h"
#include "tests/support/call_log.h"

using testing_support::RecordCall;

void CScenarioManager::OnDayPassed() { RecordCall("CScenarioManager::OnDayPassed"); }

void CDungeon::OnDayPassed() { RecordCall("CDungeon::OnDayPassed"); }

void CRobberBands::OnDayPassed() { RecordCall("CRobberBands::OnDayPassed"); }

void CBanditGangs::OnDayPassed() { RecordCall("CBanditGangs::OnDayPassed"); }

void CTravelingVendors::OnDayPassed() { RecordCall("CTravelingVendors::OnDayPassed"); }

void CItemCatalog::ReregisterTrackedItems() { RecordCall("CItemCatalog::ReregisterTrackedItems"); }
