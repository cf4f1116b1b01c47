// Lines of attack, the leader's orders, retargeting, the cursed sword and
// the use of an item in battle, as the event step and the scripts ask for
// them.
#include "battle/battle.h"

// Not built yet. No fighter counts as standing in another's column.
int CBattle::InSameColumn(int /*a*/, int /*b*/) const { return 0; }

// Not built yet. The order is not carried out and gets no answer.
int CBattle::ObeyOrder(int /*id*/, const BattleQueueEntry& /*order*/) { return -1; }

// Not built yet. The command is never kept with a new target.
int CBattle::RetargetAreaCommand(int /*id*/) { return 0; }

// Not built yet. The sword does not grow.
void CBattle::CursedSwordGrows(int /*id*/, int /*parameter*/) {}

// Not built yet. The item is not used.
int CBattle::UseItem(const ItemRecord& /*item*/, int /*user*/, int /*target*/, int /*parameter*/) { return 0; }
