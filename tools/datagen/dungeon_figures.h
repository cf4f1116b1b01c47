// The moving figures of the dungeon view: the party figure (male 201, female
// 202; frame = pose + 4 x facing), the groups' sheet (221: frames 0-47 one
// cell, 48-95 top and bottom halves of tall figures) and the five large
// monsters (222-226: 3 x 3 blocks of cells, 9 frames each).
#pragma once

#include <vector>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

std::vector<IndexedImage> PartyFigureFrames(bool female);
std::vector<IndexedImage> GroupFrames();
// monster 0-4: the monsters of nations 0-3, then the demon king's.
std::vector<IndexedImage> LargeMonsterFrames(int monster);
void WriteDungeonFigures(Output& out);

}  // namespace datagen
