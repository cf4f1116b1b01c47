// The request engine's fixed tables: labels, board quotas, the steps each
// kind starts with, and the monsters of expulsion and subjugation requests;
// and the reader of the template stream.
#pragma once

#include <cstdint>

constexpr int kScenarioKinds = 34;
constexpr int kScenarioLabels = 17;

// Each entry {monster index, group parameter, 0}; -1 none.
struct ScenarioMonsterEntry {
    int Monster;
    int Group;
    int Spare;
};

extern const char ScenarioLabelTable[kScenarioLabels][8];
extern const int ScenarioQuotaTable[17];
extern const int ScenarioKindStartTable[kScenarioKinds][5];
extern const ScenarioMonsterEntry ExpulsionMonsterTable[28];
extern const ScenarioMonsterEntry ExpulsionNationMonsterTable[4][3];
// By nation and row: the boss entry, then five wandering entries; a row
// whose boss is -1 is empty. A wandering entry of 1000 + s stands for groups
// of strength s and any kind.
extern const ScenarioMonsterEntry SubjugationTable[4][4][6];

// One step's entry in the template stream.
struct ScenarioStepTemplate {
    const int32_t* Header;    // 18 values
    const int32_t* Outcomes;  // 13 blocks of 18 values
};

// The step's entry of the kind's entry; false when the stream has none.
bool FindStepTemplate(int kind, int step, ScenarioStepTemplate& out);
