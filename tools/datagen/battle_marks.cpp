// The scene's marks: the shadows under fighters (on the ground and under a
// floating one) and the target marker, in the small and the large sheet;
// the damage digits (warm for a hurt, green for a recovery); the speech and
// effort overlay, the item overlay and the martial-arts burst.
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/battle_art.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

const QColor kShadow(28, 26, 34);

// A shadow: a dark ellipse drawn in every other pixel, so the ground shows
// through it.
QImage Shadow(int w, int h, double cx, double cy, double rx, double ry)
{
    QImage image = Canvas(w, h);
    const double rx2 = rx * rx, ry2 = ry * ry;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx / rx2 + dy * dy / ry2 <= 1.0 && (x + y) % 2 == 0) image.setPixelColor(x, y, kShadow);
        }
    return image;
}

// The target marker: a gold ring on the ground with four points.
QImage Marker(int w, int h, double cx, double cy, double rx, double ry)
{
    QImage image = Canvas(w, h);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 214, 90), 3));
    p.drawEllipse(QPointF(cx, cy), rx, ry);
    p.setPen(QPen(QColor(255, 250, 210), 1));
    p.drawEllipse(QPointF(cx, cy), rx - 2, ry - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 60));
    for (int s : {-1, 1}) {
        p.drawPolygon(QPolygonF({QPointF(cx + s * (rx + 8), cy), QPointF(cx + s * (rx - 2), cy - 4),
                                 QPointF(cx + s * (rx - 2), cy + 4)}));
        p.drawPolygon(QPolygonF({QPointF(cx, cy + s * (ry + 6)), QPointF(cx - 5, cy + s * (ry - 2)),
                                 QPointF(cx + 5, cy + s * (ry - 2))}));
    }
    return image;
}

// A digit 8 x 16 in seven strokes, with a dark edge.
QImage Digit(int d, const QColor& face, const QColor& edge)
{
    static const char* const kSegments[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg",
                                              "abcdfg"};
    QImage image = Canvas(8, 16);
    auto stroke = [&](char s, const QColor& c, int grow) {
        ArtPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const int g = grow;
        switch (s) {
        case 'a': p.drawRect(2 - g, 1 - g, 4 + 2 * g, 2 + 2 * g); break;
        case 'b': p.drawRect(5 - g, 2 - g, 2 + 2 * g, 6 + 2 * g); break;
        case 'c': p.drawRect(5 - g, 8 - g, 2 + 2 * g, 6 + 2 * g); break;
        case 'd': p.drawRect(2 - g, 13 - g, 4 + 2 * g, 2 + 2 * g); break;
        case 'e': p.drawRect(1 - g, 8 - g, 2 + 2 * g, 6 + 2 * g); break;
        case 'f': p.drawRect(1 - g, 2 - g, 2 + 2 * g, 6 + 2 * g); break;
        case 'g': p.drawRect(2 - g, 7 - g, 4 + 2 * g, 2 + 2 * g); break;
        default: break;
        }
    };
    for (const char* s = kSegments[d]; *s; ++s) stroke(*s, edge, 1);
    for (const char* s = kSegments[d]; *s; ++s) stroke(*s, face, 0);
    return image;
}

// The speech and effort overlay: a sweat drop, a speech mark, a spark of
// thought, above the head of a 96 x 144 fighter.
QImage Overlay439(int frame)
{
    QImage image = Canvas(96, 144);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    if (frame == 0) {
        ArtPath drop;
        drop.moveTo(70, 40);
        drop.cubicTo(78, 52, 80, 58, 74, 62);
        drop.cubicTo(66, 64, 64, 54, 70, 40);
        p.setBrush(QColor(170, 210, 250));
        p.drawPath(drop);
    } else if (frame == 1) {
        p.setBrush(QColor(250, 250, 245));
        p.drawEllipse(QRectF(56, 14, 34, 24));
        p.drawPolygon(QPolygonF({QPointF(62, 34), QPointF(58, 46), QPointF(70, 36)}));
        p.setBrush(QColor(40, 40, 60));
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(65 + 8 * i, 26), 2, 2);
    } else {
        p.setBrush(QColor(255, 230, 90));
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = i * 3.14159265 / 5, r = i % 2 ? 5 : 12;
            star << QPointF(72 + r * std::sin(a), 28 - r * std::cos(a));
        }
        p.drawPolygon(star);
    }
    return image;
}

