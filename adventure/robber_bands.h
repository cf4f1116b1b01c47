// The robber bands: their daily update.
#pragma once

class CRobberBands {
public:
    void OnDayPassed();
};
