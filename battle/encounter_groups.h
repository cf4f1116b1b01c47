// The encounter groups and their pickers: the formations the world hands to
// the battle's start.
#pragma once

#include "resources/encounter_table.h"

// A copy of group index 0-197; an empty group (masks 0, cells -1) for any
// other index.
void GetEncounterGroup(EncounterGroup& out, int index);
// A random group whose four masks each share a bit with their key; else the
// first that does with k1 taken as 0xFFFF; else an empty group.
void PickEncounterGroup(EncounterGroup& out, int k2, int k1, int k0, int k3);
// A random group that holds the type (exactly once when the flag is 1);
// else an empty group with the type alone in the centre cell.
void PickEncounterGroupWithMonster(EncounterGroup& out, int monsterType, int exactlyOnce);
// The group with every occupied cell holding the type.
void FillEncounterGroup(EncounterGroup& out, const EncounterGroup& group, int monsterType);

// The journey's road encounters. The chance in 1,001 that a day at a point
// of the road's danger and the terrain kind brings monsters (the people's
// branch takes the rest of the draw).
int RoadMonsterChance(int roadDanger, int terrainKind);
// The group a day brings: people (kind 1), or monsters (kinds 6; any kind
// at sea), of the strength the world's danger level 0-5 allows, of the
// nation's region and the point's terrain kind.
void PickRoadEncounterGroup(EncounterGroup& out, bool people, bool sea, int worldDanger, int nation, int terrainKind);
