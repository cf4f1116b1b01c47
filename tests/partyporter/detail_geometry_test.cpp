// The detail popup's numbers without a window: the fighting levels and the
// charts' points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "partyporter/detail_chart.h"
#include "partyporter/detail_levels.h"
#include "partyporter/font_cell_wnd.h"
#include "platform/geometry.h"

namespace {

TEST(DetailLevels, EachLevelRunsFromOneToTen)
{
    struct Case {
        int value;
        int attack;   // also the defence level of the same power
        int evasion;  // of an evasion value (agility / 5 + 10)
    };
    const Case cases[] = {
        {-40, 1, 1}, {0, 1, 1},   {10, 1, 1},   {12, 2, 1},   {13, 2, 2},   {30, 3, 10},
        {90, 9, 10}, {91, 10, 10}, {100, 10, 10}, {500, 10, 10}, {2147483647, 10, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetAttackLevel(c.value), c.attack) << c.value;
        EXPECT_EQ(GetDefenceLevel(c.value), c.attack) << c.value;
        EXPECT_EQ(GetEvasionLevel(c.value), c.evasion) << c.value;
    }
}

TEST(DetailLevels, TheRosterSlotsLevelsTakeTheConditionsAndTheEquipmentsAgility)
{
    struct Case {
        int attackPower;
        int defencePower;
        int agility;
        int agilityBonus;  // from equipment
        int flags;
        FightingLevels expected;
    };
    const Case cases[] = {
        {90, 90, 0, 0, 0, {9, 9, 1}},
        {91, 101, 100, 0, 0, {10, 10, 10}},
        {61, 61, 30, 0, CondAttackUp, {10, 7, 3}},               // 91 with the attack-up bonus
        {500, 0, 30, 0, CondAgilityUp | CondMagicDefenseUp, {10, 1, 5}},  // 50 agility: evasion 20
        {0, 0, 40, 10, 0, {1, 1, 5}},                            // the equipment's agility counts
        {0, 0, 5, -20, 0, {1, 1, 1}},                            // but never below 0
        {0, 0, 15, 0, 0, {1, 1, 2}},
    };
    CCharRoster roster;
    for (const Case& c : cases) {
        CharRecord& record = roster.Record(7);
        record.AttackPower = c.attackPower;
        record.DefencePower = c.defencePower;
        record.Ability[AbilityAgility] = c.agility;
        record.EquipmentBonus[AbilityAgility] = c.agilityBonus;
        record.Flags = CharFlagAlive | c.flags;
        const FightingLevels levels = GetFightingLevels(roster, 7);
        EXPECT_EQ(levels.attack, c.expected.attack) << c.attackPower;
        EXPECT_EQ(levels.defence, c.expected.defence) << c.defencePower;
        EXPECT_EQ(levels.evasion, c.expected.evasion) << c.agility << "+" << c.agilityBonus;
    }
}

TEST(DetailChart, ThePersonalityPointLiesOnTheCircleInTheDirectionOfTheLeaning)
{
    const ChartBox box{176, 32, 48, 48};  // centre 200, 56; radius 24
    struct Case {
        int order, chaos, good, evil;
        int x, y;
    };
    const Case cases[] = {
        {50, 50, 50, 50, 200, 56},    // no leaning: the centre
        {100, 0, 100, 0, 184, 40},    // order and good: up and left on the diagonal
        {0, 100, 0, 100, 216, 72},    // chaos and evil: down and right
        {100, 0, 50, 50, 200, 32},    // order alone: the top of the circle
        {50, 50, 0, 100, 224, 56},    // evil alone: the right of the circle
        {75, 25, 50, 50, 200, 44},    // half way up
    };
    for (const Case& c : cases) {
        const platform::POINT point = GetAlignmentPoint(box, c.order, c.chaos, c.good, c.evil);
        EXPECT_EQ(point.x, c.x) << c.order << "/" << c.chaos << "/" << c.good << "/" << c.evil;
        EXPECT_EQ(point.y, c.y) << c.order << "/" << c.chaos << "/" << c.good << "/" << c.evil;
    }
    // The full diagonal is on the circle, not in the box's corner.
    const platform::POINT corner = GetAlignmentPoint(box, 100, 0, 100, 0);
    const double distance = std::hypot(corner.x - 200, corner.y - 56);
    EXPECT_GT(distance, 21.0);
    EXPECT_LE(distance, 24.0);
    // A damaged record's values stay near the chart.
    const platform::POINT wild = GetAlignmentPoint(box, 2000000000, 0, 0, 2000000000);
    EXPECT_LT(std::abs(wild.x - 200), 24 * 40);
    EXPECT_LT(std::abs(wild.y - 56), 24 * 40);
}

TEST(DetailChart, TheDiamondsPointsArePercentagesOfTheRadius)
{
    const ChartBox box{56, 216, 48, 48};  // centre 80, 240
    const int values[4] = {100, 50, 0, 25};
    platform::POINT points[4];
    GetDiamondPoints(points, box, values);
    EXPECT_EQ(points[0].x, 80);
    EXPECT_EQ(points[0].y, 216);  // top: the whole radius up
    EXPECT_EQ(points[1].x, 92);
    EXPECT_EQ(points[1].y, 240);  // right: half the radius
    EXPECT_EQ(points[2].x, 80);
    EXPECT_EQ(points[2].y, 240);  // bottom: none
    EXPECT_EQ(points[3].x, 74);
    EXPECT_EQ(points[3].y, 240);  // left: a quarter
    // 150 (a value with its condition's bonus) reaches past the circle.
    const int strong[4] = {150, 150, 150, 150};
    GetDiamondPoints(points, box, strong);
    EXPECT_EQ(points[0].y, 204);
    EXPECT_EQ(points[1].x, 116);
}

TEST(FontCellWnd, TheOuterSizeIsTheCellsAndTheFramesParts)
{
    struct Case {
        FontCellFrame frame;
        int width, height;
        int outerWidth, outerHeight;
    };
    const Case cases[] = {
        {{8, 16, 1, 1, 2, 2, 19}, 232, 336, 238, 361},
        {{10, 20, 1, 1, 2, 2, 19}, 232, 336, 296, 445},  // a larger font: 290 x 420 inside
        {{7, 12, 2, 3, 1, 1, 24}, 232, 336, 209, 284},   // 203 x 252, frames of 3 and 4
    };
    for (const Case& c : cases) {
        const platform::SIZE size = GetFontCellOuterSize(c.width, c.height, c.frame);
        EXPECT_EQ(size.cx, c.outerWidth) << c.frame.cellWidth;
        EXPECT_EQ(size.cy, c.outerHeight) << c.frame.cellHeight;
    }
}

}  // namespace
