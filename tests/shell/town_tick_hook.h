// Something a test runs when the step reaches the town's ambience: code of
// the game running inside a tick.
#pragma once

#include <functional>

namespace testing_support {

std::function<void()>& TownTickHook();

}  // namespace testing_support
