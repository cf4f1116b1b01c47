// The game object's fixed part of a saved game: what it gathers before a
// save, the check of a loaded one and what it takes from it.
#pragma once

#include "game/save_file_layout.h"

class CGame;

// Whether the game object holds every manager whose block the file carries.
bool HasEverySavedManager(const CGame& game);

// The window layout, the settings, the chronicle, the counters and the
// legends into part (the header is left as it is).
void CollectFixedPart(CGame& game, SaveFixedPart& part);

// The name of the first value of a loaded fixed part that is out of its
// range, or nullptr when all are sound.
const char* CheckFixedPart(const SaveFixedPart& part);

// The battle settings, the chronicle, the counters and the legends taken
// from a checked part (the window layout and the game speed go to the
// screen, by the loader).
void TakeFixedPart(CGame& game, const SaveFixedPart& part);
