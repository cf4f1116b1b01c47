// The record operations of the transfer tool: a character put into a stock
// slot and reset there so that it carries nothing of its old world's
// bookkeeping, a stocked character brought into a saved game's slot, a
// character taken out of a saved game, and the test that keeps a saved game
// read only while its player is on a running request.
#pragma once

#include "adventure/scenario_records.h"
#include "game/char_record.h"
#include "game/char_roster.h"

class CItemCatalog;

// The request records of a saved game, as the tool reads them from its
// scenario block.
struct ScenarioTable {
    ScenarioRecord Records[256];
};
static_assert(sizeof(ScenarioTable) == 356352, "the tool reads the 256 request records whole");

// Copies the source into the stock slot (its Id becomes the slot). When the
// slot holds a character the player is asked first; 1 when copied, 0 when
// the player declined.
int PutCharIntoSlot(CCharRoster& stock, int slot, const CharRecord& source);

// Resets the stocked character: no party, only alive, never met anyone, no
// house, no request, idle in a tavern, and its combat values recomputed.
// With rebuildItems every carried item is replaced by the catalogue's
// record of its id. 1 after a reset, 0 for an empty slot.
int ResetStockedChar(CCharRoster& stock, int slot, int rebuildItems, const CItemCatalog& items);

// Whether the game slot may take a stocked character: an empty slot, or one
// that holds a living character of its own (not 0-3).
bool CanTakeStockedChar(const CCharRoster& game, int slot);

// Puts the stocked character into the game slot. A character that was there
// leaves the links the rest of the world holds to the slot (flags apart from
// its state, standings, spouse, party, affinities, place, request and
// house); into an empty slot the character comes as a stranger: no spouse,
// father or mother index (their names kept), nobody known, no standing.
// Either way its state, condition and death bits are cleared.
void CopyCharKeepBookkeeping(CCharRoster& game, int slot, const CharRecord& source);

// 1 when the saved game may not be written: it has no player character, or
// the player takes part in a running request (the player is told why).
int IsPlayerInActiveScenario(const CCharRoster& game, const ScenarioTable& scenarios);

// Whether a live request of the table names the slot as its taker.
bool IsSlotInRequest(const CCharRoster& game, const ScenarioTable& scenarios, int slot);

// Takes the character out of the saved game: out of its party, no longer
// the player, every link of the others to the slot cleared (spouse, parents,
// affinity, lock opener), and the slot emptied (Id -1, flags exactly dead).
void RemoveGameChar(CCharRoster& game, int slot);

// Empties a slot: Id -1 and flags exactly dead.
void ClearRosterSlot(CCharRoster& roster, int slot);
