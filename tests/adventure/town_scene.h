// A town seen in the picture window: a created world with the player in a
// town, the picture surface in place and the run folder (the generated
// pictures and plans) as the current folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/run_data.h"

class TownSceneTest : public TownTest {
protected:
    TownSceneTest() { test.game.m_pVisualSurface = &surface; }
    ~TownSceneTest() override { test.game.m_pVisualSurface = nullptr; }

    // The player stands in the town with the view on and the cache empty.
    void Enter(int town)
    {
        MakePlayerIn(town);
        towns.CurrentFacility = FACILITY_NONE;
        towns.TownViewOn = 1;
        towns.DropTownPicture();
    }

    static std::string Pixels(const CDibSurface& picture)
    {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < picture.Height(); ++y)
            pixels.insert(pixels.end(), picture.Row(y), picture.Row(y) + picture.Width());
        return std::string(pixels.begin(), pixels.end());
    }

    CDibSurface surface{624, 336, nullptr, nullptr};

private:
    testing_support::InRunFolder m_runFolder;
};
