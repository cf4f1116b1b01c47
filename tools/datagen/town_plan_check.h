// The rules every town plan keeps: its size, anchors on the plan near empty
// lots, density within 0-200, fixed buildings and every empty lot inside the
// picture (a house outside it would never show), no more
// ground cells of a code than its sheet has frames, and room for the most
// houses its districts can ask for (grown to that maximum around the
// anchors, every house must find a lot, with a margin left).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

// The lots a plan keeps free beyond its largest growth.
constexpr int kLotMargin = 20;
// The most street cells, in percent of the larger town's, that two towns
// may have in the same places: each town has a street plan of its own.
constexpr int kMostSharedStreets = 60;

// "" when the plan record of the town keeps every rule, else the rule it breaks.
std::string CheckTownPlan(const std::vector<uint8_t>& record);
// The most houses the districts of a plan of that density can ask for: the
// largest population (9,999) with every share of the influence.
int MostHouses(int density);
// "" when no two plans of the file (records of kPlanBytes) share their
// streets beyond kMostSharedStreets, else the two towns that do.
std::string CheckTownPlansDiffer(const std::vector<uint8_t>& file);

}  // namespace datagen
