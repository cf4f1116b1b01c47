// The tool's rosters without windows: a game object that holds only the
// item catalogue (as the tool's does), a stock and a saved game's roster, and
// hand-made characters to put into them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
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

// Gives the adventurer a world of its own that differs from MakeWorldly's in
// every field the world points at or keeps for it: flags, standings,
// spouse, party, affinities, familiarity, place, activity, request and house.
inline CharRecord& MoveToAnotherWorld(CharRecord& c)
{
    c.Flags = CharFlagAlive | CharFlagDarkGuild | CharFlagPermanentFloat;
    for (int t = 0; t < kTownCount; ++t) c.TownStanding[t] = 5 + t;
    c.Spouse = 70;
    c.PartyLink = 71;
    for (int32_t& a : c.Affinity) a = 15;
    std::memset(c.Familiarity, 20, sizeof c.Familiarity);
    c.Activity = ActivityIdle;
    c.ActivityDays = 1;
    c.Whereabouts = WhereaboutsTown;
    c.Destination = 9;
    c.CurrentTown = 8;
    c.Lodging = LodgingTavern;
    c.Dungeon = 40;
    std::memset(c.RequestLink, 0, sizeof c.RequestLink);
    c.RequestLink[0] = 77;
    c.House.Town = 6;
    c.House.State = 2;
    c.House.Size = 3;
    return c;
}

// Expects the record to carry the occupant's world fields, naming each one
// that differs.
inline void ExpectOccupantsWorld(const CharRecord& c, const CharRecord& occupant)
{
    // The occupant's flags without its state, conditions, death or recovery.
    const int state = CharFlagDead | CharFlagRecovering | CharFlagStateBits | 0xFF0000;
    EXPECT_EQ(c.Flags, (occupant.Flags & ~state) | CharFlagAlive) << "flags";
    EXPECT_EQ(0, std::memcmp(c.TownStanding, occupant.TownStanding, sizeof c.TownStanding)) << "standings";
    EXPECT_EQ(c.Spouse, occupant.Spouse) << "spouse";
    EXPECT_EQ(c.PartyLink, occupant.PartyLink) << "party";
    EXPECT_EQ(0, std::memcmp(c.Affinity, occupant.Affinity, sizeof c.Affinity)) << "affinities";
    EXPECT_EQ(0, std::memcmp(c.Familiarity, occupant.Familiarity, sizeof c.Familiarity)) << "familiarity";
    EXPECT_EQ(c.Activity, occupant.Activity) << "activity";
    EXPECT_EQ(c.ActivityDays, occupant.ActivityDays) << "activity days";
    EXPECT_EQ(c.Whereabouts, occupant.Whereabouts) << "whereabouts";
    EXPECT_EQ(c.Destination, occupant.Destination) << "destination";
    EXPECT_EQ(c.CurrentTown, occupant.CurrentTown) << "town";
    EXPECT_EQ(c.Lodging, occupant.Lodging) << "lodging";
    EXPECT_EQ(c.Dungeon, occupant.Dungeon) << "dungeon";
    EXPECT_EQ(0, std::memcmp(c.RequestLink, occupant.RequestLink, sizeof c.RequestLink)) << "request";
    EXPECT_EQ(c.House.Town, occupant.House.Town) << "house town";
    EXPECT_EQ(c.House.State, occupant.House.State) << "house state";
    EXPECT_EQ(c.House.Size, occupant.House.Size) << "house size";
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
