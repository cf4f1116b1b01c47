// The calls that recording doubles of neighbouring managers received, in
// order, as texts such as "CTownManager::OnDayPassed" or
// "CTownManager::CheckFestivals(971,7,13)". Cleared before each test.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

std::vector<std::string>& CallLog();

// Appends a call; a double writes its name and, when they matter, its arguments.
void RecordCall(const std::string& call);

}  // namespace testing_support
