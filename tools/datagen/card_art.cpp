// The card table, 544 x 320: green baize in a wooden frame, a plate for the
// prize's icon and name, a sunken bed under each of the twelve table cards,
// the seats' plates with two small card beds each, and the skip button
// ("跳過") at 444,192 - 516,216.
//
// The card sheets: four sets, one per nation, each two rows of cells. A
// large cell is 48 x 64 (cell 0 the back, 1-9 the first suit, 11-19 the
// second suit, cell 10 empty); a small cell is 16 x 20 (cells 0-8 the first
// suit, 9-17 the second). The first suit is a red gem, the second a blue
// shield; each nation's set has its own back and border colour. Index 0
// around the rounded corners is transparent.
#include "tools/datagen/card_art.h"

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

constexpr int kTableWidth = 544;
constexpr int kTableHeight = 320;
constexpr int kCardWidth = 48;
constexpr int kCardHeight = 64;
constexpr int kSmallWidth = 16;
constexpr int kSmallHeight = 20;
constexpr int kSets = 4;

// Each nation's back colour (a ramp) and the pattern's trim.
constexpr uint8_t kBackRamp[kSets] = {kRed, kTeal, kGold, kBlue};
constexpr uint8_t kTrimRamp[kSets] = {kGold, kParchment, kRed, kGrey};

// Where the pips of a value 1-9 lie on a large card, as fractions of the
// face's width and height.
struct Pip {
    float x;
    float y;
};
const std::vector<Pip> kPips[10] = {
    {},
    {{0.5f, 0.5f}},
    {{0.5f, 0.25f}, {0.5f, 0.75f}},
    {{0.5f, 0.2f}, {0.5f, 0.5f}, {0.5f, 0.8f}},
    {{0.3f, 0.25f}, {0.7f, 0.25f}, {0.3f, 0.75f}, {0.7f, 0.75f}},
    {{0.3f, 0.25f}, {0.7f, 0.25f}, {0.5f, 0.5f}, {0.3f, 0.75f}, {0.7f, 0.75f}},
    {{0.3f, 0.2f}, {0.7f, 0.2f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.8f}, {0.7f, 0.8f}},
    {{0.3f, 0.2f}, {0.7f, 0.2f}, {0.5f, 0.35f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.8f}, {0.7f, 0.8f}},
    {{0.3f, 0.18f}, {0.7f, 0.18f}, {0.3f, 0.39f}, {0.7f, 0.39f}, {0.3f, 0.61f}, {0.7f, 0.61f}, {0.3f, 0.82f},
     {0.7f, 0.82f}},
    {{0.3f, 0.18f}, {0.7f, 0.18f}, {0.3f, 0.39f}, {0.7f, 0.39f}, {0.5f, 0.5f}, {0.3f, 0.61f}, {0.7f, 0.61f},
     {0.3f, 0.82f}, {0.7f, 0.82f}},
};

const char* const kDigits[10] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

