// The robber bands: their daily update.
#pragma once

class CRobberBands {
public:
    void OnDayPassed();
    // The band the party fights (-1 none) and the battle's outcome for it.
    int SelectedBand = -1;
    void OnBandBeaten(int band);
    void OnBandWon(int band);
};
