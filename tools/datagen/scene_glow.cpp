/*
 * Paints a light as two discs, the wide fading halo first and the core over it, and leaves the
 * painter's pen and brush changed.
 */
#include "tools/datagen/scene_glow.h"

#include <QPoint>
#include <QPointF>
#include <QRadialGradient>

#include "tools/datagen/art_painter.h"

namespace datagen {

void Glow(ArtPainter& p, double x, double y, double r, const QColor& core, const QColor& halo)
{
    QRadialGradient g(QPointF(x, y), r * 3.5);
    QColor outer = halo;
    // The edge keeps the halo's own hue at zero alpha, so it thins out without a tint.
    outer.setAlpha(0);
    g.setColorAt(0, halo);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(x, y), r * 3.5, r * 3.5);
    p.setBrush(core);
    p.drawEllipse(QPointF(x, y), r, r);
}

}  // namespace datagen
