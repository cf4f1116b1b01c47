// Stocking a dungeon with groups, captives and treasure. Not built yet.
// Nothing is placed.
#include "adventure/dungeon.h"

int CDungeon::PlaceBossGroup(int /*d*/, int /*strengthMask*/, int /*kindMask*/, int /*monsterType*/) { return 0; }
int CDungeon::PlacePersonGroup(int /*d*/, int /*person*/) { return 0; }
int CDungeon::PlaceWanderingGroup(int /*d*/, int /*strengthMask*/, int /*kindMask*/, int /*monsterType*/) { return 0; }
int CDungeon::PlaceAdventurerGroup(int /*d*/, int /*person*/) { return 0; }
int CDungeon::PlaceInTreasureBox(int /*d*/, int /*content*/, int /*amount*/) { return 0; }
int CDungeon::PlaceGoldBox(int /*d*/, int /*value*/) { return 0; }
