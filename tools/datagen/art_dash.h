// A pen's dash pattern: the lengths of its dashes and gaps for each pen
// style, and polylines cut into their dashes.
#pragma once

#include <QPen>

#include <vector>

#include "tools/datagen/art_path.h"

namespace datagen {

// The pattern in pen widths (dash, gap, dash, ...): Qt's fixed patterns
// for its styles, a custom pattern as the pen holds it; empty for a solid
// pen.
std::vector<double> DashPatternOf(const QPen& pen);

// The dashes of lines (open polylines), pattern and offset in the lines'
// own units; the pattern starts afresh on each line, offset into it.
std::vector<Polyline> Dashed(const std::vector<Polyline>& lines, const std::vector<double>& pattern, double offset);

}  // namespace datagen
