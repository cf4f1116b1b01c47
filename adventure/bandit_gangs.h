// The bandit gangs. Only their daily update is here yet.
#pragma once

class CBanditGangs {
public:
    void OnDayPassed();
};
