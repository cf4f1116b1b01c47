// The map overlay is a title cartouche and a compass rose in the sea corners;
// the symbol dialog is a parchment panel with eight portrait wells and a
// wooden column for its buttons; the mark is a gold frame with corner gems.
#include "tools/datagen/creation_art.h"

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

constexpr unsigned kMapOverlay = 521;
constexpr unsigned kSymbolBackground = 441;
constexpr unsigned kSelectionMark = 442;

constexpr int kMapWidth = 624;
constexpr int kMapHeight = 336;

// An eight-pointed star of long and short gold and wood points.
void CompassRose(ArtPainter& p, QPointF centre, double radius)
{
    // The pen, brush and render hint set from here on are undone by the restore at the end, so the
    // caller keeps its own drawing state.
    p.save();
    p.setRenderHint(ArtPainter::Antialiasing, true);
    p.setPen(QPen(Ui(kParchment + 14), 1));
    for (int i = 0; i < 8; ++i) {
        // Screen y grows downward, so taking off a quarter turn makes i = 0 point up, and the rest
        // follow clockwise. Even i are the four long points and odd i the short ones: at the map's
        // radius of 30 they reach 30 and 16.5 pixels.
        const double angle = i * M_PI / 4 - M_PI / 2;
        const double length = i % 2 == 0 ? radius : radius * 0.55;
        const QPointF tip = centre + QPointF(std::cos(angle), std::sin(angle)) * length;
        // The two shoulders lie 0.35 radians either side of the point's axis, 5.4 pixels out at
        // radius 30. Each point is split along that axis into two triangles of different shades,
        // which makes it look folded.
        const QPointF left = centre + QPointF(std::cos(angle - 0.35), std::sin(angle - 0.35)) * radius * 0.18;
        const QPointF right = centre + QPointF(std::cos(angle + 0.35), std::sin(angle + 0.35)) * radius * 0.18;
        ArtPath half;
        half.moveTo(centre);
        half.lineTo(left);
        half.lineTo(tip);
        half.closeSubpath();
        p.setBrush(Ui(i % 2 == 0 ? kGold + 2 : kParchment + 8));
        p.drawPath(half);
        ArtPath other;
        other.moveTo(centre);
        other.lineTo(right);
        other.lineTo(tip);
        other.closeSubpath();
        p.setBrush(Ui(i % 2 == 0 ? kGold + 5 : kParchment + 11));
        p.drawPath(other);
    }
    // With the last point's brush still set, the ring would be filled and cover the star's middle.
    // At radius 30 the ring lies 21.6 pixels out, so it crosses the long points and clears the
    // short ones.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kGold + 4), 1.5));
    p.drawEllipse(centre, radius * 0.72, radius * 0.72);
    p.setBrush(Ui(kGold + 1));
    p.drawEllipse(centre, 3, 3);
    p.restore();
}

IndexedImage MapOverlay()
{
    QImage image = Canvas(kMapWidth, kMapHeight);
    ArtPainter p(&image);
    // The title cartouche in the upper left.
    const QRect cartouche(22, 18, 132, 34);
    p.fillRect(cartouche, Ui(kParchment + 2));
    WoodFrame(p, cartouche, 3);
    Ornament(p, cartouche.left() + 12, cartouche.center().y(), 6);
    Ornament(p, cartouche.right() - 12, cartouche.center().y(), 6);
    // The centre is (570, 280), which puts the north tip at y 250. The N is placed at (566, 232)
    // by offsets of its own, so the rose and its letter have to be moved together.
    CompassRose(p, QPointF(kMapWidth - 54, kMapHeight - 56), 30);
    p.end();
    // The painter is ended before the picture is converted. Lettering comes afterwards because it
    // is written into the indexed picture, not into the QImage.
    IndexedImage overlay = ToInterface(image, 0);
    DrawEngraved(overlay, cartouche.left() + 34, cartouche.top() + 9, "世界地圖", 16);
    // The letter N above the rose's north point, in dark wood.
    DrawLabel(overlay, kMapWidth - 58, kMapHeight - 104, "N", Paper(15), 14, true);
    return overlay;
}

