// The daily update of the robber bands and their road. Not built yet. The
// bands are not kept: none rests, raids or waits, so none is met on a road.
#include "adventure/robber_bands.h"

void CRobberBands::OnDayPassed() {}

int CRobberBands::PickRoadBand(int /*road*/)
{
    SelectedBand = -1;
    return -1;
}

int CRobberBands::FindRoamingBandAt(int /*road*/) const { return -1; }

int CRobberBands::AskRoadToll() { return 0; }

void CRobberBands::PayRoadToll() {}