ArtPath Rounded(const QRectF& rect, qreal radius)
{
    ArtPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The suit's sign centred at c: a red gem (suit 0) or a blue shield.
void DrawSuit(ArtPainter& p, QPointF c, qreal size, int suit)
{
    ArtPath sign;
    const qreal h = size / 2;
    if (suit == 0) {
        sign.moveTo(c.x(), c.y() - h);
        sign.lineTo(c.x() + h * 0.75, c.y());
        sign.lineTo(c.x(), c.y() + h);
        sign.lineTo(c.x() - h * 0.75, c.y());
        sign.closeSubpath();
        p.fillPath(sign, Ui(kRed + 3));
        p.setPen(QPen(Ui(kRed + 7), 1));
        p.drawPath(sign);
        p.fillRect(QRectF(c.x() - h * 0.2, c.y() - h * 0.45, h * 0.3, h * 0.3), Ui(kRed));
    } else {
        sign.moveTo(c.x() - h * 0.8, c.y() - h);
        sign.lineTo(c.x() + h * 0.8, c.y() - h);
        sign.lineTo(c.x() + h * 0.8, c.y());
        sign.quadTo(c.x() + h * 0.6, c.y() + h * 0.7, c.x(), c.y() + h);
        sign.quadTo(c.x() - h * 0.6, c.y() + h * 0.7, c.x() - h * 0.8, c.y());
        sign.closeSubpath();
        p.fillPath(sign, Ui(kBlue + 3));
        p.setPen(QPen(Ui(kBlue + 7), 1));
        p.drawPath(sign);
        p.setPen(QPen(Ui(kGold + 2), 1));
        p.drawLine(QPointF(c.x(), c.y() - h * 0.7), QPointF(c.x(), c.y() + h * 0.6));
    }
}

// A card's back: the nation's colour with a lattice and a gold medallion.
void DrawBack(ArtPainter& p, const QRectF& cell, int set, qreal radius)
{
    const QRectF face = cell.adjusted(1, 1, -1, -1);
    p.fillPath(Rounded(face, radius), Ui(kGrey + 1));
    const QRectF inner = face.adjusted(3, 3, -3, -3);
    p.fillPath(Rounded(inner, radius / 2), Ui(kBackRamp[set] + 5));
    p.save();
    p.setClipPath(Rounded(inner, radius / 2));
    p.setPen(QPen(Ui(kBackRamp[set] + 3), 1));
    const qreal step = cell.width() / 6;
    for (qreal d = -cell.height(); d < cell.width() + cell.height(); d += step) {
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d - inner.height(), inner.bottom()));
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + inner.height(), inner.bottom()));
    }
    p.restore();
    p.setPen(QPen(Ui(kTrimRamp[set] + 2), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Rounded(inner, radius / 2));
    const QPointF centre = inner.center();
    const qreal r = inner.width() / 4;
    p.setBrush(Ui(kTrimRamp[set] + 1));
    p.setPen(QPen(Ui(kTrimRamp[set] + 5), 1));
    p.drawEllipse(centre, r, r);
    p.setBrush(Ui(kBackRamp[set] + 6));
    p.drawEllipse(centre, r / 2, r / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kGrey + 12), 1));
    p.drawPath(Rounded(face, radius));
}

// A card's face: the nation's border, white paper, the suit's pips.
void DrawFace(ArtPainter& p, const QRectF& cell, int set, int suit, int value, bool large)
{
    const qreal radius = large ? 5 : 2;
    const QRectF face = cell.adjusted(large ? 1 : 0.5, large ? 1 : 0.5, large ? -1 : -0.5, large ? -1 : -0.5);
    p.fillPath(Rounded(face, radius), Ui(kTrimRamp[set] == kGrey ? kBlue + 2 : kBackRamp[set] + 2));
    const QRectF paper = face.adjusted(large ? 2 : 1, large ? 2 : 1, large ? -2 : -1, large ? -2 : -1);
    p.fillPath(Rounded(paper, radius - 1), Ui(kGrey));
    if (large) {
        const QRectF field = paper.adjusted(8, 12, -8, -12);
        for (const Pip& pip : kPips[value])
            DrawSuit(p, QPointF(field.left() + pip.x * field.width(), field.top() + pip.y * field.height()), 9, suit);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kGrey + 12), 1));
    p.drawPath(Rounded(face, radius));
}

uint8_t InkOf(int suit) { return static_cast<uint8_t>(suit == 0 ? kRed + 6 : kBlue + 6); }

IndexedImage LargeCards()
{
    QImage image = Canvas(10 * kCardWidth, 2 * kSets * kCardHeight);
    {
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        for (int set = 0; set < kSets; ++set) {
            for (int n = 0; n < 20; ++n) {
                if (n == 10) continue;
                const QRectF cell((n % 10) * kCardWidth, (n / 10 + 2 * set) * kCardHeight, kCardWidth, kCardHeight);
                if (n == 0) {
                    DrawBack(p, cell, set, 5);
                } else {
                    DrawFace(p, cell, set, n / 10, n % 10, true);
                }
            }
        }
    }
    IndexedImage out = ToInterface(image, 0);
    for (int set = 0; set < kSets; ++set) {
        for (int n = 1; n < 20; ++n) {
            if (n == 10) continue;
            const int x = (n % 10) * kCardWidth;
            const int y = (n / 10 + 2 * set) * kCardHeight;
            const int suit = n / 10;
            DrawLabel(out, x + 5, y + 4, kDigits[n % 10], InkOf(suit), 12, true);
            DrawLabel(out, x + kCardWidth - 11, y + kCardHeight - 16, kDigits[n % 10], InkOf(suit), 12, true);
        }
    }
    return out;
}

