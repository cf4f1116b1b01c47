// The scripts of spells,
// floating and the scene-wide effects. Not built yet. A performer's action ends at its first step with
// its command, and a reaction ends at its first step, checks its fighter's
// death (the blow or the effect has been resolved already) and ends the
// performer's linked action on both ends.
#include "battle/battle.h"

int CBattle::ActPerformerFamily(int id, int /*position*/, BattleQueueEntry& /*entry*/)
{
    FinishCommand(id);
    return 0;
}

int CBattle::ActReactionFamily(int id, int /*position*/, BattleQueueEntry& entry)
{
    DeathCheck(id);
    if (entry.Other != id && entry.Parameter != -1) QueueEvent(entry.Other, id, entry.Parameter, 0, 0, 0);
    return 0;
}
