#include "tools/datagen/town_plans.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "resources/town_pictures.h"
#include "tools/datagen/dungeon_canvas.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/town_plan_check.h"

namespace datagen {

namespace {

const TownLook kLooks[17] = {
    {200, true, Water::Lake, "IWATHB", 0},  {120, false, Water::None, "IWB", 0},
    {180, false, Water::None, "IATB", 0},   {140, false, Water::River, "IWTB", 0},
    {200, true, Water::River, "IWATHB", 1}, {120, false, Water::Lake, "IWAB", 1},
    {180, false, Water::Coast, "IWAHB", 1}, {160, false, Water::None, "IWAB", 1},
    {200, true, Water::Coast, "IWATHB", 2}, {160, false, Water::None, "IATHB", 2},
    {180, false, Water::None, "IATB", 2},   {140, false, Water::Coast, "IWAB", 2},
    {200, true, Water::River, "IWATHB", 3}, {160, false, Water::None, "IWATB", 3},
    {180, false, Water::None, "IWAB", 3},   {120, false, Water::River, "IWHB", 3},
    {0, false, Water::Lake, "I", 4},
};

constexpr int kCentre = 14;

// Where each facility stands, from the centre of the square.
struct Place {
    char facility;
    int frame, dx, dy;
};
const Place kPlaces[] = {
    {'I', kInn, 3, -1},          {'W', kWeaponShop, -1, 3},   {'A', kItemShop, 3, 2},
    {'T', kTemple, 4, 4},        {'H', kTrainingHall, -4, 3}, {'B', kBroker, 2, -4},
};

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kPlanSide && y < kPlanSide; }

// The cells a lot or building shows on inside the 624 x 336 picture.
bool InPicture(int x, int y) { return x + y >= 12 && x + y <= 43 && std::abs(x - y) <= 12; }

bool InCastle(int x, int y) { return x >= 7 && x <= 11 && y >= 7 && y <= 11; }

// How far the town reaches from its square: castle towns widest, villages
// (the lowest densities) least.
int TownReach(const TownLook& look)
{
    return look.castle ? 13 : look.density >= 180 ? 12 : look.density >= 160 ? 11 : look.density >= 140 ? 10 : 9;
}

// The town's own streets: two avenues crossing at the square (one of them
// bent aside by a few cells), a ring street at a town's own distance, and a
// few lanes between them, all drawn from the town's number.
bool IsStreet(int town, int x, int y, int reach)
{
    // The avenues pass the square on a side of the town's own.
    const int dx = x - kCentre - static_cast<int>(Noise(13, 14, town) % 3) + 1;
    const int dy = y - kCentre - static_cast<int>(Noise(15, 16, town) % 3) + 1;
    const int ring = std::max(std::abs(dx), std::abs(dy));
    const int bend = static_cast<int>(Noise(1, 2, town) % 5) - 2;    // where the second avenue runs
    const int turn = 2 + static_cast<int>(Noise(3, 4, town) % 5);    // and where it turns back
    const bool alongX = Noise(5, 6, town) % 2 == 0;
    const int a = alongX ? dy : dx, b = alongX ? dx : dy;            // across and along the main avenue
    if (a == 0) return true;
    if (b == (std::abs(a) > turn ? bend : 0)) return true;
    // The ring street: a square round the centre, or a diamond.
    const bool diamond = Noise(17, 18, town) % 2 == 0;
    const int ringAt = 5 + static_cast<int>(Noise(7, 8, town) % 3) + (diamond ? 3 : 0);
    if ((diamond ? std::abs(dx) + std::abs(dy) : ring) == ringAt && (Noise(x / 3, y / 3, town + 90) % 4 != 0 || std::abs(dx) == std::abs(dy))) return true;
    for (int lane = 0; lane < 3; ++lane) {
        const int at = static_cast<int>(Noise(lane, 9, town) % (2 * reach - 3)) - reach + 2;
        const int from = static_cast<int>(Noise(lane, 10, town) % 5);
        if (std::abs(at) > 2 && ((lane % 2 ? a : b) == at) && std::abs(lane % 2 ? b : a) >= from &&
            std::abs(lane % 2 ? b : a) <= from + reach / 2)
            return true;
    }
    return false;
}

// The district anchors, rank 0-3: the lot with the most lots around it
// nearest to four points that turn with the town around its square.
void PlaceAnchors(TownPlanData& plan, int town, int reach)
{
    static const int kDirections[4][2] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};
    const int turn = static_cast<int>(Noise(11, 12, town) % 4);
    for (int r = 0; r < 4; ++r) {
        const int* d = kDirections[(r + turn) % 4];
        const int px = kCentre + d[0] * reach / 2, py = kCentre + d[1] * reach / 2;
        int best = -1, bestScore = -1;
        for (int y = 0; y < kPlanSide; ++y) {
            for (int x = 0; x < kPlanSide; ++x) {
                if (plan.At(x, y) != kTileLot) continue;
                int around = 0;
                for (int ny = y - 2; ny <= y + 2; ++ny)
                    for (int nx = x - 2; nx <= x + 2; ++nx) around += Inside(nx, ny) && plan.At(nx, ny) == kTileLot;
                const int score = std::min(around, 14) * 100 - (std::abs(x - px) + std::abs(y - py)) * 4;
                if (score > bestScore) {
                    bestScore = score;
                    best = y * kPlanSide + x;
                }
            }
        }
        plan.anchors[r][0] = static_cast<uint8_t>(best % kPlanSide);
        plan.anchors[r][1] = static_cast<uint8_t>(best / kPlanSide);
    }
}

}  // namespace

