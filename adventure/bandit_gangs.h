// The bandit gangs: their daily update and what the road asks of them.
#pragma once

#include <cstdint>

class CBanditGangs {
public:
    void OnDayPassed();
    // The gang that stops the party on the road (its formation made), or -1.
    int FindGangOnRoad(int road);
    // The gang's demand; 1 when the party obeys.
    int AskForWantedItem();
    void SurrenderWantedItem();
    // The gang the party fights (-1 none) and the battle's outcome for it.
    int ActingGang = -1;
    void OnGangBeaten(int gang);
    void OnGangWon(int gang);
    // The coming fight: the formation (-1 empty cells) and the gang's number.
    int32_t Formation[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t GangNumber = 0;
};
