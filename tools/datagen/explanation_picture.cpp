// The item explanation popup's background, 280 x 208: a parchment card with
// a well for the item's icon, fields for its name, kind and hands, two rows
// of labelled value badges and a panel for the description. The popup draws
// the icon, the texts and the badges (level cells 0-9) into the free places.
#include "tools/datagen/explanation_picture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>

#include <cstdint>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 208;
// The popup's value cells: 32 x 32 at these columns on two rows, their
// badges on rows 8-25 of the cell, columns 3-26.
constexpr int kCellColumns[4] = {52, 116, 180, 244};
constexpr int kCellRows[2] = {78, 102};

const uint8_t kInk = Paper(15);

// A recessed well behind the value badges of one cell.
void BadgeWell(ArtPainter& p, int cellX, int cellY)
{
    Inset(p, QRect(cellX + 2, cellY + 7, 26, 20), Ui(kParchment + 4));
}

IndexedImage ExplanationBackground()
{
    QImage image = Canvas(kWidth, kHeight);
    Parchment(image, image.rect(), 239);
    {
        ArtPainter p(&image);
        // The icon's well.
        QRadialGradient glow(QPointF(24, 24), 24);
        glow.setColorAt(0, Ui(kParchment + 2));
        glow.setColorAt(1, Ui(kParchment + 7));
        p.fillRect(QRect(6, 6, 36, 36), glow);
        Inset(p, QRect(5, 5, 38, 38), Qt::transparent);
        // The name's field, then the kind and the hands.
        Inset(p, QRect(50, 16, 222, 24), Ui(kParchment + 1));
        Inset(p, QRect(48, 55, 116, 22), Ui(kParchment + 1));
        Inset(p, QRect(212, 55, 62, 22), Ui(kParchment + 1));
        // A gold rule under the heading.
        QLinearGradient rule(8, 0, kWidth - 8, 0);
        rule.setColorAt(0, Ui(kGold + 6));
        rule.setColorAt(0.5, Ui(kGold + 2));
        rule.setColorAt(1, Ui(kGold + 6));
        p.fillRect(QRect(8, 47, kWidth - 16, 2), rule);
        // The two rows of value badges on a shaded band.
        p.fillRect(QRect(8, 82, kWidth - 16, 50), Ui(kParchment + 2));
        p.setPen(Ui(kParchment + 8));
        p.drawLine(8, 106, kWidth - 9, 106);
        for (int row : kCellRows)
            for (int column : kCellColumns) BadgeWell(p, column, row);
        // The description's panel around its text rectangle 12,140 - 266,200.
        Inset(p, QRect(8, 136, kWidth - 16, 68), Ui(kParchment + 1));
        p.setRenderHint(ArtPainter::Antialiasing, true);
        Ornament(p, kWidth / 2, 136, 5);
        p.setRenderHint(ArtPainter::Antialiasing, false);
        WoodFrame(p, image.rect(), 3);
    }
    IndexedImage out = ToInterface(image);
    DrawEngraved(out, 12, 59, "種類", 12);
    DrawEngraved(out, 178, 59, "裝備", 12);
    // Each badge's label to its left, centred in the gap before it.
    const char* const labels[2][4] = {{"攻擊", "防禦", "速度", "命中"}, {"秩序", "混沌", "善", "惡"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int gapLeft = c == 0 ? 8 : kCellColumns[c - 1] + 30;
            const int gapRight = kCellColumns[c] + 2;
            const int x = (gapLeft + gapRight - LabelWidth(labels[r][c], 12)) / 2;
            DrawEngraved(out, x, kCellRows[r] + 11, labels[r][c], 12);
        }
    }
    return out;
}

}  // namespace

void WriteExplanationPicture(Output& out)
{
    out.WritePicture(IDS_WI_STAB, ExplanationBackground(), ScenePalette(Scene::City));
}

}  // namespace datagen
