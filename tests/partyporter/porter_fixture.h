// The tool's rosters without windows: a game object that holds only the
// item catalogue (as the tool's does), a stock and a saved game's roster, and
// hand-made characters to put into them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "partyporter/stock_records.h"
#include "tests/support/recording_message_box.h"

// A living adventurer of its own world: married to 30, child of 31 and 32,
// in 33's party, on request 5, with a house, standings and acquaintances.
inline CharRecord& MakeWorldly(CCharRoster& roster, int index, const char* name)
{
    CharRecord& c = roster.Record(index);
    std::memset(&c, 0, sizeof c);
    c.Id = index;
    c.Flags = CharFlagAlive | CharFlagWanted | CondPoison;
    std::strcpy(c.Name, name);
    std::strcpy(c.Title, "勇者");
    std::strcpy(c.FatherName, "老父");
    std::strcpy(c.MotherName, "老母");
    c.Age = 25;
    c.Lifespan = 70;
    c.BirthMonth = c.BirthDay = 1;
    c.Spouse = 30;
    c.Father = 31;
    c.Mother = 32;
    c.PartyLink = 33;
    c.HomeTown = 2;
    c.Gold = 1234;
    for (int t = 0; t < kTownCount; ++t) c.TownStanding[t] = 40 + t;
    for (int32_t& a : c.Affinity) a = 60;
    std::memset(c.Familiarity, 50, sizeof c.Familiarity);
    c.Activity = ActivityOnRequest;
    c.ActivityDays = 9;
    c.Whereabouts = WhereaboutsDungeon;
    c.Destination = 4;
    c.CurrentTown = 3;
    c.Lodging = LodgingTown;
    c.Dungeon = 12;
    c.TrainingAbility = -1;
    std::memset(c.RequestLink, 0, sizeof c.RequestLink);
    c.RequestLink[0] = 5;
    c.ReservedB = 2;
    c.House.Town = 3;
    c.House.State = 1;
    c.House.Size = 2;
    for (ItemRecord& item : c.Items) {
        item.Id = -1;
        item.Category = 200;
    }
    for (int32_t& worn : c.Equipment) worn = -1;
    return c;
}

class PorterRosterTest : public testing::Test {
protected:
    PorterRosterTest()
    {
        SeedRandom(3);
        testing_support::MessageBoxes().Reset();
        game.m_pItems = &items;
        SetGame(&game);
    }
    ~PorterRosterTest() override
    {
        SetGame(nullptr);
        game.m_pItems = nullptr;
    }

    static std::vector<testing_support::RecordedBox>& Boxes() { return testing_support::MessageBoxes().boxes; }

    CItemCatalog items;
    CGame game;
    CCharRoster stock;
    CCharRoster world;
};
