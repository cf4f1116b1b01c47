// The demons and the returned monsters defeated by the player.
#include "game/world.h"

void CWorld::DefeatDemon(int /*k*/)
{
    // Not built yet. The demon's clock and revived flag stay as they are.
}

void CWorld::DefeatReturnedMonster(int /*m*/)
{
    // Not built yet. The monster's clock and returned flag stay as they are.
}
