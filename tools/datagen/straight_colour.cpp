/*
 * Undoes a pixel's alpha premultiplication: at alpha 128, a channel of 64 becomes (16320 + 64) /
 * 128 = 128.
 */
#include "tools/datagen/straight_colour.h"

#include <algorithm>

namespace datagen {

QRgb StraightColour(QRgb premultiplied)
{
    const int a = qAlpha(premultiplied);
    if (a == 255) return premultiplied;
    // Keeps the division below from dividing by zero.
    if (a == 0) return 0;
    const auto straight = [a](int c) { return std::min(255, (c * 255 + a / 2) / a); };
    return qRgba(straight(qRed(premultiplied)), straight(qGreen(premultiplied)), straight(qBlue(premultiplied)), a);
}

}  // namespace datagen
