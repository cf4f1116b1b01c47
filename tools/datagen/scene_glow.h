// A light in a painted scene: a round core in its halo that fades out to
// three and a half times the core's radius (the moon, a star, a lamp).
#pragma once

#include <QColor>

#include "tools/datagen/art_painter.h"

namespace datagen {

void Glow(ArtPainter& p, double x, double y, double r, const QColor& core, const QColor& halo);

}  // namespace datagen