const TownLook& LookOfTown(int town) { return kLooks[town]; }

bool IsWaterCell(int town, int x, int y)
{
    const TownLook& look = kLooks[town];
    switch (look.water) {
    case Water::None:
        return false;
    case Water::River: {
        // A river winding along the plan's left side, from the back to the front.
        const int centre = 3 + static_cast<int>(Noise(0, y / 4, town) % 2);
        return x >= centre && x <= centre + 1 + (town == 15 ? 0 : 1);
    }
    case Water::Lake: {
        const int dx = x - 23, dy = y - 5;
        return dx * dx + dy * dy * 2 <= (town == 16 ? 0 : 18);
    }
    case Water::Coast:
        return x + 2 * y >= 72 + static_cast<int>(Noise(x / 3, y / 3, town) % 3);
    }
    return false;
}

TownPlanData MakeTownPlan(int town)
{
    TownPlanData plan;
    std::memset(&plan, 0, sizeof plan);
    const TownLook& look = kLooks[town];
    plan.density = look.density;
    const int reach = TownReach(look);

    for (int y = 0; y < kPlanSide; ++y) {
        for (int x = 0; x < kPlanSide; ++x) {
            uint16_t& tile = plan.At(x, y);
            const int ring = std::max(std::abs(x - kCentre), std::abs(y - kCentre));
            if (IsWaterCell(town, x, y) || !InPicture(x, y)) continue;
            if (ring <= 1) tile = kTileSquare;
            else if (ring > reach) tile = (Noise(x, y, town + 40) % 3 == 0) ? kTileSpecial + 0 : kTileNone;
            else if (IsStreet(town, x, y, reach)) tile = kTileStreet;
            else tile = kTileLot;
        }
    }
    // The square's fountain, lamps at its corners.
    plan.At(kCentre, kCentre) = kTileBuilding + kFountain;
    for (int d : {-2, 2}) {
        plan.At(kCentre + d, kCentre - 2) = kTileBuilding + kLampFirst + (d > 0);
        plan.At(kCentre - 2, kCentre + d) = kTileBuilding + kLampFirst + 2 + (d > 0);
    }
    plan.At(kCentre + 2, kCentre + 2) = kTileBuilding + kMonument;

    for (const Place& place : kPlaces) {
        if (!std::strchr(look.facilities, place.facility)) continue;
        plan.At(kCentre + place.dx, kCentre + place.dy) = static_cast<uint16_t>(kTileBuilding + place.frame);
    }
    // A market along the street in front of the square.
    for (int i = 0; i < 3; ++i) {
        const int x = kCentre + 4 + i, y = kCentre - 1;
        if (plan.At(x, y) == kTileLot) plan.At(x, y) = static_cast<uint16_t>(kTileBuilding + kStallFirst + (i + town) % 4);
    }

    if (look.castle) {
        for (int y = 7; y <= 11; ++y) {
            for (int x = 7; x <= 11; ++x) {
                const bool edgeX = x == 7 || x == 11, edgeY = y == 7 || y == 11;
                uint16_t frame = kTileSquare;
                if (edgeX && edgeY) frame = kTileBuilding + kCastleTower;
                else if (edgeY) frame = kTileBuilding + kWallAlongX;
                else if (edgeX) frame = kTileBuilding + kWallAlongY;
                else if (x == 9 && y == 9) frame = kTileBuilding + kKeep;
                if (x == 11 && y == 9) frame = kTileBuilding + kGate;
                plan.At(x, y) = frame;
            }
        }
    } else {
        plan.At(9, 9) = kTileBuilding + kWatchTower;
        plan.At(10, 11) = kTileBuilding + kWell;
    }

    // Decor: trees, gardens, carts and shrines among the lots; trees along the water.
    for (int y = 0; y < kPlanSide; ++y) {
        for (int x = 0; x < kPlanSide; ++x) {
            uint16_t& tile = plan.At(x, y);
            if (tile != kTileLot || (look.castle && InCastle(x, y))) continue;
            const uint32_t n = Noise(x, y, town + 7);
            bool shore = false;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                shore = shore || (Inside(nx, ny) && IsWaterCell(town, nx, ny));
            }
            const int ring = std::max(std::abs(x - kCentre), std::abs(y - kCentre));
            if (shore && n % 3 == 0) tile = kTileSpecial + 0;
            else if (look.castle && n >= 8 && n < 16) continue;  // a castle town's lots are wanted for houses
            else if (n < 12) tile = static_cast<uint16_t>(kTileSpecial + (ring > 8 ? 1 : 2));
            else if (n < 16) tile = kTileSpecial + 3;
            else if (n < 22 && ring > 9 && InPicture(x, y)) tile = kTileBuilding + kTreeFirst + n % 4;
        }
    }
    // Fences and hedges where the lots meet the outer street.
    for (int i = 0; i < 4; ++i) {
        const int x = kCentre - 7 + 3 + i * 3, y = kCentre + 8;
        if (plan.At(x, y) == kTileLot) plan.At(x, y) = static_cast<uint16_t>(kTileBuilding + kFenceFirst + i);
    }
    PlaceAnchors(plan, town, reach);
    return plan;
}

