// The calls that recording doubles of neighbouring managers received, in
// order, as texts such as "CTownManager::OnDayPassed" or
// "CTownManager::CheckFestivals(971,7,13)". Cleared before each test.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

std::vector<std::string>& CallLog();

// Appends a call; a double writes its name and, when they matter, its arguments.
void RecordCall(const std::string& call);

// Run after each recorded call while set (cleared before each test): lets a
// test act inside a message or a question, as the heartbeat would.
std::function<void(const std::string&)>& CallHook();

}  // namespace testing_support
