// The area a pen covers along polylines, as closed polygons all turning the
// same way, so that filled by the non-zero rule they make the pen's whole
// trace: a band along every piece, the joins and the open ends' caps. A
// pen wider than a hairline follows a line's curves as the raster engine
// does: its band along a curve lies between the curves beside it.
#pragma once

#include <vector>

#include "tools/datagen/art_path.h"

namespace datagen {

enum class Cap { Flat, Square, Round };
enum class Join { Bevel, Miter, Round };

struct PenShape {
    double width = 1;
    Cap cap = Cap::Square;
    Join join = Join::Bevel;
    // A hairline (a pixel wide or less on the picture): each piece a pixel
    // thick across its main direction, as a line drawn pixel by pixel.
    bool thin = false;
    // How far a miter may reach beyond the join's outer corners, in pen
    // widths; a longer one is cut square across at that length.
    double miterLimit = 2;
    // How closely a curve's trace is cut into straight pieces, in the
    // lines' own units.
    double flatness = 0.25;
};

std::vector<Polyline> StrokeOutline(const std::vector<Polyline>& lines, const PenShape& pen);

}  // namespace datagen
