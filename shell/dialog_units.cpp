/*
 * Converts between a font's dialog units and pixels, rounding to the nearest.
 */
#include "shell/dialog_units.h"

#include "platform/dialog_template.h"
#include "platform/geometry.h"

using namespace platform;

namespace {

// Half the denominator is added away from zero: 7 / 2 gives 4 and -7 / 2 gives -4. The product is
// 64 bits wide so it cannot overflow; a zero denominator gives -1.
int MulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

int DialogUnitsToPixels(const char* face, int points, int x, int y, SIZE* out, bool toPixels)
{
    const DialogBaseUnits units = GetFontDialogBaseUnits(face, points);
    SIZE size;
    if (toPixels) {
        size = SIZE{MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8)};
    } else {
        size = SIZE{MulDiv(x, 4, units.cx), MulDiv(y, 8, units.cy)};
    }
    if (out) *out = size;
    return size.cy;
}
