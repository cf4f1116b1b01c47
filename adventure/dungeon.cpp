#include "adventure/dungeon.h"

void CDungeon::Step() {}

void CDungeon::Leave() {}

int CDungeon::GetCurrentDungeon() const { return -1; }

int CDungeon::GetCommand() const { return CommandIdle; }

void CDungeon::ForgetAllMaps() {}
