// A game object with every manager, for logic tests and benchmarks: seeds
// the generator, creates the world with the given balance sliders (peopled
// with adventurers where the roster's own population code is linked) and
// lets a test spend days and choose the player. The world is made in a
// folder that holds the run folder's town plans alone (the towns keep the
// plan file they read), the same world wherever the tests are run.
#pragma once

#include <cstdint>
#include <memory>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"
#include "tests/support/recording_screen.h"
#include "tests/support/run_data.h"

namespace testing_support {

// The three slider positions 0-6 of the world creation (3 is the middle).
struct BalanceSliders {
    int orderChaos = 3;
    int goodEvil = 3;
    int weaponMagic = 3;
};

class TestGame {
public:
    // The managers are made in the game object's order, the world is created
    // and the screen is left in town mode.
    explicit TestGame(BalanceSliders sliders = {}, uint32_t seed = 1)
    {
        // First, so that a missing plan file stops the test before the game
        // object points at the managers.
        const InWorldFolder worldFolder;
        // The road's folk draw from the generator when they are made: made
        // again under the seed, a seed gives the same world whatever ran
        // before; the world then starts from the seed.
        SeedRandom(seed);
        gangs = CBanditGangs();
        bands = CRobberBands();
        vendors = CTravelingVendors();
        SeedRandom(seed);
        SetGame(&game);
        CWorld::DarkGuildRolledToday = 0;
        world = std::make_unique<CWorld>();
        roster = std::make_unique<CCharRoster>();
        game.m_pWorld = world.get();
        game.m_pItems = &items;
        game.m_pScenarios = &scenarios;
        game.m_pRoster = roster.get();
        game.m_pTowns = &towns;
        game.m_pDungeon = &dungeon;
        game.m_pGangs = &gangs;
        game.m_pBands = &bands;
        game.m_pVendors = &vendors;
        screen.mode = ModeNewGame;
        world->CreateWorld(sliders.orderChaos, sliders.goodEvil, sliders.weaponMagic);
        screen.mode = ModeTown;
    }
    ~TestGame()
    {
        world.reset();
        SetGame(nullptr);
        // The fixture owns the managers, not the game object.
        game.m_pItems = nullptr;
        game.m_pScenarios = nullptr;
        game.m_pRoster = nullptr;
        game.m_pTowns = nullptr;
        game.m_pDungeon = nullptr;
        game.m_pGangs = nullptr;
        game.m_pBands = nullptr;
        game.m_pVendors = nullptr;
    }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    void AdvanceDays(int days, int flags = 1) { world->AdvanceDays(days, flags); }

    // The adventurer in the slot becomes the player, as the choice of a new
    // adventurer makes it (no window is opened).
    void MakePlayer(int index) { roster->ChangePlayer(index); }

    // Puts the world on a date (time of day 12:00:00).
    void SetDate(int year, int month, int day)
    {
        world->Date.Year = year;
        world->Date.Month = month;
        world->Date.Day = day;
    }

    RecordingScreen screen;
    CGame game;
    CItemCatalog items;
    CScenarioManager scenarios;
    CTownManager towns;
    CDungeon dungeon;
    CBanditGangs gangs;
    CRobberBands bands;
    CTravelingVendors vendors;
    std::unique_ptr<CCharRoster> roster;
    std::unique_ptr<CWorld> world;
};

}  // namespace testing_support
