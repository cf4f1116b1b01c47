// The painters of the large special monsters and the full-scene sequences.
// Not built yet. The special monsters stand in their slots drawn by the
// ordinary painter, and the sequences draw nothing.
#include "battle/battle.h"

void CBattle::DrawMonster1113(CDibSurface& target, int id, int x, int y) { DrawParticipantOn(target, id, x, y); }
void CBattle::DrawMonster1114(CDibSurface& target, int id, int x, int y) { DrawParticipantOn(target, id, x, y); }
void CBattle::DrawMonster1115(CDibSurface& target, int id, int x, int y) { DrawParticipantOn(target, id, x, y); }
void CBattle::DrawMonster1116(CDibSurface& target, int id, int x, int y) { DrawParticipantOn(target, id, x, y); }
void CBattle::DrawMonster1118(CDibSurface& target, int id, int x, int y) { DrawParticipantOn(target, id, x, y); }
void CBattle::DrawBurstSequence(CDibSurface& /*target*/) {}
void CBattle::DrawFadeSequence(CDibSurface& /*target*/) {}
