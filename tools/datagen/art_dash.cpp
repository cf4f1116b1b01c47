/*
 * Turns a pen's style into dash and gap lengths and cuts polylines by such lengths. DashPatternOf
 * counts in pen widths while Dashed measures in the lines' units, so the pattern has to be scaled
 * in between. Even places in a pattern are dashes, odd ones gaps, and both functions depend on an
 * even count.
 */
#include "tools/datagen/art_dash.h"

#include <QList>
#include <QPen>
#include <QPointF>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "tools/datagen/art_path.h"

namespace datagen {

std::vector<double> DashPatternOf(const QPen& pen)
{
    switch (pen.style()) {
    case Qt::DashLine: return {4, 2};
    case Qt::DotLine: return {1, 2};
    case Qt::DashDotLine: return {4, 2, 1, 2};
    case Qt::DashDotDotLine: return {4, 2, 1, 2, 1, 2};
    case Qt::CustomDashLine: {
        const QList<qreal> custom = pen.dashPattern();
        std::vector<double> pattern(custom.begin(), custom.end());
        // An odd count repeats to make whole pairs of dash and gap.
        if (pattern.size() % 2 != 0) pattern.insert(pattern.end(), custom.begin(), custom.end());
        return pattern;
    }
    // An empty pattern makes Dashed return the lines uncut.
    default: return {};
    }
}

std::vector<Polyline> Dashed(const std::vector<Polyline>& lines, const std::vector<double>& pattern, double offset)
{
    double length = 0;
    for (double piece : pattern) length += piece;
    // A pattern without length would never use up a segment in the loop below.
    if (pattern.empty() || !(length > 0) || !std::isfinite(length) || !std::isfinite(offset)) return lines;
    std::vector<Polyline> dashes;
    for (const Polyline& line : lines) {
        std::vector<QPointF> pts = line.points;
        if (pts.empty()) continue;
        if (line.closed && pts.size() > 2) pts.push_back(pts.front());
        // Where the pattern stands: piece index and the length left of it.
        size_t index = 0;
        double left = pattern[0];
        double skip = std::fmod(offset, length);
        if (skip < 0) skip += length;
        // With pattern 4, 2 and offset 5 the dash is passed, and the line starts with 1 left of
        // the gap.
        while (skip >= left) {
            skip -= left;
            index = (index + 1) % pattern.size();
            left = pattern[index];
        }
        left -= skip;
        Polyline dash;
        if (index % 2 == 0) dash.points.push_back(pts.front());
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const QPointF a = pts[i], b = pts[i + 1];
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            const double segment = std::sqrt(dx * dx + dy * dy);
            double done = 0;
            // A piece ending exactly at the corner is finished on the next segment, so a gap that
            // ends with the line starts no stray dash.
            while (segment - done > left) {
                done += left;
                const QPointF at(a.x() + dx * done / segment, a.y() + dy * done / segment);
                if (index % 2 == 0) {
                    dash.points.push_back(at);
                    dashes.push_back(std::move(dash));
                    dash = Polyline();
                } else {
                    dash.points.push_back(at);
                }
                index = (index + 1) % pattern.size();
                left = pattern[index];
            }
            left -= segment - done;
            // Corners inside a dash are kept, so it bends with the line.
            if (index % 2 == 0) dash.points.push_back(b);
        }
        // The line's end cuts the last dash short.
        if (index % 2 == 0 && !dash.points.empty()) dashes.push_back(std::move(dash));
    }
    return dashes;
}

}  // namespace datagen
