// A colour made lighter or darker, as the art's colours are shaded: through
// hue, saturation and value held in 16 bits, the value scaled by a factor in
// percent (above 100 lighter, the saturation giving way where the value
// would pass its top). The arithmetic is the generator's own (single
// precision, each operation rounded on its own), so a shade is the same bits
// whatever Qt release links the generator. Blends and fractions of alpha
// round to 16-bit channels the same way.
#pragma once

#include <QColor>

namespace datagen {

// factor > 100 lightens, below 100 darkens by 10000 / factor; 0 or less
// leaves the colour. The alpha stays.
QColor Lighter(const QColor& colour, int factor);
// factor > 100 darkens, below 100 lightens by 10000 / factor; 0 or less
// leaves the colour.
QColor Darker(const QColor& colour, int factor);

// a + (b - a) * t for each channel (t from 0 to 1), opaque.
QColor Blend(const QColor& a, const QColor& b, double t);
// The colour with an alpha of the given fraction (clamped to 0..1).
QColor WithAlpha(const QColor& colour, double alpha);

}  // namespace datagen
