// The daily update of the robber bands. Not built yet. The bands are not
// kept: none rests, raids or waits.
#include "adventure/robber_bands.h"

void CRobberBands::OnDayPassed() {}
