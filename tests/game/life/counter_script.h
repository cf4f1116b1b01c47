// The scripted shop counter and recruiting of the living world's tests,
// standing in for buying by id and joining a party.
#pragma once

namespace testing_support {

struct CounterScript {
    // The shop counter sells whatever the buyer can pay and carry.
    bool shopsSell = true;
    // Candidates join any party with room left.
    bool recruitsJoin = true;

    void Reset() { *this = CounterScript(); }
};

CounterScript& Counter();

}  // namespace testing_support
