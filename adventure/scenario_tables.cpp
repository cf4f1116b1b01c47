/*
 * Holds the constant data that requests are built from and finds a single step inside the long
 * template stream. The stream is a flat run of integers without an index, so the first lookup
 * walks it once and notes where each step of each kind begins. Later lookups read that index and
 * return pointers straight into the stream, copying nothing. The other tables are plain arrays
 * read by position, with -1 filling the unused places.
 */
#include "adventure/scenario_tables.h"

#include "resources/scenario_templates.h"

// Each label has to fit eight bytes with its closing null; a longer literal does not compile.
const char ScenarioLabelTable[kScenarioLabels][8] = {
    "送貨", "購物", "強盜", "護送", "暗殺", "綁架", "營救", "驅離", "搜尋",
    "奪回", "報仇", "走私", "討伐", "逃亡", "逮捕", "通緝", "越獄",
};

// The values add up to 100, with 0 for the last.
const int ScenarioQuotaTable[17] = {8, 4, 8, 6, 7, 6, 7, 5, 7, 5, 7, 5, 7, 6, 8, 4, 0};

// Unused places are -1. Every kind starts with step 0; kinds 4 and 30 also start with step 1.
const int ScenarioKindStartTable[kScenarioKinds][5] = {
    {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1},
    {0, 1, -1, -1, -1},  {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1},
    {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1},
    {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1},
    {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1},
    {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1},
    {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1},
    {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, {0, 1, -1, -1, -1},  {0, -1, -1, -1, -1},
    {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1},
};

// The position in this table is not the monster index: the indexes have gaps, and position 15
// holds monster 19.
const ScenarioMonsterEntry ExpulsionMonsterTable[28] = {
    {0, 4, 0},   {1, 4, 0},   {2, 4, 0},   {3, 4, 0},   {4, 4, 0},   {5, 4, 0},   {6, 4, 0},
    {7, 4, 0},   {8, 32, 0},  {9, 2, 0},   {10, 2, 0},  {11, 2, 0},  {12, 2, 0},  {13, 2, 0},
    {14, 2, 0},  {19, 8, 0},  {21, 8, 0},  {24, 16, 0}, {30, 16, 0}, {31, 32, 0}, {32, 32, 0},
    {33, 32, 0}, {34, 2, 0},  {36, 32, 0}, {39, 32, 0}, {40, 32, 0}, {41, 32, 0}, {42, 32, 0},
};

namespace {
constexpr ScenarioMonsterEntry kNone = {-1, -1, 0};
}  // namespace

// Rows fill from the left. Row 0 has no monster at all and row 3 has no closing blank, so a scan
// needs both the -1 test and the limit of three.
const ScenarioMonsterEntry ExpulsionNationMonsterTable[4][3] = {
    {kNone, kNone, kNone},
    {{90, 4, 0}, {91, 8, 0}, kNone},
    {{98, 8, 0}, {99, 4, 0}, kNone},
    {{72, 2, 0}, {73, 2, 0}, {75, 2, 0}},
};

// A blank wandering entry does not make its row empty: the first row has boss 81, two wandering
// entries and three blanks.
const ScenarioMonsterEntry SubjugationTable[4][4][6] = {
    {
        {{81, 32, 0}, {34, 2, 0}, {35, 2, 0}, kNone, kNone, kNone},
        {{82, 32, 0}, {34, 2, 0}, {35, 2, 0}, kNone, kNone, kNone},
        {{83, 2, 0}, {64, 2, 0}, {65, 2, 0}, {66, 2, 0}, {67, 2, 0}, kNone},
        {{84, 8, 0}, {19, 8, 0}, {20, 8, 0}, {21, 8, 0}, {22, 8, 0}, {23, 8, 0}},
    },
    {
        {{89, 32, 0}, {64, 2, 0}, {65, 2, 0}, {66, 2, 0}, {67, 2, 0}, {91, 8, 0}},
        {kNone, kNone, kNone, kNone, kNone, kNone},
        {kNone, kNone, kNone, kNone, kNone, kNone},
        {kNone, kNone, kNone, kNone, kNone, kNone},
    },
    {
        {{97, 32, 0}, {1008, -1, 0}, {1008, -1, 0}, {1008, -1, 0}, {1008, -1, 0}, {1008, -1, 0}},
        {{74, 32, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}},
        {kNone, kNone, kNone, kNone, kNone, kNone},
        {kNone, kNone, kNone, kNone, kNone, kNone},
    },
    {
        {{105, 32, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}},
        {{74, 32, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}, {1004, -1, 0}},
        {kNone, kNone, kNone, kNone, kNone, kNone},
        {kNone, kNone, kNone, kNone, kNone, kNone},
    },
};

namespace {

// Steps are numbered 0 to 7; FindStepTemplate refuses a higher one and the index skips it.
constexpr int kMaxSteps = 8;

// Where each kind's steps begin in the stream, read once; -1 none.
struct StepIndex {
    // Position of the step number itself; the header begins one value later.
    int Offset[kScenarioKinds][kMaxSteps];

    StepIndex()
    {
        // Step number, header, 13 outcome blocks and one closing value. With 18 values to a header
        // and to a block this is 1 + 18 + 234 + 1 = 254.
        constexpr int kStepSize = 1 + kTemplateHeaderValues + 13 * kTemplateOutcomeValues + 1;
        for (auto& row : Offset) {
            for (int& offset : row)
                offset = -1;
        }
        int p = 0;
        while (p < kScenarioTemplateInts && ScenarioTemplateTable[p] != kTemplateStreamEnd) {
            const int kind = ScenarioTemplateTable[p++];
            // A kind number is followed by its steps up to the kind's end mark. The size test
            // comes first, so a step that would run past the array is not read.
            while (p + kStepSize <= kScenarioTemplateInts && ScenarioTemplateTable[p] != kTemplateKindEnd) {
                const int step = ScenarioTemplateTable[p];
                // An entry with a kind or step out of range is stepped over, not indexed. If a
                // step occurs twice, the later entry wins.
                if (kind >= 0 && kind < kScenarioKinds && step >= 0 && step < kMaxSteps) Offset[kind][step] = p;
                p += kStepSize;
            }
            ++p;
        }
    }
};

}  // namespace

// On false, out is left as it was.
bool FindStepTemplate(int kind, int step, ScenarioStepTemplate& out)
{
    // Built on the first call and kept for the rest of the run.
    static const StepIndex index;
    if (kind < 0 || kind >= kScenarioKinds || step < 0 || step >= kMaxSteps) return false;
    const int p = index.Offset[kind][step];
    if (p == -1) return false;
    out.Header = &ScenarioTemplateTable[p + 1];
    out.Outcomes = out.Header + kTemplateHeaderValues;
    return true;
}
