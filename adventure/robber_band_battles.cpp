// A robber band after its battle with the party on the road: beaten, it
// rests long and comes back as the next generation; having won, it rests a
// little.
#include "adventure/robber_bands.h"
#include "base/random.h"

void CRobberBands::OnBandBeaten(int band)
{
    if (band < 0 || band >= kBandCount) return;
    RobberBandEntry& entry = Bands[band];
    entry.State = BandResting;
    entry.Countdown = RandomRange(700, 729);
    entry.Road = -1;
    entry.Suffix = (entry.Suffix + 1) % 10;
}

void CRobberBands::OnBandWon(int band)
{
    if (band < 0 || band >= kBandCount) return;
    RobberBandEntry& entry = Bands[band];
    entry.State = BandResting;
    entry.Countdown = 15;
    entry.Road = -1;
}
