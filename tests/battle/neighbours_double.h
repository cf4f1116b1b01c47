// The answers of the battle tests' neighbour doubles.
#pragma once

namespace testing_support {

struct NeighbourScript {
    int festivalOver = 1;  // the tournament's and the arena's answer
};

NeighbourScript& NeighbourAnswers();

}  // namespace testing_support
