// The values an adventurer's record gives by itself, for a record outside
// the roster as well (such as a copy with its equipment off).
#pragma once

#include "game/char_record.h"

class CCharRoster;

// The equipment bonuses, magic defences, attack and defence powers worked
// out from what the record wears.
void ComputeCombatValues(CharRecord& record);
// A copy of a roster's adventurer with all equipment off and the values
// worked out again; the roster itself is unchanged.
void GetUnequippedRecord(const CCharRoster& roster, CharRecord& out, int index);

// Abilities with the equipment's bonuses and the agility-up condition.
void GetEffectiveAbilitiesOf(int out[4], const CharRecord& record);
// The attack power with the attack-up condition.
int GetAttackPowerOf(const CharRecord& record);
// Effective agility / 5 + 10.
int GetEvasionOf(const CharRecord& record);
// The magic defences with the magic-defence-up condition.
void GetMagicDefenceOf(int out[4], const CharRecord& record);
