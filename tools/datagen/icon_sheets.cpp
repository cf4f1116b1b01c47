#include "tools/datagen/icon_sheets.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/sprite_art.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

const uint8_t kOutline = Grey(14);

// The marker the detailed status moves over its alignment chart: a gold gem
// centred in cell 0.
IndexedImage AlignmentMarker()
{
    QImage image = Canvas(256, 32);
    {
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        QRadialGradient g(QPointF(14, 14), 7);
        g.setColorAt(0, Ui(kGold + 0));
        g.setColorAt(0.6, Ui(kGold + 2));
        g.setColorAt(1, Ui(kGold + 5));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 16), 5.5, 5.5);
    }
    IndexedImage out = SpriteToInterface(image);
    Outline(out, kRed + 6);
    out.At(14, 14) = Grey(0);
    return out;
}

// Level cells 0-90: a badge (columns 3-26, rows 8-25 of the cell) with the
// level's number; the levels below 10 with as many lit pips beside their
// digit. The battle values use cells 0-9, an ability's growth room all of
// them. The rows above stay clear for the label the window's picture
// carries.
IndexedImage LevelCells()
{
    constexpr int kLevels = 91;
    QImage image = Canvas(256, (kLevels + 7) / 8 * 32);
    {
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        for (int level = 0; level < kLevels; ++level) {
            const int x = (level % 8) * 32, y = (level / 8) * 32;
            const int ramp = level < 3 ? kParchment + 7 : level < 6 ? kGrey + 5 : level < 9 ? kGold + 3 : kRed + 3;
            QLinearGradient g(x, y + 8, x, y + 26);
            g.setColorAt(0, Ui(ramp - 2));
            g.setColorAt(1, Ui(ramp + 2));
            p.setPen(QPen(Ui(kParchment + 14), 1));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(x + 3.5, y + 8.5, 23, 17), 4, 4);
            if (level >= 10) continue;
            // Pips for the level beside the digit.
            for (int i = 0; i < 9; ++i) {
                p.setPen(Qt::NoPen);
                p.setBrush(i < level ? Ui(kGrey + 0) : Ui(kGrey + 12));
                p.drawRect(QRect(x + 15 + (i % 3) * 3, y + 12 + (i / 3) * 3, 2, 2));
            }
        }
    }
    IndexedImage out = SpriteToInterface(image);
    for (int level = 0; level < kLevels; ++level) {
        const int x = (level % 8) * 32, y = (level / 8) * 32;
        // One digit at the badge's left, two in its middle.
        const int left = level < 10 ? x + 6 : x + 9;
        const std::string digits = std::to_string(level);
        for (size_t i = 0; i < digits.size(); ++i) {
            DrawDigit(out, digits[i] - '0', left + 1 + 6 * static_cast<int>(i), y + 11, 1, Grey(15));
            DrawDigit(out, digits[i] - '0', left + 6 * static_cast<int>(i), y + 10, 1, Grey(0));
        }
    }
    return out;
}