IndexedImage SymbolBackground()
{
    constexpr int kWidth = 432;
    constexpr int kHeight = 224;
    QImage image = Canvas(kWidth, kHeight);
    Parchment(image, image.rect(), 441);
    ArtPainter p(&image);
    CaptionBand(p, QRect(8, 8, 296, 28));
    // The eight wells the symbols lie in.
    for (int position = 0; position < 8; ++position) {
        // Four wells to a row, 72 pixels apart, with the rows 80 apart: position 5 lies at (96,
        // 128). A well is 64 x 72, the same size as the selection mark, so the two sizes must
        // change together.
        const int x = 24 + 72 * (position % 4);
        const int y = position < 4 ? 48 : 128;
        QRadialGradient g(QPointF(x + 32, y + 32), 50);
        g.setColorAt(0, Ui(kParchment + 4));
        g.setColorAt(1, Ui(kParchment + 9));
        p.fillRect(QRect(x, y, 64, 72), g);
        Inset(p, QRect(x - 2, y - 2, 68, 76), Qt::transparent);
    }
    // The column behind the buttons.
    p.fillRect(QRect(312, 8, 120 - 16, kHeight - 16), Ui(kParchment + 10));
    Inset(p, QRect(316, 32, 112, 88), Qt::transparent);
    Inset(p, QRect(316, 128, 112, 88), Qt::transparent);
    WoodFrame(p, image.rect(), 4);
    Ornament(p, 372, 20, 7);
    p.end();
    IndexedImage background = ToInterface(image);
    DrawEngraved(background, 24, 14, "請選擇你的符號", 16);
    return background;
}

IndexedImage SelectionMark()
{
    // Drawn directly in palette indexes, so no conversion follows. Pixels left untouched stay 0,
    // which keeps the middle of the mark transparent.
    IndexedImage mark(64, 72, 0);
    // Draws one ring a single pixel wide. Insets 0 to 3 together make a border four pixels thick;
    // inset 3, for example, fills rows 3 and 68 and columns 3 and 60.
    auto frame = [&](int inset, uint8_t index) {
        for (int x = inset; x < 64 - inset; ++x) {
            mark.At(x, inset) = index;
            mark.At(x, 71 - inset) = index;
        }
        for (int y = inset; y < 72 - inset; ++y) {
            mark.At(inset, y) = index;
            mark.At(63 - inset, y) = index;
        }
    };
    frame(0, GoldIx(6));
    frame(1, GoldIx(2));
    frame(2, GoldIx(0));
    frame(3, GoldIx(4));
    // A gem of red in each corner, set in gold.
    const int corners[4][2] = {{5, 5}, {58, 5}, {5, 66}, {58, 66}};
    // The gems go on after the rings because they overlap the inner two: the one at (5, 5) covers
    // 2 to 8 both ways.
    for (const auto& c : corners) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                // Counting steps across plus steps down gives a diamond: distance 3 is the gold
                // rim, 1 and 2 the red body, and 0 a different red at the centre.
                const int d = std::abs(dx) + std::abs(dy);
                if (d > 3) continue;
                mark.At(c[0] + dx, c[1] + dy) = d == 3 ? GoldIx(5) : d == 0 ? static_cast<uint8_t>(kRed + 1)
                                                                             : static_cast<uint8_t>(kRed + 3);
            }
        }
    }
    return mark;
}

}  // namespace

void WriteCreationArt(Output& out)
{
    out.WritePicture(kMapOverlay, MapOverlay(), ScenePalette(Scene::Map));
    // The dialog's background and its mark share one palette, so a gold index means the same
    // colour in both.
    const Palette city = ScenePalette(Scene::City);
    out.WritePicture(kSymbolBackground, SymbolBackground(), city);
    out.WritePicture(kSelectionMark, SelectionMark(), city);
}

}  // namespace datagen
