// The request template stream, generated at build time from
// scenario_templates.txt by tools/scenario_stream: a sequence of kind entries
// and the end marker 999; a kind entry is the kind id, its step entries and
// the marker 998; a step entry is the step id, 18 header values, 13 outcome
// blocks of 18 values and the marker 997.
#pragma once

#include <cstdint>

constexpr int kScenarioTemplateInts = 18355;
constexpr int kTemplateStepEnd = 997;
constexpr int kTemplateKindEnd = 998;
constexpr int kTemplateStreamEnd = 999;
constexpr int kTemplateHeaderValues = 18;
constexpr int kTemplateOutcomeValues = 18;

extern const int32_t ScenarioTemplateTable[kScenarioTemplateInts];
