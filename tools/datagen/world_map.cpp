/*
 * Generates the world map and its route overlay from the road path table, so that the terrain fits
 * the roads. CollectLandmarks splits the roads into land and sea pieces; WorldMap decides land or
 * sea for each pixel from its distance to them, floods outwards from the coast to measure depth,
 * and then picks colours. Noise from fixed seeds roughens coasts and borders while keeping the
 * result repeatable. WriteWorldMap checks the finished map against the roads and writes both
 * pictures.
 */
#include "tools/datagen/world_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <vector>

#include "resources/data_file_ids.h"
#include "resources/road_paths.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

namespace {

using resources::kPathPoints;
using resources::kRoadCount;
using resources::MapPoint;
using resources::RoadPath;
using resources::RoadPathTable;

constexpr int W = kWorldMapWidth;
constexpr int H = kWorldMapHeight;

// Ramp starts of the map palette.
enum : int {
    kSea = 16, kPlains = 64, kForest = 72, kDesert = 80, kSnow = 88, kCoast = 128, kBeach = 136,
    kMountains = 144, kHills = 160, kRoads = 176, kOpenSea = 208, kFoam = 240,
};

// The fairy isle, off the north-east coast.
constexpr double kFairyX = 578, kFairyY = 38, kFairyRx = 24, kFairyRy = 15;

uint32_t Hash(int x, int y, int seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The low 16 bits, 0 to 65535, map to -1 to 1.
double Lattice(int x, int y, int seed) { return (Hash(x, y, seed) & 0xFFFF) / 32767.5 - 1.0; }

double ValueNoise(double x, double y, int seed)
{
    // Floor, not a plain cast, because warped or negative coordinates must round downwards to keep
    // the fraction in 0 to 1.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    // Smoothed weights flatten out at the lattice lines, where straight blending would leave
    // visible creases; a fraction of 0.25 becomes about 0.156.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Roughly -1..1, features of about 40 pixels with detail of about 10.
double Noise(double x, double y, int seed)
{
    // The weights add up to 1, which keeps the sum within -1 to 1. The second layer has its own
    // seed so the two don't repeat each other.
    return 0.65 * ValueNoise(x / 40, y / 40, seed) + 0.35 * ValueNoise(x / 11, y / 11, seed + 7);
}

double Square(double v) { return v * v; }

// Squared distances, to keep the per-pixel searches light.
double SegmentDistance2(double px, double py, MapPoint a, MapPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = dx * dx + dy * dy;
    // A segment of no length falls back to the distance from a. Clamping t measures beyond the
    // ends from the nearer end: for (0,0) to (10,0), the point (13,4) has t 1.3, clamped to 1, and
    // the result is 9 + 16 = 25.
    double t = len > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Square(px - (a.x + t * dx)) + Square(py - (a.y + t * dy));
}

double PointDistance2(double px, double py, MapPoint p) { return Square(px - p.x) + Square(py - p.y); }

struct Segment {
    MapPoint a, b;
};

struct Landmarks {
    std::vector<Segment> land;  // between two land points
    std::vector<Segment> sea;   // the sea half of every segment that touches a sea point
    std::vector<MapPoint> landPoints;
    std::vector<MapPoint> seaPoints;
    // Runs parallel to landPoints: entry i is the terrain of point i, so the two must be filled
    // together.
    std::vector<int> landKinds;
};

Landmarks CollectLandmarks()
{
    Landmarks m;
    for (int r = 0; r < kRoadCount; ++r) {
        const RoadPath& road = RoadPathTable[r];
        const int n = resources::RoadPathLength(road);
        for (int i = 0; i < n; ++i) {
            const bool sea = road.Terrain[i] == resources::PATH_SEA;
            if (sea) m.seaPoints.push_back(road.Points[i]);
            if (!sea) {
                m.landPoints.push_back(road.Points[i]);
                m.landKinds.push_back(road.Terrain[i]);
            }
            // The last point has no segment after it.
            if (i + 1 == n) continue;
            const MapPoint a = road.Points[i], b = road.Points[i + 1];
            const bool nextSea = road.Terrain[i + 1] == resources::PATH_SEA;
            // Where a road meets the water, just the half on the sea point's side counts as sea.
            // The other half is not recorded as land; the land point itself holds the shore there.
            const MapPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            if (!sea && !nextSea) m.land.push_back({a, b});
            if (sea && nextSea) m.sea.push_back({a, b});
            if (sea && !nextSea) m.sea.push_back({a, mid});
            if (!sea && nextSea) m.sea.push_back({mid, b});
        }
    }
    return m;
}

bool InFairyIsle(double x, double y, double n)
{
    const double ex = (x - kFairyX) / kFairyRx, ey = (y - kFairyY) / kFairyRy;
    // The noise moves the ellipse's limit between 0.65 and 1.35, so the isle gets an uneven shore.
    return ex * ex + ey * ey < 1.0 + 0.35 * n;
}

// Turns noise of -1 to 1 into a ramp step: with size 6, noise 0 gives step 3. The clamp catches
// noise of exactly 1, which would give step 6.
int Shade(double n, int size) { return std::clamp(static_cast<int>((n + 1) * 0.5 * size), 0, size - 1); }

}  // namespace

IndexedImage WorldMap()
{
    const Landmarks m = CollectLandmarks();
    IndexedImage map(W, H);
    std::vector<uint8_t> land(static_cast<size_t>(W) * H, 0);
    std::vector<int> kind(static_cast<size_t>(W) * H, 2);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const double n = Noise(x, y, 1);
            double dLand = 1e9, dSea = 1e9, dPoint = 1e9;
            for (const Segment& s : m.land) dLand = std::min(dLand, SegmentDistance2(x, y, s.a, s.b));
            for (const Segment& s : m.sea) dSea = std::min(dSea, SegmentDistance2(x, y, s.a, s.b));
            // The root is taken once per pixel, after the search, as the smallest square belongs
            // to the smallest distance.
            dLand = std::sqrt(dLand);
            dSea = std::sqrt(dSea);
            // The nearest land point, looked up through a warp so that the
            // borders between kinds of land wander.
            const double wx = x + 14 * Noise(x, y, 11), wy = y + 14 * Noise(x, y, 12);
            // The road table must hold at least one land point, because landKinds[nearest] is read
            // below for pixels outside the isle.
            int nearest = 0;
            for (size_t i = 0; i < m.landPoints.size(); ++i) {
                const double d = PointDistance2(wx, wy, m.landPoints[i]);
                if (d < dPoint) {
                    dPoint = d;
                    nearest = static_cast<int>(i);
                }
            }
            double dSeaPoint = 1e9;
            for (const MapPoint& p : m.seaPoints) dSeaPoint = std::min(dSeaPoint, PointDistance2(x, y, p));
            dSeaPoint = std::sqrt(dSeaPoint);
            // Measured from the true position, not the warped one, since it protects the ground
            // right at the road points.
            double dOwnPoint = 1e9;
            for (const MapPoint& p : m.landPoints) dOwnPoint = std::min(dOwnPoint, PointDistance2(x, y, p));
            dOwnPoint = std::sqrt(dOwnPoint);
            // From here to the isle test the order matters, as later rules overrule earlier ones.
            // Land first reaches 12 to 36 pixels from a land road, depending on the noise.
            bool isLand = dLand < 24 + 12 * n;
            // Sea roads cut channels through that land, but not close to a land point or land
            // road. With noise 0, a pixel 20 from a land road and 25 from a sea road becomes sea.
            if (dSea < 26 + 8 * n && dOwnPoint > 8 && dLand > 3) isLand = false;
            // Keeps the roads themselves and their points on dry ground whatever the noise says.
            if (dOwnPoint <= 4 || dLand <= 2) isLand = true;
            // Sea points win even over the previous rule, so a ship's path stays on water where
            // both lie close together.
            if (dSeaPoint <= 4) isLand = false;
            if (InFairyIsle(x, y, n)) isLand = true;
            land[static_cast<size_t>(y) * W + x] = isLand ? 1 : 0;
            // Kind -1 marks the isle, which the colouring below treats apart from the road
            // terrains.
            kind[static_cast<size_t>(y) * W + x] = InFairyIsle(x, y, n) ? -1 : m.landKinds[nearest];
        }
    }
    // The distance of every pixel from the other side of the coast.
    std::vector<int> coast(static_cast<size_t>(W) * H, -1);
    std::deque<int> queue;
    // Seeds the flood with the pixels on both sides of the coast, at distance 1. The map's border
    // does not count as coast.
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int i = y * W + x;
            bool edge = false;
            for (int k = 0; k < 4 && !edge; ++k) {
                // k 0 to 3 gives the right, left, lower and upper neighbour.
                const int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                if (nx >= 0 && ny >= 0 && nx < W && ny < H && land[static_cast<size_t>(ny) * W + nx] != land[i]) edge = true;
            }
            if (edge) {
                coast[i] = 1;
                queue.push_back(i);
            }
        }
    }
    // First in, first out means a pixel is reached by its shortest way first, so its distance is
    // final once set. Distances count steps between the four neighbours.
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        const int x = i % W, y = i / W;
        for (int k = 0; k < 4; ++k) {
            const int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
            if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
            const int j = ny * W + nx;
            // Land spreads over land and sea over sea, so each side measures its own way to the
            // shore.
            if (coast[j] >= 0 || land[j] != land[i]) continue;
            coast[j] = coast[i] + 1;
            queue.push_back(j);
        }
    }
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t i = static_cast<size_t>(y) * W + x;
            // A pixel the flood did not reach still has -1 and is treated as far from the coast.
            const int d = coast[i] < 0 ? 99 : coast[i];
            const double n = Noise(x, y, 5);
            // Three times the coordinates gives features a third of the size, for grain within the
            // broad patches of n.
            const double fine = Noise(x * 3.0, y * 3.0, 9);
            uint8_t c;
            // Water goes by distance: broken foam at the shore, the coast ramp up to 7, the sea
            // ramp up to 39 and open sea beyond. At distance 20 the sea step is 12 / 3 = 4, plus 0
            // or 1 from the grain.
            if (!land[i]) {
                if (d == 1 && fine > 0.2)
                    c = static_cast<uint8_t>(kFoam + Shade(fine, 6));
                else if (d <= 7)
                    c = static_cast<uint8_t>(kCoast + std::min(7, d - 1 + Shade(fine, 2)));
                else if (d < 40)
                    c = static_cast<uint8_t>(kSea + std::clamp((d - 8) / 3 + Shade(fine, 2), 0, 15));
                else
                    c = static_cast<uint8_t>(kOpenSea + std::clamp(4 + (d - 40) / 8 + Shade(n, 3), 0, 15));
            } else {
                const int k = kind[i];
                // Tested before the beach, so the isle has no sand.
                if (k == -1) {
                    // The fairy isle: meadows under a light that never sets.
                    c = static_cast<uint8_t>(fine > 0.55 ? 56 + Shade(fine, 3) : kHills + Shade(n, 6));
                } else if (d <= 2 && k != 5) {
                    // Beach two pixels deep, on steps 1 to 4. Kind 5 is left out and runs down to
                    // the water in its own colours.
                    c = static_cast<uint8_t>(kBeach + std::min(7, d + Shade(fine, 3)));
                } else if (k == 3) {
                    c = static_cast<uint8_t>(kForest + 2 + Shade(0.6 * n + 0.4 * fine, 6));
                } else if (k == 4) {
                    c = static_cast<uint8_t>(kDesert + Shade(0.5 * n + 0.5 * fine, 6));
                } else if (k == 5 && x < 300 && y < 190) {
                    // Kind 5 is snow in the map's upper left part and bare mountain elsewhere.
                    c = static_cast<uint8_t>(kSnow + Shade(0.7 * n + 0.3 * fine, 7));
                } else if (k == 5) {
                    c = static_cast<uint8_t>(kMountains + 2 + Shade(0.5 * n + 0.5 * fine, 12));
                } else if (n > 0.35) {
                    // The remaining kinds share one look: hills where the broad noise is high,
                    // plains otherwise.
                    c = static_cast<uint8_t>(kHills + 3 + Shade(fine, 10));
                } else {
                    c = static_cast<uint8_t>(kPlains + 1 + Shade(0.5 * n + 0.5 * fine, 6));
                }
            }
            map.At(x, y) = c;
        }
    }
    return map;
}

