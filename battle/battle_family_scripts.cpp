// The scripts of the scene-wide effects played by the two group
// participants. Not built yet. A reaction ends at its first step, checks
// its fighter's death (the effect has been resolved already) and ends the
// performer's linked action on both ends.
#include "battle/battle.h"

int CBattle::ActReactionFamily(int id, int /*position*/, BattleQueueEntry& entry)
{
    DeathCheck(id);
    if (entry.Other != id && entry.Parameter != -1) QueueEvent(entry.Other, id, entry.Parameter, 0, 0, 0);
    return 0;
}
