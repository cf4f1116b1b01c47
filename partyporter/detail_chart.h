// The geometry of the character detail popup's two charts, in the popup's
// units: the diamond of four values, each a percentage of the radius (top,
// right, bottom, left), and the personality point, which maps the square of
// the order/chaos and good/evil deviations onto the chart's circle.
#pragma once

#include "platform/geometry.h"

struct ChartBox {
    int x;
    int y;
    int w;
    int h;
};

// The top, right, bottom and left points of the diamond.
void GetDiamondPoints(platform::POINT out[4], const ChartBox& box, const int values[4]);
// The personality point: the centre for a character without leaning; order
// lies up, chaos down, good left and evil right.
platform::POINT GetAlignmentPoint(const ChartBox& box, int order, int chaos, int good, int evil);