// Condition icons 0-7 in the top-left 16 x 16 of their cells: agility up,
// float, attack up, magic defence up, paralysis, poison, charm, silence.
IndexedImage ConditionIcons()
{
    QImage image = Canvas(256, 32);
    {
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        // Each icon's art, drawn in its cell's top-left 16 x 16, shrinks to
        // 14 x 14 so that its outline stays inside the 16 x 16 too.
        auto fit = [&](int n) {
            QTransform t;
            t.translate(n * 32 + 1, 1);
            t.scale(0.875, 0.875);
            t.translate(-n * 32, 0);
            p.setTransform(t);
        };
        auto arrow = [&](double x, double y, const QColor& c) {
            ArtPath a;
            a.moveTo(x, y);
            a.lineTo(x + 4, y + 5);
            a.lineTo(x + 1.5, y + 5);
            a.lineTo(x + 1.5, y + 9);
            a.lineTo(x - 1.5, y + 9);
            a.lineTo(x - 1.5, y + 5);
            a.lineTo(x - 4, y + 5);
            a.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPath(a);
        };
        // 0 agility up: a winged boot.
        {
            fit(0);
            ArtPath boot;
            boot.moveTo(3, 3);
            boot.lineTo(8, 3);
            boot.lineTo(8, 10);
            boot.lineTo(13, 11);
            boot.lineTo(13, 14);
            boot.lineTo(3, 14);
            boot.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(Ui(kGreen + 3));
            p.drawPath(boot);
            p.setBrush(Ui(kGrey + 1));
            p.drawEllipse(QRectF(8, 3, 6, 4));
        }
        // 1 float: two white wings.
        {
            fit(1);
            p.setPen(Qt::NoPen);
            p.setBrush(Ui(kGrey + 1));
            for (int side : {-1, 1}) {
                ArtPath wing;
                wing.moveTo(32 + 8, 9);
                wing.cubicTo(32 + 8 + side * 3, 2, 32 + 8 + side * 7, 2, 32 + 8 + side * 7.5, 4);
                wing.cubicTo(32 + 8 + side * 6, 8, 32 + 8 + side * 5, 11, 32 + 8, 12);
                p.drawPath(wing);
            }
            p.setBrush(Ui(kBlue + 2));
            p.drawEllipse(QRectF(32 + 5, 12, 6, 3));
        }
        // 2 attack up: a red sword with an arrow.
        {
            fit(2);
            p.setPen(QPen(Ui(kGrey + 2), 2.2));
            p.drawLine(QPointF(64 + 3, 13), QPointF(64 + 11, 3));
            p.setPen(QPen(Ui(kGold + 3), 2));
            p.drawLine(QPointF(64 + 2, 9), QPointF(64 + 7, 14));
            arrow(64 + 12, 5, Ui(kRed + 3));
        }
        // 3 magic defence up: a blue shield with a star.
        {
            fit(3);
            ArtPath shield;
            shield.moveTo(96 + 2, 2);
            shield.lineTo(96 + 14, 2);
            shield.lineTo(96 + 14, 8);
            shield.quadTo(96 + 13, 13, 96 + 8, 15);
            shield.quadTo(96 + 3, 13, 96 + 2, 8);
            shield.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(Ui(kBlue + 4));
            p.drawPath(shield);
            p.setBrush(Ui(kGold + 0));
            p.drawEllipse(QPointF(96 + 8, 7.5), 2.5, 2.5);
        }
        // 4 paralysis: a yellow lightning bolt.
        {
            fit(4);
            const QPointF bolt[7] = {{128 + 9, 1}, {128 + 3, 9}, {128 + 7, 9}, {128 + 5, 15}, {128 + 13, 6}, {128 + 9, 6}, {128 + 11, 1}};
            p.setPen(Qt::NoPen);
            p.setBrush(Ui(kGold + 1));
            p.drawPolygon(bolt, 7);
        }
        // 5 poison: a green drop with a bubble.
        {
            fit(5);
            ArtPath drop;
            drop.moveTo(160 + 8, 1);
            drop.cubicTo(160 + 10, 6, 160 + 14, 8, 160 + 13, 11);
            drop.cubicTo(160 + 12, 15, 160 + 4, 15, 160 + 3, 11);
            drop.cubicTo(160 + 2, 8, 160 + 6, 6, 160 + 8, 1);
            p.setPen(Qt::NoPen);
            p.setBrush(Ui(kViolet + 3));
            p.drawPath(drop);
            p.setBrush(Ui(kGreen + 1));
            p.drawEllipse(QPointF(160 + 7, 10), 2, 2);
        }
        // 6 charm: a heart.
        {
            fit(6);
            ArtPath heart;
            heart.moveTo(192 + 8, 14);
            heart.cubicTo(192 + 1, 9, 192 + 1, 3, 192 + 4.5, 3);
            heart.cubicTo(192 + 6.5, 3, 192 + 8, 5, 192 + 8, 6);
            heart.cubicTo(192 + 8, 5, 192 + 9.5, 3, 192 + 11.5, 3);
            heart.cubicTo(192 + 15, 3, 192 + 15, 9, 192 + 8, 14);
            p.setPen(Qt::NoPen);
            p.setBrush(Ui(kRed + 2));
            p.drawPath(heart);
        }
        // 7 silence: a speech bubble, crossed out.
        {
            fit(7);
            p.setPen(Qt::NoPen);
            p.setBrush(Ui(kGrey + 1));
            p.drawEllipse(QRectF(224 + 2, 2, 12, 9));
            const QPointF tail[3] = {{224 + 4, 9}, {224 + 3, 14}, {224 + 8, 10}};
            p.drawPolygon(tail, 3);
            p.setPen(QPen(Ui(kRed + 4), 2));
            p.drawLine(QPointF(224 + 3, 3), QPointF(224 + 13, 12));
        }
    }
    IndexedImage out = SpriteToInterface(image);
    Outline(out, kOutline);
    return out;
}

}  // namespace

void WriteIconSheets(Output& out)
{
    const Palette city = ScenePalette(Scene::City);
    out.WritePicture(IDS_WP_LIGHT, AlignmentMarker(), city);
    out.WritePicture(IDS_WP_LTILE, LevelCells(), city);
    out.WritePicture(IDS_WP_WIICO, ConditionIcons(), city);
}

}  // namespace datagen