IndexedImage SmallCards()
{
    QImage image = Canvas(9 * kSmallWidth, 2 * kSets * kSmallHeight);
    {
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        for (int set = 0; set < kSets; ++set) {
            for (int n = 0; n < 18; ++n) {
                const QRectF cell((n % 9) * kSmallWidth, (n / 9) * kSmallHeight + 2 * kSmallHeight * set, kSmallWidth,
                                  kSmallHeight);
                DrawFace(p, cell, set, n / 9, n % 9 + 1, false);
            }
        }
    }
    IndexedImage out = ToInterface(image, 0);
    for (int set = 0; set < kSets; ++set)
        for (int n = 0; n < 18; ++n)
            DrawLabel(out, (n % 9) * kSmallWidth + 4, (n / 9) * kSmallHeight + 2 * kSmallHeight * set + 4,
                      kDigits[n % 9 + 1], InkOf(n / 9), 12, true);
    return out;
}

IndexedImage Table()
{
    QImage image = Canvas(kTableWidth, kTableHeight);
    {
        ArtPainter p(&image);
        // Baize: the green ramp, lighter under the lamp at the middle.
        for (int y = 0; y < kTableHeight; ++y) {
            for (int x = 0; x < kTableWidth; ++x) {
                const double dx = (x - kTableWidth / 2.0) / kTableWidth;
                const double dy = (y - 120.0) / kTableHeight;
                const int shade = 4 + static_cast<int>((dx * dx + dy * dy) * 10) + (Noise(x, y, 389) % 3 == 0);
                image.setPixelColor(x, y, Ui(kGreen + std::min(shade, 7)));
            }
        }
        // The prize's plate: the icon's well and the name's field.
        p.fillRect(QRect(4, 4, 260, 40), Ui(kParchment + 1));
        Inset(p, QRect(6, 6, 36, 36), Ui(kParchment + 4));
        Inset(p, QRect(48, 14, 212, 26), Ui(kParchment + 2));
        p.setPen(QPen(Ui(kGold + 3), 1));
        p.drawRect(QRect(4, 4, 259, 39));
        // The beds of the table cards.
        for (int position = 0; position < 12; ++position) {
            const int x = 38 + 84 * (position % 6);
            const int y = position < 6 ? 52 : 124;
            Inset(p, QRect(x - 2, y - 2, 52, 68), Ui(kGreen + 7));
        }
        // The seats' plates: three rows a side, two small card beds and the
        // total's field on each.
        for (int side = 0; side < 2; ++side) {
            const int left = side == 0 ? 4 : 276;
            p.fillRect(QRect(left, 224, 264, 92), Ui(kParchment + 1));
            p.setPen(QPen(Ui(kGold + 3), 1));
            p.drawRect(QRect(left, 224, 263, 91));
            for (int row = 0; row < 3; ++row) {
                const int y = 230 + 30 * row;
                Inset(p, QRect(left + 4, y, 168, 22), Ui(kParchment + 2));
                Inset(p, QRect(left + 178, y - 1, 38, 23), Ui(kParchment + 5));
                Inset(p, QRect(left + 222, y, 38, 22), Ui(kParchment + 2));
            }
        }
        // The skip button.
        const QRect skip(444, 192, 73, 25);
        p.fillRect(skip, Ui(kParchment + 2));
        p.setPen(QPen(Ui(kParchment), 1));
        p.drawLine(skip.topLeft(), skip.topRight());
        p.drawLine(skip.topLeft(), skip.bottomLeft());
        p.setPen(QPen(Ui(kParchment + 12), 1));
        p.drawLine(skip.bottomLeft(), skip.bottomRight());
        p.drawLine(skip.topRight(), skip.bottomRight());
        WoodFrame(p, image.rect(), 3);
    }
    IndexedImage out = ToInterface(image, 0);
    DrawEngraved(out, 480 - LabelWidth("跳過", 14) / 2, 197, "跳過", 14);
    return out;
}

}  // namespace

void WriteCardArt(Output& out)
{
    out.WritePicture(IDS_CARD, Table(), ScenePalette(Scene::City));
    out.WritePicture(IDS_WP_CARD, LargeCards(), ScenePalette(Scene::City));
    out.WritePicture(IDS_WP_CARD1, SmallCards(), ScenePalette(Scene::City));
}

}  // namespace datagen
