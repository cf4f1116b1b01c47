// The battle's pictures, painted and turned into battle palette indexes:
// the terrains' backgrounds and grounds, the fighters of the 32 symbols on
// both sides, a sheet for every monster record, and the scene's marks
// (shadows and markers, damage digits, the speech and item overlays).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>

#include <vector>

#include "tools/datagen/art_painter.h"
#include "tools/datagen/indexed_image.h"

namespace datagen {

class Output;

// A painted picture in battle indexes (1-245 and 255); transparent pixels
// become index 0.
IndexedImage ToBattle(const QImage& image, int dither = 0);
// A four-pointed glint of light of radius r.
void Glint(ArtPainter& p, QPointF at, double r, const QColor& colour);
// Frames painted one by one into a sheet of perRow x rows cells.
IndexedImage BattleSheet(const std::vector<QImage>& frames, int perRow, int rows);

// The figure of a great lord who fights with copies of himself (types
// 1113-1116 and 1118) in a 288 x 216 frame; false for any other type.
bool PaintGreatLord(ArtPainter& p, int typeId, int frame);

void WriteBattleMarks(Output& out);
void WriteBattleSceneArt(Output& out);
void WriteBattleGrounds(Output& out);
void WriteBattleFighters(Output& out);
void WriteBattleMonsters(Output& out);
void WriteBattleSpells(Output& out);

}  // namespace datagen
