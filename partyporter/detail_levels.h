// The fighting levels the character detail popup shows, 1 to 10 each, from
// the attack and defence powers and the evasion (effective agility / 5 + 10)
// with the timed conditions' bonuses.
#pragma once

class CCharRoster;

struct FightingLevels {
    int attack;
    int defence;
    int evasion;
};

int GetAttackLevel(int attackPower);
int GetDefenceLevel(int defencePower);
int GetEvasionLevel(int evasion);
// The levels of a roster slot: attack power with the attack-up bonus, the
// record's defence power, evasion from agility with its equipment and the
// agility-up bonus.
FightingLevels GetFightingLevels(const CCharRoster& roster, int slot);
