// The town plans: reading the plan file, the districts' houses by
// population and influence, where the spiral puts them, and plans that
// can't hold them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "resources/town_pictures.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/temp_folder.h"

using namespace testing_support;

namespace {

// Grows houses on plans made in memory and checks how many there are, whose they are and where
// they stand. PlanOf makes a uniform plan, Prepare puts it on town kTown with its influence and
// population and seeds the random numbers, GrowDistricts builds, and HousesOf counts the result by
// tile code. Because growth draws random numbers, a test that compares two growths must seed again
// before the second. The spiral walk is also tested alone, and the last tests load plans from a
// file that is whole, missing or too short.
constexpr int kTown = 5;

// Gives a 30 by 30 plan with one tile code everywhere and every anchor at the same x and y. In
// these tests code 6 is a lot that houses may take and 1 is a street. An anchor is kept in a byte,
// and 255 puts it far off the plan.
TownPlan PlanOf(uint16_t fill, int anchor = 15)
{
    TownPlan plan;
    for (auto& a : plan.Anchors) a[0] = a[1] = static_cast<uint8_t>(anchor);
    plan.Density = 200;
    std::fill(std::begin(plan.Tiles), std::end(plan.Tiles), fill);
    return plan;
}

int HousesOf(const TownPlan& plan, int nation)
{
    int count = 0;
    // Each nation has 160 house codes in a row from 256 up: nation 0 has 256 to 415, nation 1 has
    // 416 to 575, and nation 3 ends at 895.
    for (uint16_t tile : plan.Tiles) count += tile >= 256 + nation * 160 && tile < 416 + nation * 160;
    return count;
}

class TownPlanTest : public TownTest {
protected:
    // The town with the influences given (owner nation 0, no castle) and the plan.
    TownRecord& Prepare(const TownPlan& plan, int i0, int i1, int i2, int i3, int population = 9999)
    {
        // A reference to the manager's own record, so the caller sees the houses once
        // GrowDistricts has run and may still change fields, such as the castle, before it.
        TownRecord& record = towns.Town(kTown);
        record.Plan = plan;
        const int influence[4] = {i0, i1, i2, i3};
        std::copy(influence, influence + 4, record.Influence);
        record.Nation = 0;
        record.Castle = 0;
        record.Population = population;
        SeedRandom(3);
        return record;
    }
};

}  // namespace

TEST_F(TownPlanTest, HousesFollowTheSharesOnLotsOnly)
{
    struct Case {
        int influence[4];
        int population;
        int density;
    };
    const Case cases[] = {
        {{1000, 0, 0, 0}, 9999, 200},   // one nation
        {{500, 300, 200, 0}, 9999, 200},  // nation 3 holds no share
        {{400, 300, 200, 100}, 5000, 120},
        {{700, 100, 100, 100}, 200, 200},  // a hamlet
    };
    for (const Case& c : cases) {
        TownPlan plan = PlanOf(6);
        // Tiles run row by row, y * 30 + x, so this is the whole of row 14; 870 lots remain.
        for (int x = 0; x < 30; ++x) plan.Tiles[14 * 30 + x] = 1;  // a street stays a street
        plan.Density = c.density;
        TownRecord& record = Prepare(plan, c.influence[0], c.influence[1], c.influence[2], c.influence[3], c.population);
        int shares[4];
        towns.GetInfluenceShares(shares, kTown);
        towns.GrowDistricts(kTown);
        for (int n = 0; n < 4; ++n) {
            // Shares are in percent and the division rounds down: 100 * 200 * 9999 / 1000000 gives
            // 199 houses, while a share of 10 in a hamlet of 200 people gives 0.4 and so none.
            const int wanted = shares[n] * c.density * c.population / 1000000;
            EXPECT_EQ(HousesOf(record.Plan, n), wanted) << "nation " << n << " of case " << c.influence[0];
            EXPECT_EQ(towns.Districts[n][0], 0);
        }
        for (int x = 0; x < 30; ++x) EXPECT_EQ(record.Plan.Tiles[14 * 30 + x], 1);
    }
}

