// A game object with a fresh roster and a scripted request engine, and a way
// to put adventurers into it.
#pragma once

#include <gtest/gtest.h>

#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "tests/game/scenario_manager_double.h"

class RosterTest : public testing::Test {
protected:
    RosterTest()
    {
        SeedRandom(7);
        testing_support::Scenarios().Reset();
        game.m_pScenarios = &scenarios;
        game.m_pRoster = &roster;
        SetGame(&game);
    }
    ~RosterTest() override
    {
        SetGame(nullptr);
        game.m_pScenarios = nullptr;  // the fixture owns them, not the game object
        game.m_pRoster = nullptr;
    }

    // A living, idle adult in no party.
    CharRecord& Add(int index, int age = 20)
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
        return c;
    }

    CScenarioManager scenarios;
    CCharRoster roster;
    CGame game;
};
