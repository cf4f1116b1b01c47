// The robber bands: their daily update and what the road asks of them.
#pragma once

#include <cstdint>

class CRobberBands {
public:
    void OnDayPassed();
    // The band that attacks the party on the road (its formation made), or -1.
    int PickRoadBand(int road);
    // The band lying in wait on the road, or -1.
    int FindRoamingBandAt(int road) const;
    // The acting band's demand; 1 when the party obeys.
    int AskRoadToll();
    void PayRoadToll();
    // The band the party fights (-1 none) and the battle's outcome for it.
    int SelectedBand = -1;
    void OnBandBeaten(int band);
    void OnBandWon(int band);
    // The coming fight: the formation (-1 empty cells) and the band's nation.
    int32_t Formation[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t Nation = 0;
};
