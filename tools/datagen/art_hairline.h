// Lines a pixel wide or less, drawn pixel by pixel along their main
// direction as a line of the raster engine's own kind: at each step the
// line's place across is shared between the two pixels it falls between,
// the ends take the part of their pixel the line reaches, and a dash
// pattern (in whole 64ths of a pixel, counted pixel by pixel along the main
// direction) switches the steps on and off.
#pragma once

#include <QPointF>

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/datagen/art_path.h"
#include "tools/datagen/art_raster.h"

namespace datagen {

struct HairPen {
    bool caps = true;  // square or round caps: the open ends reach half a pixel further
    // The dash pattern's lengths in pixels (dash, gap, dash, ...); empty
    // for a solid line.
    std::vector<double> dashes;
    double dashOffset = 0;  // in pixels
};

// Calls pixel(x, y, cover) for each pixel the lines (in the picture's
// pixels) touch inside box, cover 1-255, in the order they are drawn; a
// pixel two pieces reach is given twice.
using HairPixel = std::function<void(int x, int y, int cover)>;
void DrawHairlines(const std::vector<Polyline>& lines, const HairPen& pen, const PixelBox& box, const HairPixel& pixel);

// The pixel a point a pixel wide or less fills: its coordinates rounded,
// halves up; false for a point outside the box or not finite.
bool HairPoint(const QPointF& p, const PixelBox& box, int* x, int* y);

}  // namespace datagen
