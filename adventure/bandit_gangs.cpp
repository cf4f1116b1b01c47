// The daily update of the bandit gangs and their road. Not built yet. The
// gangs are not kept: none roams or rests, so none is met on a road.
#include "adventure/bandit_gangs.h"

void CBanditGangs::OnDayPassed() {}

int CBanditGangs::FindGangOnRoad(int /*road*/)
{
    ActingGang = -1;
    return -1;
}

int CBanditGangs::AskForWantedItem() { return 0; }

void CBanditGangs::SurrenderWantedItem() {}
