// The daily update of the robber bands. The bands are not kept yet: none
// rests, raids or waits.
#include "adventure/robber_bands.h"

void CRobberBands::OnDayPassed() {}
