// The bandit gangs: their daily update.
#pragma once

class CBanditGangs {
public:
    void OnDayPassed();
};
