// A colour made lighter or darker, as the art's colours are shaded: through
// hue, saturation and value held in 16 bits, the value scaled by a factor in
// percent (above 100 lighter, the saturation giving way where the value
// would pass its top). The arithmetic is the generator's own (single
// precision, each operation rounded on its own), so a shade is the same bits
// whatever Qt release links the generator.
#pragma once

#include <QColor>

namespace datagen {

// factor > 100 lightens, below 100 darkens by 10000 / factor; 0 or less
// leaves the colour. The alpha stays.
QColor Lighter(const QColor& colour, int factor);
// factor > 100 darkens, below 100 lightens by 10000 / factor; 0 or less
// leaves the colour.
QColor Darker(const QColor& colour, int factor);

}  // namespace datagen
