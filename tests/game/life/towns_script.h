// The scripted neighbours of the living world's tests: sixteen towns of four
// nations joined by roads, a shop counter and recruiting, standing in for
// the town manager's queries, buying by id and joining a party.
#pragma once

#include <array>
#include <vector>

#include "adventure/town_manager.h"

namespace testing_support {

struct TownsScript {
    // Towns 0-15 belong to nation town / 4, the first of each four has a
    // castle and a magic shop; every town has a weapon shop that stocks what
    // its nation's adventurers buy; town 16 (the fairy land) has nothing.
    std::array<int, 17> nation;
    std::array<bool, 17> castle;
    std::array<bool, 17> weaponShop;
    std::array<bool, 17> magicShop;
    std::array<std::vector<Route>, 17> routes;
    std::array<std::vector<int>, 17> weaponStock;
    // The shop counter sells whatever the buyer can pay and carry.
    bool shopsSell = true;
    // Candidates join any party with room left.
    bool recruitsJoin = true;

    void Reset();
};

TownsScript& Towns();

}  // namespace testing_support
