// The daily update of the robber bands and the robbery after a stay at the
// inn. Not built yet. The bands are not kept: none rests, raids, waits or
// robs a shop.
#include "adventure/robber_bands.h"

void CRobberBands::OnDayPassed() {}

void CRobberBands::RunInnRobberyEvent() {}
