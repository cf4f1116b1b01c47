#include "tools/datagen/minstrel_picture.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>

#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/own_palette.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

constexpr unsigned kPictureId = 517;  // RES\WI_UTA.BMH
constexpr int kWidth = 400;
constexpr int kHeight = 272;
constexpr int kBandTop = 230;  // the sung line stands at y 240, 16 pixels high

// The tavern's back wall of timber and plaster, a hearth on the left and a
// window onto the night on the right.
void Room(ArtPainter& p)
{
    QLinearGradient wall(0, 0, 0, kBandTop);
    wall.setColorAt(0, QColor(58, 36, 24));
    wall.setColorAt(1, QColor(110, 72, 44));
    p.fillRect(QRect(0, 0, kWidth, kBandTop), wall);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 24, 16));
    for (int x = 0; x < kWidth; x += 64) p.drawRect(QRect(x, 0, 8, kBandTop));
    p.drawRect(QRect(0, 34, kWidth, 8));
    // Floor boards.
    p.setBrush(QColor(78, 48, 28));
    p.drawRect(QRect(0, 186, kWidth, kBandTop - 186));
    p.setPen(QPen(QColor(52, 30, 18), 1));
    for (int y = 192; y < kBandTop; y += 9) p.drawLine(0, y, kWidth, y);
    p.setPen(Qt::NoPen);
    // The hearth and its fire.
    p.setBrush(QColor(96, 90, 86));
    p.drawRect(QRect(18, 88, 96, 100));
    p.setBrush(QColor(20, 12, 10));
    p.drawRoundedRect(QRect(34, 118, 64, 70), 24, 24);
    QRadialGradient fire(QPointF(66, 170), 34);
    fire.setColorAt(0, QColor(255, 240, 160));
    fire.setColorAt(0.4, QColor(250, 150, 40));
    fire.setColorAt(1, QColor(160, 40, 10, 0));
    p.setBrush(fire);
    p.drawEllipse(QPointF(66, 166), 30, 26);
    // The window with two moons' worth of night.
    p.setBrush(QColor(40, 24, 16));
    p.drawRect(QRect(300, 60, 70, 80));
    QLinearGradient night(0, 64, 0, 136);
    night.setColorAt(0, QColor(16, 20, 60));
    night.setColorAt(1, QColor(50, 60, 120));
    p.setBrush(night);
    p.drawRect(QRect(304, 64, 62, 72));
    p.setBrush(QColor(250, 240, 200));
    p.drawEllipse(QPointF(348, 84), 8, 8);
    for (int i = 0; i < 14; ++i) {
        p.drawRect(QRect(306 + static_cast<int>(Noise(i, 1, 517) % 58), 66 + static_cast<int>(Noise(i, 2, 517) % 60), 1, 1));
    }
    p.setBrush(QColor(40, 24, 16));
    p.drawRect(QRect(333, 60, 4, 80));
    p.drawRect(QRect(300, 98, 70, 4));
    // Warm light over everything from the fire.
    QRadialGradient glow(QPointF(70, 160), 260);
    glow.setColorAt(0, QColor(255, 180, 90, 70));
    glow.setColorAt(1, QColor(255, 180, 90, 0));
    p.setBrush(glow);
    p.drawRect(QRect(0, 0, kWidth, kBandTop));
}