std::vector<uint8_t> MakeTownPlanFile()
{
    std::vector<uint8_t> bytes(static_cast<size_t>(kPlannedTowns) * kPlanBytes);
    for (int town = 0; town < kPlannedTowns; ++town) {
        const TownPlanData plan = MakeTownPlan(town);
        std::memcpy(bytes.data() + static_cast<size_t>(town) * kPlanBytes, &plan, kPlanBytes);
    }
    return bytes;
}

bool WriteTownPlans(Output& out)
{
    const std::vector<uint8_t> bytes = MakeTownPlanFile();
    bool ok = true;
    for (int town = 0; town < kPlannedTowns; ++town) {
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(town) * kPlanBytes;
        const std::string reason = CheckTownPlan(std::vector<uint8_t>(first, first + kPlanBytes));
        if (reason.empty()) continue;
        std::fprintf(stderr, "town plan %d: %s\n", town, reason.c_str());
        ok = false;
    }
    if (const std::string reason = CheckTownPlansDiffer(bytes); !reason.empty()) {
        std::fprintf(stderr, "town plans: %s\n", reason.c_str());
        ok = false;
    }
    out.WriteFile(Output::FileNameOf(resources::IDS_TOWN_PLANS), bytes);
    return ok;
}

}  // namespace datagen
