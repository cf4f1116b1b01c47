// The bandit gangs: their daily update.
#pragma once

class CBanditGangs {
public:
    void OnDayPassed();
    // The gang the party fights (-1 none) and the battle's outcome for it.
    int ActingGang = -1;
    void OnGangBeaten(int gang);
    void OnGangWon(int gang);
};
