#include "adventure/dungeon.h"

void CDungeon::Step() {}

void CDungeon::Leave() {}

int CDungeon::GetCurrentDungeon() const { return -1; }