// The item overlay: a flask held up over the fighter's head in a ring of
// light, rising a little from frame to frame while glints circle it. The
// user lifts it through frames 1 to 7 and 0 again; over the one it reaches
// it comes down from 7 to 0.
QImage Overlay8194(int frame)
{
    QImage image = Canvas(96, 144);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    const QPointF c(56, 40 - frame * 1.5);  // the flask's belly
    const QColor outline(50, 30, 20);
    // The ring of light behind it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 140));
    p.drawEllipse(c + QPointF(0, -4), 17, 17);
    p.setBrush(QColor(255, 252, 220));
    p.drawEllipse(c + QPointF(0, -4), 12.5, 12.5);
    // The flask: a round belly of red draught, a neck and a cork.
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(210, 230, 240));
    p.drawRect(QRectF(c.x() - 3.5, c.y() - 17, 7, 9));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(c.x() - 4.5, c.y() - 21, 9, 5));
    p.setBrush(QColor(200, 40, 50));
    p.drawEllipse(c, 9.5, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 110));
    p.drawEllipse(c + QPointF(-3.5, -3), 3, 2.5);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-4, -4), 1.3, 1.3);
    // Three glints going round, a third of the way apart.
    for (int k = 0; k < 3; ++k) {
        const double a = (frame / 8.0 + k / 3.0) * 2 * 3.14159265;
        const QPointF at = c + QPointF(22 * std::cos(a), -4 + 16 * std::sin(a));
        Glint(p, at, k == 0 ? 5 : 3.5, QColor(255, 250, 200));
    }
    return image;
}

// The martial-arts burst on a struck fighter (128 x 128): a ring of fists'
// force opening from the centre, white-hot then fading to orange sparks.
QImage Burst8231(int frame)
{
    QImage image = Canvas(128, 128);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    const double grow = (frame + 1) / 10.0;
    const QPointF centre(64, 70);
    const int fade = 255 - frame * 20;
    p.setPen(Qt::NoPen);
    if (frame < 6) {
        p.setBrush(QColor(255, 250, 220, fade));
        p.drawEllipse(centre, 10 + 22 * grow, 10 + 22 * grow);
    }
    p.setBrush(QColor(255, 170, 40, fade));
    const double inner = 14 + 40 * grow, outer = inner + 12 - frame;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265 / 6 + frame * 0.12;
        const double w = 0.12;
        p.drawPolygon(QPolygonF({QPointF(centre.x() + inner * std::cos(a - w), centre.y() + inner * std::sin(a - w)),
                                 QPointF(centre.x() + outer * std::cos(a), centre.y() + outer * std::sin(a)),
                                 QPointF(centre.x() + inner * std::cos(a + w), centre.y() + inner * std::sin(a + w))}));
    }
    p.setPen(QPen(QColor(255, 220, 120, fade), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, inner, inner * 0.8);
    return image;
}

}  // namespace

void WriteBattleMarks(Output& out)
{
    const Palette palette = ScenePalette(Scene::Battle);
    // Small sheet: shadow, floating shadow, a beast's wide shadow and its
    // floating one, the marker; feet at (48, 140).
    out.WritePicture(IDS_BA_KAGE0,
                     BattleSheet({Shadow(96, 144, 48, 138, 22, 7), Shadow(96, 144, 48, 138, 14, 4),
                                  Shadow(96, 144, 48, 136, 34, 9), Shadow(96, 144, 48, 136, 22, 5),
                                  Marker(96, 144, 48, 137, 30, 10)},
                                 5, 1),
                     palette);
    // Large sheet: the same for the large monsters, feet at (144, 200).
    out.WritePicture(IDS_BA_KAGE1,
                     BattleSheet({Shadow(288, 216, 144, 196, 96, 24), Shadow(288, 216, 144, 196, 64, 14),
                                  Marker(288, 216, 144, 196, 104, 28), Shadow(288, 216, 144, 194, 120, 30),
                                  Shadow(288, 216, 144, 194, 80, 18), Canvas(288, 216)},
                                 3, 2),
                     palette);
    std::vector<QImage> digits;
    for (int d = 0; d < 10; ++d) digits.push_back(Digit(d, QColor(255, 236, 150), QColor(150, 30, 20)));
    for (int d = 0; d < 10; ++d) digits.push_back(Digit(d, QColor(200, 255, 200), QColor(20, 90, 40)));
    out.WritePicture(IDS_BA_KAZU, BattleSheet(digits, 10, 2), palette);
    out.WritePicture(IDS_BA_FUKI, BattleSheet({Overlay439(0), Overlay439(1), Overlay439(2)}, 3, 1), palette);
    std::vector<QImage> item;
    for (int f = 0; f < 8; ++f) item.push_back(Overlay8194(f));
    out.WritePicture(IDS_BA_ITEM, BattleSheet(item, 8, 1), palette);
    std::vector<QImage> burst;
    for (int f = 0; f < 10; ++f) burst.push_back(Burst8231(f));
    out.WritePicture(IDS_BA_BURST, BattleSheet(burst, 5, 2), palette);
}

}  // namespace datagen
