/*
 * Brings painted images into the battle palette: BattleSheet sends its frames through ToBattle,
 * which quantizes them to the indexes listed by BattleIndexes, and blits them into one sheet.
 */
#include "tools/datagen/battle_art.h"

#include <QImage>
#include <QPolygon>
#include <QPolygonF>
#include <cstddef>
#include <vector>

#include "tools/datagen/art_painter.h"
#include "tools/datagen/palettes.h"

namespace datagen {

namespace {

const std::vector<int>& BattleIndexes()
{
    static const std::vector<int> indexes = [] {
        std::vector<int> v;
        for (int i = 16; i <= 245; ++i) v.push_back(i);
        v.push_back(255);
        return v;
    }();
    return indexes;
}

}  // namespace

IndexedImage ToBattle(const QImage& image, int dither)
{
    static const Palette palette = ScenePalette(Scene::Battle);
    QuantizeOptions options;
    // Only the address is kept here, which stays valid because the list is static.
    options.indexes = &BattleIndexes();
    options.dither = dither;
    return Quantize(image, palette, options);
}

void Glint(ArtPainter& p, QPointF at, double r, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({at + QPointF(0, -r), at + QPointF(r / 4, -r / 4), at + QPointF(r, 0), at + QPointF(r / 4, r / 4),
                             at + QPointF(0, r), at + QPointF(-r / 4, r / 4), at + QPointF(-r, 0), at + QPointF(-r / 4, -r / 4)}));
}

// The frames must not be empty, and the first one sets the cell size. Cells fill row by row: at
// six per row, frame 7 goes to column 1 of row 1. Frames beyond the last cell are dropped.
IndexedImage BattleSheet(const std::vector<QImage>& frames, int perRow, int rows)
{
    const int w = frames.front().width();
    const int h = frames.front().height();
    IndexedImage sheet(w * perRow, h * rows, 0);
    for (size_t i = 0; i < frames.size() && static_cast<int>(i) < perRow * rows; ++i)
        Blit(sheet, ToBattle(frames[i]), static_cast<int>(i) % perRow * w, static_cast<int>(i) / perRow * h, true);
    return sheet;
}

}  // namespace datagen
