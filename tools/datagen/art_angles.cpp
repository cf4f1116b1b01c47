#include "tools/datagen/art_angles.h"

#include <cmath>

namespace datagen {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// Taylor series on |x| <= pi / 4, where the terms up to x^17 leave less than
// the last bit of a double.
Turn SmallTurn(double x)
{
    const double x2 = x * x;
    double s = 1.0 / 355687428096000.0;  // 1 / 17!
    double c = 1.0 / 20922789888000.0;   // 1 / 16!
    const double sinTerms[] = {-1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0,
                               -1.0 / 5040.0,          1.0 / 120.0,        -1.0 / 6.0,        1.0};
    const double cosTerms[] = {-1.0 / 87178291200.0, 1.0 / 479001600.0, -1.0 / 3628800.0, 1.0 / 40320.0,
                               -1.0 / 720.0,         1.0 / 24.0,        -1.0 / 2.0,       1.0};
    for (double t : sinTerms) s = s * x2 + t;
    for (double t : cosTerms) c = c * x2 + t;
    return {c, s * x};
}

}  // namespace

Turn TurnOf(double degrees)
{
    // fmod is exact; the quarter turns are taken off exactly.
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    int quarter = 0;
    while (d > 45.0) {
        d -= 90.0;
        ++quarter;
    }
    const Turn t = SmallTurn(d * kRadiansPerDegree);
    switch (quarter % 4) {
    case 0: return t;
    case 1: return {-t.sin, t.cos};
    case 2: return {-t.cos, -t.sin};
    default: return {t.sin, -t.cos};
    }
}

}  // namespace datagen
