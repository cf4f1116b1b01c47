// The request template stream: its layout, and a parse of every kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "adventure/scenario_tables.h"
#include "resources/scenario_templates.h"

namespace {

// The length of one step in the stream: the header and thirteen outcome blocks, one more int, and
// the end marker as the last.
constexpr int kStepInts = 1 + kTemplateHeaderValues + 13 * kTemplateOutcomeValues + 1;

}  // namespace

TEST(ScenarioTemplateStream, HoldsThirtyThreeKindsOfSeventyTwoStepsBetweenTheirMarkers)
{
    // The walk steps over one int at the start of a kind, then jumps from step to step by the
    // fixed length until the kind's end marker.
    int p = 0;
    int kinds = 0;
    int steps = 0;
    while (ScenarioTemplateTable[p] != kTemplateStreamEnd) {
        ++kinds;
        ++p;
        while (ScenarioTemplateTable[p] != kTemplateKindEnd) {
            // This has to stop the test, since after a step of another length the walk would read
            // from wrong places and could run past the table.
            ASSERT_EQ(ScenarioTemplateTable[p + kStepInts - 1], kTemplateStepEnd) << "step at " << p;
            ++steps;
            p += kStepInts;
        }
        ++p;
    }
    // The stream's end marker must be the very last int of the table.
    EXPECT_EQ(p, kScenarioTemplateInts - 1);
    EXPECT_EQ(kinds, 33);
    EXPECT_EQ(steps, 72);
}

TEST(ScenarioTemplateStream, EveryKindParsesIntoStepsOfTheCreatedTypes)
{
    const std::set<int> created = {0, 1, 10, 11, 20, 30, 41, 42, 51, 60, 70, 80, 81, 100, 101, 110, 120, 130, 140};
    std::set<int> seen;
    int steps = 0;
    for (int kind = 1; kind < kScenarioKinds; ++kind) {
        ScenarioStepTemplate step;
        // Kind 32 has no steps. The loop below would pass over such a kind silently, so it is
        // checked by itself; for the others a missing kind shows in the total of 71.
        if (kind == 32) {
            EXPECT_FALSE(FindStepTemplate(kind, 0, step));
            continue;
        }
        for (int s = 0; FindStepTemplate(kind, s, step); ++s) {
            ++steps;
            const int32_t* h = step.Header;
            EXPECT_EQ(h[0], 1) << kind << "/" << s;      // offered
            EXPECT_EQ(h[13], 0xFF) << kind << "/" << s;  // prerequisites complete
            EXPECT_EQ(h[16], 1) << kind << "/" << s;     // on the board
            EXPECT_TRUE(h[2] >= 0 && h[2] < kScenarioLabels);
            EXPECT_TRUE(created.count(h[1])) << kind << "/" << s << " type " << h[1];
            seen.insert(h[1]);
            for (int b = 0; b < 13; ++b) {
                // In a block, ints 0 to 4 are the steps to start and 10 to 14 the steps to end,
                // with -1 for an unused place.
                const int32_t* o = step.Outcomes + b * kTemplateOutcomeValues;
                for (int k = 0; k < 5; ++k) {
                    EXPECT_EQ(o[5 + k], 0xFF);
                    // Outcomes start and end only steps the kind has.
                    ScenarioStepTemplate other;
                    if (o[k] != -1) {
                        EXPECT_TRUE(FindStepTemplate(kind, o[k], other)) << kind << "/" << s;
                    }
                    if (o[10 + k] != -1) {
                        EXPECT_TRUE(FindStepTemplate(kind, o[10 + k], other)) << kind << "/" << s;
                    }
                }
                EXPECT_EQ(o[17], -1);
            }
        }
    }
    // One fewer than the 72 in the stream, because the loop begins at kind 1 and leaves out the
    // single step of kind 0, looked at below.
    EXPECT_EQ(steps, 71);
    // Together with the check in the loop this works both ways: no step has another type, and no
    // listed type goes unused.
    EXPECT_EQ(seen, created);

    ScenarioStepTemplate dummy;
    ASSERT_TRUE(FindStepTemplate(0, 0, dummy));
    EXPECT_EQ(dummy.Header[0], 0);
    EXPECT_EQ(dummy.Header[14], -2);
    EXPECT_EQ(dummy.Header[17], -1);
}

TEST(ScenarioTemplateStream, StepsCarryTheirVariablesAndOutcomes)
{
    // Kind 9 step 1: a wanted notice on whoever took step 0.
    ScenarioStepTemplate step;
    ASSERT_TRUE(FindStepTemplate(9, 1, step));
    EXPECT_EQ(step.Header[1], 120);
    EXPECT_EQ(step.Header[8], 10000);
    // Values from 10000 up refer to the scenario's variables, so 10009 is variable 9. Step 0
    // stores its taker there and this step reads him back.
    EXPECT_EQ(step.Header[9], 10009);
    EXPECT_EQ(step.Header[17], 57);
    // Its failure starts step 2 and moves the taker toward (30, 0).
    const int32_t* failed = step.Outcomes + 2 * kTemplateOutcomeValues;
    EXPECT_EQ(failed[0], 2);
    EXPECT_EQ(failed[1], -1);
    EXPECT_EQ(failed[15], 30);
    EXPECT_EQ(failed[16], 0);
    // Kind 9 step 0 takes its taker into variable 9.
    ASSERT_TRUE(FindStepTemplate(9, 0, step));
    EXPECT_EQ(step.Header[7], 10009);
    // Kind 5 step 1's failure ends step 0 twice.
    ASSERT_TRUE(FindStepTemplate(5, 1, step));
    const int32_t* rescueFailed = step.Outcomes + 2 * kTemplateOutcomeValues;
    EXPECT_EQ(rescueFailed[10], 0);
    EXPECT_EQ(rescueFailed[11], 0);
    EXPECT_EQ(rescueFailed[12], -1);
}
