// Cosine and sine of an angle in degrees from additions and multiplications
// only, so that a shape's points are the same bits on every processor and C
// library (the C library's sin and cos differ in their last bit between its
// variants).
#pragma once

namespace datagen {

struct Turn {
    double cos;
    double sin;
};

Turn TurnOf(double degrees);

}  // namespace datagen