TEST_F(TownPlanTest, TheSpiralStartsAtTheAnchorEvenOnABuiltCell)
{
    TownPlan plan = PlanOf(6, 10);
    plan.Tiles[10 * 30 + 10] = 40;  // a building on the anchor
    plan.Density = 10;
    TownRecord& record = Prepare(plan, 1000, 0, 0, 0);
    towns.GrowDistricts(kTown);
    EXPECT_EQ(record.Plan.Tiles[10 * 30 + 10], 40);
    int farthest = 0;
    // i % 30 is the column and i / 30 the row; the larger of the two distances is the ring a house
    // stands in.
    for (int i = 0; i < 900; ++i)
        if (record.Plan.Tiles[i] >= 256) farthest = std::max({farthest, std::abs(i % 30 - 10), std::abs(i / 30 - 10)});
    // 100 * 10 * 9999 / 1000000 rounds down to 9. Rings 0 and 1 have nine cells, but the anchor is
    // built on, so the ninth house needs ring 2.
    EXPECT_EQ(HousesOf(record.Plan, 0), 9);
    EXPECT_LE(farthest, 2);  // the first rings hold them
}

// From any anchor the walk meets each cell of the plan once, ring by ring;
// an anchor off the plan still reaches the cells within 30 rings of it.
TEST(DistrictSpiralTest, EachCellOfThePlanOnceRingByRing)
{
    // From x = 40 thirty rings reach back to column 10, leaving columns 10 to 29, 20 of them; from
    // x = -5 they reach column 25, so 26 columns. From 255 nothing is in reach.
    const struct {
        int ax, ay, cells;
    } cases[] = {{0, 0, 900}, {29, 29, 900}, {15, 3, 900}, {40, 10, 20 * 30}, {-5, 10, 26 * 30}, {255, 255, 0}};
    for (const auto& c : cases) {
        bool seen[900] = {};
        int count = 0;
        int ring = 0;
        resources::WalkDistrictSpiral(c.ax, c.ay, 30, [&](int x, int y) {
            // A failed ASSERT leaves only this call of the lambda, not the walk, but it does keep
            // a bad cell from indexing past seen.
            ASSERT_TRUE(x >= 0 && x < 30 && y >= 0 && y < 30);
            EXPECT_FALSE(seen[y * 30 + x]) << x << "," << y;
            seen[y * 30 + x] = true;
            ++count;
            const int distance = std::max(std::abs(x - c.ax), std::abs(y - c.ay));
            // The distance may stay the same or rise, never fall.
            EXPECT_GE(distance, ring);
            ring = distance;
        });
        EXPECT_EQ(count, c.cells) << c.ax << "," << c.ay;
    }
}

// The lots found on a month's plan are kept for the next month's: a plan
// with a moved anchor or more lots is walked again, and grows as it would
// in a manager that never saw the first.
TEST_F(TownPlanTest, AKeptWalkServesOnlyTheSamePlan)
{
    const TownPlan full = PlanOf(6, 15);
    TownPlan moved = full;
    moved.Anchors[0][0] = 3;
    TownPlan street = full;
    // Column 16 lies right beside the anchors at 15, so the lots found on this plan differ from
    // the full plan's from the first ring on.
    for (int y = 0; y < 30; ++y) street.Tiles[y * 30 + 16] = 1;
    TownPlan lot = PlanOf(1, 15);
    lot.Tiles[15 * 30 + 15] = 6;
    const struct {
        TownPlan first, second;
    } cases[] = {{full, full}, {full, moved}, {street, full}, {lot, full}};
    for (const auto& c : cases) {
        // This first growth leaves a walk behind in towns; the second must not reuse it if the
        // plan has changed.
        Prepare(c.first, 400, 300, 200, 100);
        towns.GrowDistricts(kTown);
        TownRecord& record = Prepare(c.second, 400, 300, 200, 100);
        CTownManager fresh;
        // Copied before towns grows the second plan, so both managers start from the same tiles.
        fresh.Town(kTown) = record;
        towns.GrowDistricts(kTown);
        // The growth just done used up random numbers; without the same seed the two plans would
        // differ for that reason alone.
        SeedRandom(3);
        fresh.GrowDistricts(kTown);
        EXPECT_EQ(std::memcmp(record.Plan.Tiles, fresh.Town(kTown).Plan.Tiles, sizeof record.Plan.Tiles), 0);
        // Two plans without houses would also compare equal, so the smallest share must have built
        // something.
        EXPECT_GT(HousesOf(record.Plan, 3), 0);
    }
}

