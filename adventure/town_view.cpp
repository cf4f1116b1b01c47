// The town picture in the picture window and the towns' street plans.
// Not built yet. No town is drawn and no plan is read.
#include "adventure/town_manager.h"

void CTownManager::ShowTownView(int /*dissolve*/) {}

void CTownManager::HideTownView() {}

void CTownManager::RedrawTownView(int /*repaint*/) {}

void CTownManager::DrawFacilityPicture(int /*town*/, int /*kind*/, int /*repaint*/) {}

// The plans follow the population; the plan file is not read yet.
void CTownManager::RebuildTownPlans()
{
    for (int town = 0; town < 16; ++town)
        UpdatePopulation(town);
}
