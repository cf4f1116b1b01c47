// Small rules the request engine's operations share: which values name a
// character, a town or a dungeon, and which request types belong together.
#pragma once

#include "adventure/scenario_records.h"
#include "game/char_enums.h"
#include "resources/dungeon_tables.h"

namespace scenario_rules {

inline bool IsCharacter(int index) { return index >= 0 && index < kRosterSize; }

inline bool IsTownDestination(int destination) { return destination >= 0 && destination < kTownCount; }

// The dungeon of a destination of 1000 + dungeon, -1 for any other.
inline int DungeonOf(int destination)
{
    const int d = destination - 1000;
    return d >= 0 && d < kDungeonCount ? d : -1;
}

inline bool IsAssassination(int type) { return type >= 40 && type <= 42; }
inline bool IsWantedNotice(int type) { return type == 120 || type == 121; }
inline bool IsEscape(int type) { return type == 140 || type == 141; }
inline bool IsPurchase(int type) { return type == 10 || type == 11; }

// The requests whose item goes to the client at the hand-over.
inline bool HandsItemToClient(int type) { return IsPurchase(type) || type == 20 || type == 80; }

}  // namespace scenario_rules
