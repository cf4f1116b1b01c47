// The town picture in the picture window. Not built yet. No town is drawn.
#include "adventure/town_manager.h"

void CTownManager::ShowTownView(int /*dissolve*/) {}

void CTownManager::HideTownView() {}

void CTownManager::RedrawTownView(int /*repaint*/) {}
