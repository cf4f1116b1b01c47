#include "partyporter/detail_chart.h"

#include <algorithm>
#include <cmath>

namespace {

// Sane values are 0-150; a damaged record's are kept near the chart, so
// that no line runs for millions of pixels.
long long Bounded(long long value) { return std::clamp(value, -1000LL, 1000LL); }

}  // namespace

void GetDiamondPoints(platform::POINT out[4], const ChartBox& box, const int values[4])
{
    const long long hw = box.w / 2;
    const long long hh = box.h / 2;
    const long long cx = box.x + hw;
    const long long cy = box.y + hh;
    const long long top = Bounded(values[0]) * hh / 100;
    const long long right = Bounded(values[1]) * hw / 100;
    const long long bottom = Bounded(values[2]) * hh / 100;
    const long long left = Bounded(values[3]) * hw / 100;
    out[0] = platform::POINT{static_cast<int>(cx), static_cast<int>(cy - top)};
    out[1] = platform::POINT{static_cast<int>(cx + right), static_cast<int>(cy)};
    out[2] = platform::POINT{static_cast<int>(cx), static_cast<int>(cy + bottom)};
    out[3] = platform::POINT{static_cast<int>(cx - left), static_cast<int>(cy)};
}

platform::POINT GetAlignmentPoint(const ChartBox& box, int order, int chaos, int good, int evil)
{
    platform::POINT point{box.x + box.w / 2, box.y + box.h / 2};
    const long long p = Bounded(std::max(order, chaos)) - 50;
    const long long pSign = order > chaos ? -1 : 1;
    const long long q = Bounded(std::max(good, evil)) - 50;
    const long long qSign = good > evil ? -1 : 1;
    const long long m = std::max(p, q);
    if (m == 0) return point;
    // p and q are not both 0 here, so the length is at least 1.
    const long long length = static_cast<long long>(std::sqrt(static_cast<double>(p * p + q * q)));
    point.x += static_cast<int>(m * q / length * qSign * (box.w / 2) / 50);
    point.y += static_cast<int>(m * p / length * pSign * (box.h / 2) / 50);
    return point;
}
