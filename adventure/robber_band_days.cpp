// The robber bands' day: a band whose time is up starts raiding its town
// after a rest, and rests after waiting or raiding.
#include "adventure/robber_bands.h"

void CRobberBands::OnDayPassed()
{
    for (int b = 0; b < kBandCount; ++b) {
        if (Bands[b].Countdown <= 0) {
            if (Bands[b].State == BandResting)
                StartTownRaids(b);
            else
                StartResting(b);
        }
        --Bands[b].Countdown;
    }
}
