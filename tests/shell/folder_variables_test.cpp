// Each test finds the folder variables (its runtime, temporary and home
// folders) as the run gave them to the test program, whatever the tests
// before it pointed them at: a test that points them at folders that go
// with it, as the frame's tests point the runtime folder at their own,
// leaves the next test no name of a folder gone, where the game's claim
// would make a runtime folder of its own in the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

constexpr const char* kVariables[] = {"XDG_RUNTIME_DIR", "TMPDIR", "HOME"};

// The variable as the process was started with it (its first environment,
// which setenv doesn't change), none when it had none.
std::optional<std::string> GivenToTheProgram(const std::string& name)
{
    std::ifstream environment("/proc/self/environ", std::ios::binary);
    std::string entry;
    while (std::getline(environment, entry, '\0'))
        if (entry.compare(0, name.size() + 1, name + "=") == 0) return entry.substr(name.size() + 1);
    return std::nullopt;
}

std::optional<std::string> Current(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The variables are found as the run gave them, then pointed at a folder
// of the test's own, which goes with it. Two tests do it, so that in any
// order one comes after the other.
void FindAsGivenThenPointAtAFolderThatGoes()
{
    for (const char* name : kVariables) EXPECT_EQ(Current(name), GivenToTheProgram(name)) << name;
    const testing_support::TempFolder folder;
    for (const char* name : kVariables) setenv(name, folder.Path().c_str(), 1);
}

TEST(FolderVariables, OneTestFindsThemAsTheRunGaveThem) { FindAsGivenThenPointAtAFolderThatGoes(); }

TEST(FolderVariables, AnotherTestFindsThemAsTheRunGaveThem) { FindAsGivenThenPointAtAFolderThatGoes(); }

}  // namespace
