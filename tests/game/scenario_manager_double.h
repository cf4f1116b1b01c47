// A scripted stand-in for the request engine's character queries and a
// recorder of its checks, linked into the game tests in place of the engine's
// own.
#pragma once

#include <set>

namespace testing_support {

struct ScenarioScript {
    std::set<int> involved;  // characters in a live request
    std::set<int> clients;   // clients of a live request (also involved)
    void Reset()
    {
        involved.clear();
        clients.clear();
    }
};

ScenarioScript& Scenarios();

}  // namespace testing_support
