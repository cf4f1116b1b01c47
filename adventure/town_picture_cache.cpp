// The composed town picture, kept between redraws.
#include "adventure/town_manager.h"
#include "base/dib_surface.h"

void CTownManager::DropTownPicture()
{
    delete TownPicture;
    TownPicture = nullptr;
}
