/*
 * Turns fighting powers into display levels by integer division and one shared clamp, so each
 * result lies between 1 and 10.
 */
#include "partyporter/detail_levels.h"

#include <algorithm>

#include "game/char_roster.h"

namespace {

// Ten steps from 1; 64-bit so that a damaged record's values can't overflow.
int Level(long long step) { return static_cast<int>(std::clamp(step, 0LL, 9LL)) + 1; }

}  // namespace

int GetAttackLevel(int attackPower) { return Level(attackPower * 10LL / 101); }

int GetDefenceLevel(int defencePower) { return Level(defencePower * 10LL / 101); }

// Evasion 20 gives 10 * 50 / 101 = 4, hence level 5; 10 or less gives level 1.
int GetEvasionLevel(int evasion) { return Level((evasion - 10LL) * 50 / 101); }

FightingLevels GetFightingLevels(const CCharRoster& roster, int slot)
{
    return FightingLevels{GetAttackLevel(roster.GetAttackPower(slot)), GetDefenceLevel(roster.GetDefencePower(slot)),
                          GetEvasionLevel(roster.GetEvasion(slot))};
}
