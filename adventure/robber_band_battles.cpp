// A robber band after its battle with the party. Not built yet. The band is
// left as it was.
#include "adventure/robber_bands.h"

void CRobberBands::OnBandBeaten(int /*band*/) {}

void CRobberBands::OnBandWon(int /*band*/) {}
