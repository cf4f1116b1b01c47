// The robber bands: their daily update.
#pragma once

class CRobberBands {
public:
    void OnDayPassed();
    // After a stay at the inn: the band of the player's town may rob the
    // town's item shop, and the party may help.
    void RunInnRobberyEvent();
    // The band the party fights (-1 none) and the battle's outcome for it.
    int SelectedBand = -1;
    void OnBandBeaten(int band);
    void OnBandWon(int band);
};
