// The robber bands. Only their daily update is here yet.
#pragma once

class CRobberBands {
public:
    void OnDayPassed();
};
