// The bandit gangs' day: a gang whose time is up starts roaming after a
// rest, and rests after roaming.
#include "adventure/bandit_gangs.h"

void CBanditGangs::OnDayPassed()
{
    for (int g = 0; g < kGangCount; ++g) {
        if (Gangs[g].DayTimer <= 0) {
            if (Gangs[g].State == GangResting)
                StartRoaming(g);
            else
                StartResting(g);
        }
        --Gangs[g].DayTimer;
    }
}