TEST_F(TownPlanTest, HousesOfANationUseItsOwnCodesWhoeverOwnsTheTown)
{
    TownRecord& record = Prepare(PlanOf(6), 200, 100, 650, 50);
    // Nation 2 has 650 influence against the owner's 200, yet the castle puts owner 0 first. The
    // houses still follow influence, so nation 2 has more of them.
    record.Castle = 1;
    towns.GrowDistricts(kTown);
    int ranks[4];
    towns.RankNations(ranks, kTown);
    EXPECT_EQ(ranks[0], 0);  // the castle's owner leads
    EXPECT_EQ(ranks[2], 1);
    EXPECT_GT(HousesOf(record.Plan, 2), HousesOf(record.Plan, 0));
}

TEST_F(TownPlanTest, APlanWithTooFewLotsOrNoneStopsGrowing)
{
    TownPlan few = PlanOf(0);
    // About 199 houses are wanted but there are three lots, the last in the plan's final cell.
    // Growth must fill them and then end rather than go on looking.
    few.Tiles[3] = few.Tiles[400] = few.Tiles[899] = 6;
    TownRecord& record = Prepare(few, 1000, 0, 0, 0);
    towns.GrowDistricts(kTown);
    EXPECT_EQ(HousesOf(record.Plan, 0), 3);

    // Anchors of 255 are also what a failed load leaves, so growing such a plan must simply do
    // nothing.
    TownPlan emptied = PlanOf(0, 255);
    emptied.Density = 0;
    Prepare(emptied, 1000, 0, 0, 0);
    towns.GrowDistricts(kTown);
    EXPECT_EQ(HousesOf(towns.Town(kTown).Plan, 0), 0);
}

TEST_F(TownPlanTest, ThePlanFileIsReadCappedAndVaried)
{
    TempFolder folder;
    std::string bytes(16 * sizeof(TownPlan), '\0');
    TownPlan plan = PlanOf(0);
    plan.Density = 250;
    plan.Tiles[0] = 17;
    // The file holds 16 plans end to end, in town order, so a town's plan starts at its number
    // times the plan's size.
    std::memcpy(&bytes[kTown * sizeof(TownPlan)], &plan, sizeof plan);
    folder.WriteFile("res/c_p.dat", bytes);
    towns.LoadTownPlan(kTown);
    const TownPlan& loaded = towns.Town(kTown).Plan;
    EXPECT_EQ(loaded.Density, 200);
    // Each picture code from the file becomes one of 32 variants: 17 gives 384 + 544 = 928 up to
    // 959.
    EXPECT_GE(loaded.Tiles[0], 384 + 17 * 32);
    EXPECT_LT(loaded.Tiles[0], 384 + 18 * 32);
    EXPECT_TRUE(MessageBoxes().boxes.empty());
}

TEST_F(TownPlanTest, AMissingOrShortPlanFileLeavesNoPlanAndIsReportedOnce)
{
    // The empty string means that no file is written at all; "short" is a file of five bytes.
    for (const char* contents : {"", "short"}) {
        CTownManager fresh;
        TempFolder folder;
        if (*contents) folder.WriteFile("res/c_p.dat", contents);
        MessageBoxes().Reset();
        for (int town = 0; town < 16; ++town) {
            // With influence and people in place houses would be wanted, so finding none later is
            // due to the plan.
            fresh.Town(town).Influence[0] = 500;
            fresh.Town(town).Population = 5000;
        }
        // An old plan is put in first, to show that a failed load clears it instead of leaving it
        // in use.
        fresh.Town(kTown).Plan = PlanOf(6);
        fresh.LoadTownPlan(kTown);
        fresh.LoadTownPlan(kTown + 1);
        // Two towns failed to load but only one box appears; each new manager reports again.
        ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
        EXPECT_NE(MessageBoxes().boxes[0].text.find("C_P.DAT"), std::string::npos);
        EXPECT_EQ(fresh.Town(kTown).Plan.Anchors[0][0], 255);
        EXPECT_EQ(HousesOf(fresh.Town(kTown).Plan, 0), 0);
    }
}
