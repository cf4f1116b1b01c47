#include "battle/battle.h"

int CBattle::Tick() { return 0; }

// The battle itself. Not built yet. No battle can start.
int CBattle::StartBattle(const int32_t* /*formation*/, int /*terrain*/, int /*position*/, int /*monsterSet*/,
                         int /*kind*/)
{
    return 0;
}
