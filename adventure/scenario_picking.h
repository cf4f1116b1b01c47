// What the request pickers share.
#pragma once

#include <cstdint>

#include "adventure/scenario_records.h"

// The scenario variable a template code of 10000-10009 stands for; null for
// any other code.
int32_t* ScenarioVariableOf(const ScenarioRecord& r, int code);

bool IsDeadCharacter(int index);