// The minstrel on a stool, in a green cloak and a feathered hat, playing
// his lute.
void Minstrel(ArtPainter& p)
{
    const QPointF c(200, 150);
    p.setPen(Qt::NoPen);
    // The stool.
    p.setBrush(QColor(60, 34, 20));
    p.drawRect(QRectF(180, 180, 44, 8));
    p.drawRect(QRectF(184, 188, 5, 36));
    p.drawRect(QRectF(215, 188, 5, 36));
    // Legs and boots.
    p.setBrush(QColor(70, 50, 90));
    p.drawRect(QRectF(186, 170, 12, 44));
    p.drawRect(QRectF(206, 170, 12, 44));
    p.setBrush(QColor(40, 26, 18));
    p.drawRoundedRect(QRectF(180, 210, 20, 10), 4, 4);
    p.drawRoundedRect(QRectF(204, 210, 20, 10), 4, 4);
    // Cloak and body.
    ArtPath cloak;
    cloak.moveTo(c.x() - 30, c.y() + 34);
    cloak.cubicTo(c.x() - 34, c.y() - 10, c.x() - 20, c.y() - 56, c.x(), c.y() - 58);
    cloak.cubicTo(c.x() + 20, c.y() - 56, c.x() + 34, c.y() - 10, c.x() + 30, c.y() + 34);
    cloak.closeSubpath();
    p.setBrush(QColor(40, 110, 60));
    p.drawPath(cloak);
    p.setBrush(QColor(170, 40, 40));
    p.drawRect(QRectF(c.x() - 14, c.y() - 44, 28, 60));
    // Head and hat with its feather.
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(c.x(), c.y() - 70), 13, 15);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QPointF(c.x() + 2, c.y() - 62), 9, 5);
    p.setBrush(QColor(40, 110, 60));
    ArtPath hat;
    hat.moveTo(c.x() - 20, c.y() - 78);
    hat.cubicTo(c.x() - 10, c.y() - 98, c.x() + 14, c.y() - 98, c.x() + 22, c.y() - 80);
    hat.closeSubpath();
    p.drawPath(hat);
    p.setPen(QPen(QColor(240, 220, 120), 2));
    p.drawLine(QPointF(c.x() + 10, c.y() - 90), QPointF(c.x() + 34, c.y() - 112));
    p.setPen(Qt::NoPen);
    // The lute held across the body.
    p.save();
    p.translate(c.x() + 4, c.y() - 8);
    p.rotate(-28);
    p.setBrush(QColor(196, 130, 60));
    p.drawEllipse(QPointF(-10, 0), 22, 17);
    p.setBrush(QColor(60, 30, 16));
    p.drawEllipse(QPointF(-8, 0), 5, 5);
    p.setBrush(QColor(150, 96, 44));
    p.drawRect(QRectF(10, -3, 44, 6));
    p.drawRect(QRectF(52, -5, 10, 10));
    p.setPen(QPen(QColor(240, 230, 200), 0.6));
    p.drawLine(QPointF(-20, -1), QPointF(60, -1));
    p.drawLine(QPointF(-20, 1), QPointF(60, 1));
    p.restore();
    // Hands.
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(c.x() - 10, c.y() - 4), 5, 5);
    p.drawEllipse(QPointF(c.x() + 36, c.y() - 30), 5, 5);
    // Notes rising into the room.
    p.setBrush(QColor(250, 230, 150));
    for (int i = 0; i < 4; ++i) {
        const QPointF n(c.x() + 56 + 18 * i, c.y() - 70 - 14 * i);
        p.drawEllipse(n, 4, 3);
        p.drawRect(QRectF(n.x() + 3, n.y() - 14, 1.5, 14));
    }
}

QImage Painting()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 0));
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Room(p);
    Minstrel(p);
    // The band of the sung line: dark, with a thin gilt rule above it.
    QLinearGradient band(0, kBandTop, 0, kHeight);
    band.setColorAt(0, QColor(36, 22, 16));
    band.setColorAt(1, QColor(14, 8, 6));
    p.fillRect(QRect(0, kBandTop, kWidth, kHeight - kBandTop), band);
    p.fillRect(QRect(0, kBandTop, kWidth, 2), QColor(190, 150, 70));
    return image;
}

}  // namespace

void WriteMinstrelPicture(Output& out)
{
    const OwnPalettePicture picture = WithOwnPalette(Painting());
    out.WritePicture(kPictureId, picture.image, picture.palette);
}

}  // namespace datagen
