// The painter's pictures hold premultiplied colour (Canvas, and every
// QImage the generator paints into, is Format_ARGB32_Premultiplied). Where
// the generator needs the colour itself, it divides here, in exact integer
// arithmetic, so that a picture gives the same bytes on every processor.
#pragma once

#include <QColor>
#include <QRgb>

namespace datagen {

// The straight colour of a premultiplied pixel, each channel rounded to the
// nearest: (c * 255 + a / 2) / a. A pixel of alpha 0 is transparent black; a
// channel above its alpha (no premultiplied colour) is taken as full.
QRgb StraightColour(QRgb premultiplied);

}  // namespace datagen
