// A game object with a fresh roster, the item catalogue, a scripted request
// engine and recording doubles of the dungeon and the screen, and a
// way to put adventurers into it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/game/scenario_manager_double.h"
#include "tests/support/recording_screen.h"

// A living, idle adult in no party, with an empty bag, in the slot.
inline CharRecord& MakeAdventurer(CCharRoster& roster, int index, int age = 20)
{
    CharRecord& c = roster.Record(index);
    c.Id = index;
    c.Flags = CharFlagAlive;
    c.Age = age;
    c.Lifespan = 70;
    c.PartyLink = -1;
    c.Activity = ActivityIdle;
    c.Spouse = c.Father = c.Mother = -1;
    c.Alignment[AlignOrder] = c.Alignment[AlignChaos] = 50;
    c.Alignment[AlignGood] = c.Alignment[AlignEvil] = 50;
    for (int32_t& a : c.Affinity)
        a = -1;
    for (uint8_t& f : c.Familiarity)
        f = 255;
    for (ItemRecord& item : c.Items) {
        item.Id = -1;
        item.Category = CategoryEmpty;
    }
    for (int32_t& worn : c.Equipment)
        worn = -1;
    return c;
}

class RosterTest : public testing::Test {
protected:
    RosterTest()
    {
        SeedRandom(7);
        testing_support::Scenarios().Reset();
        game.m_pItems = &items;
        game.m_pScenarios = &scenarios;
        game.m_pRoster = &roster;
        game.m_pDungeon = &dungeon;
        SetGame(&game);
    }
    ~RosterTest() override
    {
        SetGame(nullptr);
        // The fixture owns the managers, not the game object.
        game.m_pItems = nullptr;
        game.m_pScenarios = nullptr;
        game.m_pRoster = nullptr;
        game.m_pDungeon = nullptr;
    }

    // A living, idle adult in no party, with an empty bag.
    CharRecord& Add(int index, int age = 20) { return MakeAdventurer(roster, index, age); }

    CItemCatalog items;
    CScenarioManager scenarios;
    CCharRoster roster;
    CDungeon dungeon;
    testing_support::RecordingScreen screen;
    CGame game;
};