IndexedImage RouteOverlay()
{
    IndexedImage overlay(W, H);
    for (int r = 0; r < kRoadCount; ++r) {
        const RoadPath& road = RoadPathTable[r];
        const int n = resources::RoadPathLength(road);
        const MapPoint first = road.Points[0], last = road.Points[n - 1];
        for (int i = 0; i + 1 < n; ++i) {
            const MapPoint a = road.Points[i], b = road.Points[i + 1];
            // One sea end makes the whole segment dashed, unlike the split at the midpoint in
            // CollectLandmarks.
            const bool sea = road.Terrain[i] == resources::PATH_SEA || road.Terrain[i + 1] == resources::PATH_SEA;
            // Steps are about a pixel apart. At least 1 keeps the division by len below valid.
            const int len = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y)));
            for (int t = 0; t < len; ++t) {
                // Dots on land, dashes at sea; none over the town markers.
                if (sea ? (t % 6) >= 3 : (t % 4) >= 2) continue;
                const int x = a.x + (b.x - a.x) * t / len, y = a.y + (b.y - a.y) * t / len;
                // Only the road's two ends are kept clear, 12 pixels around each; points along the
                // way are drawn over.
                if (std::hypot(x - first.x, y - first.y) < 12 || std::hypot(x - last.x, y - last.y) < 12) continue;
                // Each step stamps a 2 x 2 dot, on land with the lower row two ramp steps below
                // the upper. Only the right and bottom limits are tested, so road points must not
                // be negative.
                for (int oy = 0; oy < 2; ++oy)
                    for (int ox = 0; ox < 2; ++ox)
                        if (x + ox < W && y + oy < H)
                            overlay.At(x + ox, y + oy) = static_cast<uint8_t>(sea ? kFoam : kRoads + 12 - 2 * oy);
            }
        }
    }
    return overlay;
}

bool WriteWorldMap(Output& out)
{
    const IndexedImage map = WorldMap();
    // An empty reason means the roads fit. Otherwise the reason is printed and the function
    // returns false, but both pictures are written all the same.
    const std::string reason = CheckRoadPaths(map);
    if (!reason.empty()) std::fprintf(stderr, "road paths: %s\n", reason.c_str());
    const Palette palette = ScenePalette(Scene::Map);
    out.WritePicture(IDS_F_MAP0, map, palette);
    // The overlay uses indexes of the same ramps as the map, so it has to go out with the same
    // palette.
    out.WritePicture(IDS_F_MAP2, RouteOverlay(), palette);
    return reason.empty();
}

}  // namespace datagen
