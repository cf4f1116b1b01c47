// The world's forces: three opposed pairs with their yearly trends, the
// draw of a force, and the nations' names.
#include <algorithm>
#include <cstdint>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/game.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

const char* const kNationNames[4] = {"蓮席亞", "伊兒陶爾", "龍江", "日紫"};
const char kFairyLandName[] = "妖精的";

void AddToTrend(int32_t& trend, int delta)
{
    // The sum is formed in 64 bits so that a large delta can't overflow before the clamp; 950 +
    // 100 gives 1000.
    trend = static_cast<int32_t>(std::clamp(static_cast<long long>(trend) + delta, -1000LL, 1000LL));
}

// A pair that left 0-1000 is pinned to its end, and its trend turns back.
void PinPair(int32_t& first, int32_t& second, int32_t& trend)
{
    // The ends themselves are allowed: 0 and 1000 pass untouched, while -30 and 1030 become 0 and
    // 1000 with a trend of 500, which lifts the first force again in later years.
    if (first < 0 || second > 1000) {
        first = 0;
        second = 1000;
        trend = 500;
    }
    if (first > 1000 || second < 0) {
        first = 1000;
        second = 0;
        trend = -500;
    }
}

}  // namespace

void CWorld::SetupForces(int orderChaos, int goodEvil, int weaponMagic)
{
    // Each pair adds up to 1000: position 0 gives 994 and 6, position 3 gives 568 and 432,
    // position 7 gives 0 and 1000. Positions outside 0-7 would leave the range.
    Forces[ForceOrder] = 994 - 142 * orderChaos;
    Forces[ForceChaos] = 142 * orderChaos + 6;
    Forces[ForceGood] = 994 - 142 * goodEvil;
    Forces[ForceEvil] = 142 * goodEvil + 6;
    Forces[ForceWeapon] = 994 - 142 * weaponMagic;
    Forces[ForceMagic] = 142 * weaponMagic + 6;
    OrderTrend = RandomRange(-1000, 1000);
    GoodTrend = RandomRange(-1000, 1000);
    WeaponTrend = RandomRange(-1000, 1000);
}

void CWorld::ApplyYearlyTrends()
{
    AddOrderTrend(RandomRange(-100, 100));
    AddGoodTrend(RandomRange(-100, 100));
    AddWeaponTrend(RandomRange(-100, 100));

    // Both sides move by the same amount, which keeps the pair's sum. The division drops the
    // fraction, so a trend of 105 moves 10 and one of -9 moves nothing.
    Forces[ForceOrder] += OrderTrend / 10;
    Forces[ForceChaos] -= OrderTrend / 10;
    Forces[ForceGood] += GoodTrend / 10;
    Forces[ForceEvil] -= GoodTrend / 10;
    // This pair moves at half the pace: a full trend of 1000 shifts it by 50, not 100.
    Forces[ForceWeapon] += WeaponTrend / 20;
    Forces[ForceMagic] -= WeaponTrend / 20;

    PinPair(Forces[ForceOrder], Forces[ForceChaos], OrderTrend);
    PinPair(Forces[ForceGood], Forces[ForceEvil], GoodTrend);
    PinPair(Forces[ForceWeapon], Forces[ForceMagic], WeaponTrend);

    if (Forces[ForceEvil] == 1000 && Forces[ForceChaos] == 1000) {
        WorldDestroyerDays = 30;
        GetGame()->m_pTowns->UpdateSpecialDungeons();
    }
}

// A weighted draw among the first four forces. With all at 500 and force 1 favoured, the running
// sums are 700, 2400, 3100 and 3800, so a draw of 1000 picks force 1. A value outside 0-3 favours
// none.
int CWorld::PickForce(int favoured) const
{
    long long running[4];
    long long sum = 0;
    for (int f = 0; f < 4; ++f) {
        sum += Forces[f] + (f == favoured ? 1200 : 200);
        running[f] = sum;
    }
    const long long r = RandomRange(0, static_cast<int>(sum));
    for (int f = 0; f < 3; ++f) {
        if (running[f] >= r)
            return f;
    }
    return 3;
}

void CWorld::AddOrderTrend(int delta) { AddToTrend(OrderTrend, delta); }

void CWorld::AddGoodTrend(int delta) { AddToTrend(GoodTrend, delta); }

void CWorld::AddWeaponTrend(int delta) { AddToTrend(WeaponTrend, delta); }

void CWorld::GetNationName(CString& out, int nation)
{
    if (nation >= 0 && nation < 4)
        out = kNationNames[nation];
    else if (nation == 4)
        out = kFairyLandName;
    else
        out.Empty();
}

void CWorld::AnnounceRisingForces()
{
    static const char* const kRising[4] = {"現在好像是秩序的勢力在伸展。", "現在好像是混沌的勢力在伸展。",
                                           "現在好像是善的勢力在伸展。", "現在好像是惡的勢力在伸展。"};
    for (int force = ForceOrder; force <= ForceEvil; ++force) {
        if (Forces[force] < 700)
            continue;
        // Good and evil are dated two weeks after order and chaos: from day 5, day 19.
        const int day = force <= ForceChaos ? Date.Day : Date.Day + 14;
        GetGame()->m_pTowns->AddNews({10, Date.Month, day, 7, kFairyTown, kRising[force]});
    }
}
