/*
 * Checks how a character record moves between a stock of saved characters and a game world, and
 * which links have to change on the way. Records refer to one another by slot number, with -1 for
 * no one, so a number that is right in one roster points at a stranger in another. Each test fills
 * slots through the fixture, calls one of the stock functions and then reads the records back.
 * Questions to the player go to recorded message boxes, whose answers are set before the call that
 * asks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "adventure/scenario_records.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "partyporter/stock_records.h"
#include "platform/message_box.h"
#include "tests/partyporter/porter_fixture.h"
#include "tests/support/recording_message_box.h"

using testing_support::MessageBoxes;

namespace {

// Compares raw bytes, so bytes behind a name's terminator and any padding count too. It holds only
// for a copy of the whole record, not one made field by field.
bool SameRecord(const CharRecord& a, const CharRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST_F(PorterRosterTest, PuttingIntoAnEmptySlotCopiesWithoutAsking)
{
    const CharRecord& source = MakeWorldly(world, 40, "甲");
    ASSERT_EQ(PutCharIntoSlot(stock, 7, source), 1);
    EXPECT_TRUE(Boxes().empty());
    CharRecord expected = source;
    // The Id follows the slot: the record comes from world slot 40 and must be 7 once it sits in
    // stock slot 7. Every other byte stays the same.
    expected.Id = 7;
    EXPECT_TRUE(SameRecord(stock.Record(7), expected));
}

TEST_F(PorterRosterTest, PuttingIntoATakenSlotAsksOnceAndNoKeepsTheOccupant)
{
    MakeWorldly(stock, 7, "舊");
    // A copy, not a reference, since it has to keep the old bytes if the call overwrites the slot.
    const CharRecord before = stock.Record(7);
    const CharRecord& source = MakeWorldly(world, 40, "新");

    MessageBoxes().answers = {platform::IDNO};
    EXPECT_EQ(PutCharIntoSlot(stock, 7, source), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "角色已經存在。\n要取代嗎？");
    EXPECT_EQ(Boxes()[0].caption, "確定");
    EXPECT_EQ(Boxes()[0].type, platform::MB_YESNO | platform::MB_ICONEXCLAMATION);
    EXPECT_TRUE(SameRecord(stock.Record(7), before));

    MessageBoxes().answers = {platform::IDYES};
    EXPECT_EQ(PutCharIntoSlot(stock, 7, source), 1);
    EXPECT_STREQ(stock.Record(7).Name, "新");
    EXPECT_EQ(stock.Record(7).Id, 7);
}

TEST_F(PorterRosterTest, ResettingAStockedCharacterDropsItsWorldsBookkeeping)
{
    PutCharIntoSlot(stock, 9, MakeWorldly(world, 40, "甲"));
    ASSERT_EQ(ResetStockedChar(stock, 9, 0, items), 1);
    const CharRecord& c = stock.Record(9);
    EXPECT_EQ(c.PartyLink, -1);
    EXPECT_EQ(c.Flags, CharFlagAlive);
    // ASSERT inside the loop ends the test at the first wrong entry instead of reporting one
    // failure for each.
    for (uint8_t f : c.Familiarity) ASSERT_EQ(f, 255);
    EXPECT_EQ(c.ReservedB, -1);
    EXPECT_EQ(c.House.Town, -1);
    EXPECT_EQ(c.House.State, -1);
    EXPECT_EQ(c.House.Size, -1);
    for (int32_t link : c.RequestLink) ASSERT_EQ(link, -1);
    EXPECT_EQ(c.Activity, ActivityIdle);
    EXPECT_EQ(c.ActivityDays, 0);
    EXPECT_EQ(c.Whereabouts, WhereaboutsTown);
    EXPECT_EQ(c.Dungeon, -1);
    EXPECT_EQ(c.Lodging, LodgingTavern);
    // A married character keeps its family in the stock; only the world's
    // party link is gone.
    EXPECT_EQ(c.Spouse, 30);
    EXPECT_EQ(c.Father, 31);
    EXPECT_STREQ(c.FatherName, "老父");
    EXPECT_EQ(c.Gold, 1234);
}

TEST_F(PorterRosterTest, ResettingRebuildsCarriedItemsFromTheGamesOwnTableOnlyWhenAsked)
{
    CharRecord& source = MakeWorldly(world, 40, "甲");
    items.GetItemRecord(source.Items[0], 1);
    source.Items[0].StrengthenLevel = 7;
    std::strcpy(source.Items[0].Name, "別的名字");
    PutCharIntoSlot(stock, 3, source);
    // The same source goes into two slots, so the two resets below differ only in their third
    // argument: 0 keeps the altered item with its level 7, 1 rebuilds it from the item's Id.
    PutCharIntoSlot(stock, 4, source);

    ResetStockedChar(stock, 3, 0, items);
    EXPECT_EQ(stock.Record(3).Items[0].StrengthenLevel, 7);

    ResetStockedChar(stock, 4, 1, items);
    ItemRecord table;
    items.GetItemRecord(table, 1);
    EXPECT_STREQ(stock.Record(4).Items[0].Name, table.Name);
    EXPECT_EQ(stock.Record(4).Items[0].StrengthenLevel, table.StrengthenLevel);
    EXPECT_EQ(stock.Record(4).Items[1].Id, -1);
}

TEST_F(PorterRosterTest, ResettingAnEmptySlotDoesNothing)
{
    EXPECT_EQ(ResetStockedChar(stock, 5, 1, items), 0);
    EXPECT_EQ(stock.Record(5).Id, -1);
}

// The slot number counts before the occupant does. Slot 2 holds a living character and is still
// refused, and slot 3 is refused while slot 12, just as unfilled, is accepted.
TEST_F(PorterRosterTest, OnlyEmptySlotsAndLivingCharactersFromSlotFourTakeAStockedCharacter)
{
    MakeWorldly(world, 2, "神");
    MakeWorldly(world, 10, "活");
    MakeWorldly(world, 11, "死").Flags = CharFlagDead;
    const struct {
        int slot;
        bool takes;
    } cases[] = {{2, false}, {3, false}, {10, true}, {11, false}, {12, true}, {255, true}};
    for (const auto& c : cases) EXPECT_EQ(CanTakeStockedChar(world, c.slot), c.takes) << "slot " << c.slot;
}

TEST_F(PorterRosterTest, AMovedCharacterTakesOverAnOccupantsWorldLinksButNotItsState)
{
    CharRecord& occupant = MakeWorldly(world, 20, "舊");
    occupant.Flags = CharFlagAlive | CharFlagDarkGuild | CharFlagKidnapped | CondParalysis;
    occupant.Spouse = 44;
    // Taken by value before the move, because the move overwrites the slot that `occupant` refers
    // to.
    const CharRecord kept = occupant;
    CharRecord incoming = MakeWorldly(stock, 6, "新");
    incoming.Flags = CharFlagAlive;
    incoming.Spouse = 99;

    CopyCharKeepBookkeeping(world, 20, incoming);
    const CharRecord& c = world.Record(20);
    EXPECT_EQ(c.Id, 20);
    EXPECT_STREQ(c.Name, "新");
    // Alive comes with the newcomer and the guild flag stays from the occupant, while the
    // occupant's kidnapping and paralysis are dropped.
    EXPECT_EQ(c.Flags, CharFlagAlive | CharFlagDarkGuild);
    // The occupant's 44 wins over the incoming 99, since 99 is a slot number of the other roster.
    EXPECT_EQ(c.Spouse, 44);
    EXPECT_EQ(c.PartyLink, kept.PartyLink);
    EXPECT_EQ(0, std::memcmp(c.TownStanding, kept.TownStanding, sizeof c.TownStanding));
    EXPECT_EQ(0, std::memcmp(c.Affinity, kept.Affinity, sizeof c.Affinity));
    EXPECT_EQ(0, std::memcmp(c.Familiarity, kept.Familiarity, sizeof c.Familiarity));
    // Compares seven int32_t values in a row starting at Activity, so it depends on those fields
    // staying adjacent in CharRecord. A field inserted among them changes what is compared.
    EXPECT_EQ(0, std::memcmp(&c.Activity, &kept.Activity, 7 * sizeof(int32_t)));
    EXPECT_EQ(0, std::memcmp(c.RequestLink, kept.RequestLink, sizeof c.RequestLink));
    EXPECT_EQ(0, std::memcmp(&c.House, &kept.House, sizeof c.House));
    EXPECT_EQ(c.Gold, incoming.Gold);
}

TEST_F(PorterRosterTest, AMovedCharacterComesIntoAnEmptySlotAsAStranger)
{
    CharRecord incoming = MakeWorldly(stock, 6, "新");
    CopyCharKeepBookkeeping(world, 50, incoming);
    const CharRecord& c = world.Record(50);
    EXPECT_EQ(c.Id, 50);
    EXPECT_EQ(c.Flags, CharFlagAlive);
    // With no occupant there are no family links to take over, and the incoming slot numbers mean
    // nothing in this world. The parents' names are plain text and survive.
    EXPECT_EQ(c.Spouse, -1);
    EXPECT_EQ(c.Father, -1);
    EXPECT_EQ(c.Mother, -1);
    EXPECT_STREQ(c.FatherName, "老父");
    EXPECT_STREQ(c.MotherName, "老母");
    EXPECT_EQ(c.PartyLink, -1);
    for (int32_t a : c.Affinity) ASSERT_EQ(a, -1);
    for (uint8_t f : c.Familiarity) ASSERT_EQ(f, 255);
    for (int32_t s : c.TownStanding) ASSERT_EQ(s, 0);
}

TEST_F(PorterRosterTest, OnlyARunningRequestOfThePlayerLocksTheSave)
{
    ScenarioTable table;
    for (ScenarioRecord& r : table.Records) {
        std::memset(&r, 0, sizeof r);
        // Zero is a valid slot number, so the links need -1 after the memset to name no one.
        r.Kind = r.Step = r.Taker = -1;
    }
    // Without a player the result is 1 as well, but no box appears, so the return value alone does
    // not tell the two cases apart.
    EXPECT_EQ(IsPlayerInActiveScenario(world, table), 1);  // no player
    EXPECT_TRUE(Boxes().empty());

    MakeWorldly(world, 20, "主");
    world.PlayerIndex = 20;
    const struct {
        int state;
        int locked;
    } cases[] = {{ScenarioOffered, 0}, {ScenarioInAction, 1}, {ScenarioAchieved, 1}, {ScenarioFailed, 0}};
    for (const auto& c : cases) {
        MessageBoxes().Reset();
        table.Records[17].Kind = 3;
        table.Records[17].Step = 0;
        table.Records[17].Taker = 20;
        table.Records[17].State = c.state;
        EXPECT_EQ(IsPlayerInActiveScenario(world, table), c.locked) << "state " << c.state;
        // `locked` doubles as the expected number of boxes. ASSERT is needed here because the next
        // check indexes the first box.
        ASSERT_EQ(Boxes().size(), static_cast<size_t>(c.locked));
        if (c.locked) {
            EXPECT_EQ(Boxes()[0].text, "遊戲者角色正在用劇本\n若不取消所有的劇本無法寫入。");
        }
    }
}

TEST_F(PorterRosterTest, RemovingAGameCharacterClearsEveryLinkToItsSlot)
{
    MakeWorldly(world, 20, "主");
    CharRecord& wife = MakeWorldly(world, 21, "妻");
    CharRecord& child = MakeWorldly(world, 22, "子");
    CharRecord& follower = MakeWorldly(world, 23, "從");
    // The leader's own link holds kPartyLeader, while followers hold the leader's slot number,
    // here 20.
    world.Record(20).PartyLink = kPartyLeader;
    wife.Spouse = 20;
    wife.PartyLink = 20;
    child.Father = 20;
    child.PartyLink = -1;
    follower.PartyLink = 20;
    follower.Spouse = -1;
    world.PlayerIndex = 20;
    world.LockOpener = 20;

    RemoveGameChar(world, 20);
    EXPECT_EQ(world.Record(20).Id, -1);
    EXPECT_EQ(world.Record(20).Flags, CharFlagDead);
    EXPECT_EQ(world.PlayerIndex, -1);
    EXPECT_EQ(world.LockOpener, -1);
    EXPECT_EQ(wife.Spouse, -1);
    EXPECT_EQ(child.Father, -1);
    EXPECT_STREQ(child.FatherName, "老父");
    EXPECT_EQ(follower.PartyLink, -1);
    // Affinity and Familiarity are indexed by the other character's slot. Entry 20 must be
    // blanked, or the next character put there would inherit the wife's feelings for the old one.
    EXPECT_EQ(wife.Affinity[20], -1);
    EXPECT_EQ(wife.Familiarity[20], 255);
    for (int32_t cell : world.Formation) EXPECT_NE(cell, 20);
}

TEST_F(PorterRosterTest, ASlotIsInARequestByItsOwnLinkOrByALiveRecordThatNamesIt)
{
    ScenarioTable table;
    for (ScenarioRecord& r : table.Records) {
        std::memset(&r, 0, sizeof r);
        r.Kind = r.Step = r.Client = r.Taker = r.Target = -1;
    }
    CharRecord& c = MakeWorldly(world, 30, "甲");
    // The table is still blank, so the character's own RequestLink is enough for a yes.
    EXPECT_TRUE(IsSlotInRequest(world, table, 30));  // its own link
    c.RequestLink[0] = -1;
    EXPECT_FALSE(IsSlotInRequest(world, table, 30));
    table.Records[4].Kind = 2;
    table.Records[4].Step = 1;
    table.Records[4].Target = 30;
    table.Records[4].State = ScenarioOffered;
    EXPECT_TRUE(IsSlotInRequest(world, table, 30));
    // Target still names slot 30, and only the state changes: an ended record no longer ties up
    // the slot.
    table.Records[4].State = ScenarioEnded;
    EXPECT_FALSE(IsSlotInRequest(world, table, 30));
}
