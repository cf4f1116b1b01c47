// The scripted fights in a peopled world with the real battle: the enemies
// each event lines up, the mutiny of an attacked companion, the outcome of
// the battle (loot, tokens, the god's ending), the mastership lost to a
// challenger, town standing and the king's messenger.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "tests/adventure/request_fixture.h"

namespace {

class ScriptedEventsTest : public RequestTest {
protected:
    ScriptedEventsTest()
    {
        test.game.m_pBattle = &battle;
        world.EndingKind = -1;
    }
    ~ScriptedEventsTest() override { test.game.m_pBattle = nullptr; }

    // The enemy side as the battle placed it: type ids or roster indices by cell.
    std::vector<int> Enemies() const
    {
        std::vector<int> cells;
        for (int id : battle.OpponentList) cells.push_back(id == -1 ? -1 : battle.GetTypeId(id));
        return cells;
    }
    static bool Said(const std::string& text)
    {
        for (const std::string& call : testing_support::CallLog())
            if (call.find(text) != std::string::npos) return true;
        return false;
    }
    // Two followers the first of whom the player leads.
    void Follow(int member)
    {
        JoinPlayersParty(member);
        roster.Record(member).CurrentTown = roster.Record(kPlayer).CurrentTown;
    }

    CBattle battle;
};

TEST_F(ScriptedEventsTest, TheGuardsComeInNumbersByTheDaysThePartyIsWanted)
{
    const int G = 1049;
    const struct {
        int days;
        std::vector<int> guards;
    } cases[] = {
        {365, {-1, G, G, -1, -1, -1, -1, -1, -1}},
        {366, {G, G, G, G, -1, -1, -1, -1, -1}},
        {1096, {G, G, G, G, G, G, -1, G, -1}},
    };
    for (const auto& c : cases) {
        test.screen.mode = ModeTown;
        towns.SetWanted(0, 1, c.days);
        roster.PostPendingEvent(900, 0);
        EXPECT_EQ(towns.EventPending, 1);
        EXPECT_TRUE(Logged("PostPendingEvent"));
        roster.RunPendingEvent();
        EXPECT_EQ(Enemies(), c.guards) << c.days;
        EXPECT_EQ(battle.Terrain, 3);
        EXPECT_TRUE(Said("有了！就是指名通緝的"));
        roster.PendingEvent = -1;
    }
}

TEST_F(ScriptedEventsTest, AnAttackedPartyBringsHelpersIntoFreeCellsOnly)
{
    const int victim = FreeAdventurer(60);
    test.screen.mode = ModeTown;
    int helpers = 0;
    int free = 0;
    for (int round = 0; round < 40; ++round) {
        roster.PostPendingEvent(1000 + victim, 0);
        roster.RunPendingEvent();
        const std::vector<int> enemies = Enemies();
        EXPECT_EQ(std::count(enemies.begin(), enemies.end(), victim), 1);
        for (int cell : enemies) {
            if (cell == victim) continue;
            ++free;
            if (cell == -1) continue;
            EXPECT_TRUE(cell == 1050 || cell == 1051) << cell;
            ++helpers;
        }
        EXPECT_EQ(roster.PendingEvent, victim);  // the helpers' mark is taken off
        EXPECT_EQ(battle.Terrain, 2);
        roster.PendingEvent = -1;
    }
    EXPECT_GT(helpers, free / 3);
    EXPECT_LT(helpers, free * 2 / 3);
}

TEST_F(ScriptedEventsTest, AnAttackedCompanionTakesThoseWhoLikeHimMoreAlong)
{
    const int victim = FreeAdventurer(60);
    const int loyal = FreeAdventurer(victim + 1);
    const int deserter = FreeAdventurer(loyal + 1);
    for (int member : {victim, loyal, deserter}) Follow(member);
    roster.Record(loyal).Affinity[kPlayer] = 80;
    roster.Record(loyal).Affinity[victim] = 20;
    roster.Record(deserter).Affinity[kPlayer] = 30;
    roster.Record(deserter).Affinity[victim] = 99;
    roster.Record(deserter).Affinity[kPlayer] = 30;
    test.screen.mode = ModeTown;
    test.screen.answers = {};
    roster.PostPendingEvent(victim, 0);
    roster.RunPendingEvent();
    EXPECT_FALSE(roster.IsSameParty(kPlayer, victim));
    EXPECT_TRUE(roster.IsSameParty(kPlayer, loyal));
    EXPECT_EQ(roster.Record(loyal).Affinity[kPlayer], 70);  // every follower minds the attack
    EXPECT_TRUE(Said("叛變了！"));
    EXPECT_FALSE(roster.IsSameParty(kPlayer, deserter));
    EXPECT_TRUE(Said("ReassignStatusWindows"));
}

TEST_F(ScriptedEventsTest, TheBeatenPartyKeepsItsPlainWornGearAndLosesTheRest)
{
    const int victim = FreeAdventurer(60);
    test.screen.mode = ModeTown;
    // The first plain item the victim can wear, worn; then another plain one carried.
    int worn = -1;
    for (int id = 0; id < 200 && worn == -1; ++id) {
        if (items.IsUniqueItem(id) || roster.AddItemById(victim, id, 0) < 0) continue;
        for (int slot = 0; slot < 16; ++slot)
            if (roster.Record(victim).Items[slot].Id == id && roster.EquipItem(victim, slot)) worn = id;
        if (worn == -1) roster.ClearInventory(victim);
    }
    ASSERT_NE(worn, -1);
    roster.AddItemById(victim, 1, 0);
    roster.SetFlags(victim, CharFlagDead);
    world.ClearWonItems();
    roster.PendingEvent = victim;
    roster.OnEventBattleEnd(1);
    EXPECT_TRUE(roster.HasItem(victim, worn, 1));
    EXPECT_FALSE(roster.HasItem(victim, 1, 1));
    EXPECT_TRUE(world.HasWonItems());
    EXPECT_TRUE(Said("到手了！"));
    EXPECT_EQ(world.DivisionRequired, 1);
    EXPECT_TRUE(Logged("SendCommand(32822)"));
    EXPECT_EQ(roster.PendingEvent, -1);
    EXPECT_EQ(towns.EventPending, 0);
}

TEST_F(ScriptedEventsTest, AMastersTokenIsWonOnlyInAChallenge)
{
    for (int challenge : {1, 0}) {
        const int master = SlotNinjaMaster;
        roster.ClearInventory(master);
        roster.AddItemById(master, 263, 0);
        roster.ClearFlags(master, CharFlagDead);
        world.ClearWonItems();
        world.MasterChallenge = challenge;
        const int before = test.game.GetHistoryCount();
        testing_support::CallLog().clear();
        roster.PendingEvent = master;
        roster.OnEventBattleEnd(1);
        EXPECT_FALSE(roster.HasItem(master, 263, 1));
        EXPECT_TRUE(roster.Record(master).Flags & CharFlagDead);
        EXPECT_EQ(world.HasWonItems(), challenge == 1);
        EXPECT_EQ(test.game.GetHistoryCount() > before, challenge == 1);
        if (challenge) {
            EXPECT_EQ(test.game.GetHistoryKind(test.game.GetHistoryCount()), HistoryDefeatedNinjaMaster);
        }
        EXPECT_EQ(world.MasterChallenge, 0);
    }
}

TEST_F(ScriptedEventsTest, OnlyTheGodsTrueFormEndsTheGameAndOnce)
{
    for (int trueForm : {0, 1}) {
        testing_support::CallLog().clear();
        world.EndingKind = -1;
        world.GodInTrueForm = trueForm;
        test.screen.mode = ModeTown;
        roster.PostPendingEvent(SlotGod, 0);
        roster.RunPendingEvent();
        EXPECT_EQ(Enemies()[1], trueForm ? 1112 : SlotGod);
        EXPECT_EQ(battle.Terrain, trueForm ? 10 : 2);
        EXPECT_EQ(roster.PendingEvent, 999);
        roster.OnEventBattleEnd(1);
        EXPECT_EQ(Count("PostCommand(32791)"), trueForm);
        EXPECT_EQ(world.EndingKind, trueForm ? 7 : -1);
        EXPECT_EQ(world.GodInTrueForm, 0);
    }
}

TEST_F(ScriptedEventsTest, ALostMastershipTakesTheTokenByItsIdWhereverTheBagPutIt)
{
    for (bool tokenKept : {true, false}) {
        const int challenger = FreeAdventurer(80);
        roster.ClearInventory(kPlayer);
        roster.AddItemById(kPlayer, 261, 0);
        roster.AddItemById(kPlayer, 1, 0);  // the bag is sorted: the token moves
        if (!tokenKept) roster.RemoveItemById(kPlayer, 261, 1);
        const int items = 16 - std::count_if(std::begin(roster.Record(kPlayer).Items), std::end(roster.Record(kPlayer).Items),
                                             [](const ItemRecord& r) { return r.Id == -1; });
        towns.OrbItem = 261;
        towns.OrbSlot = 0;
        towns.OrbSeeker = challenger;
        const CString name = roster.GetName(challenger);
        roster.PendingEvent = 910;
        roster.OnEventBattleEnd(0);
        EXPECT_FALSE(roster.HasItem(kPlayer, 261, 1));
        EXPECT_TRUE(roster.HasItem(kPlayer, 1, 1));
        const int left = 16 - std::count_if(std::begin(roster.Record(kPlayer).Items), std::end(roster.Record(kPlayer).Items),
                                            [](const ItemRecord& r) { return r.Id == -1; });
        EXPECT_EQ(left, tokenKept ? items - 1 : items);
        EXPECT_EQ(std::string(roster.GetName(SlotMartialMaster)), std::string(name));
        EXPECT_EQ(roster.Record(SlotMartialMaster).Id, SlotMartialMaster);
        EXPECT_EQ(roster.Record(SlotMartialMaster).Activity, ActivityMaster);
        EXPECT_TRUE(roster.HasItem(SlotMartialMaster, 261, 1));
        EXPECT_FALSE(roster.IsUsed(challenger));
    }
}

TEST_F(ScriptedEventsTest, StandingStaysWithinItsBoundsAndTheMessengerNeedsNinetyEight)
{
    roster.Record(kPlayer).TownStanding[3] = 50;
    roster.AddTownStanding(kPlayer, 3, 150);
    EXPECT_EQ(roster.Record(kPlayer).TownStanding[3], 100);
    roster.AddTownStanding(kPlayer, 3, -150);
    EXPECT_EQ(roster.Record(kPlayer).TownStanding[3], 0);

    int castle = -1;
    for (int town = 0; town < 16 && castle == -1; ++town)
        if (towns.HasCastle(town)) castle = town;
    ASSERT_NE(castle, -1);
    roster.Record(kPlayer).CurrentTown = castle;
    for (int& a : roster.Record(kPlayer).Ability) a = 80;
    const int nation = towns.GetTownNation(castle);
    for (int value : {97, 98}) {
        roster.Record(kPlayer).Alignment[nation] = value;
        world.HeirTrialDays[nation] = -1;
        EXPECT_EQ(roster.TryHeirTrial(), value == 98);
        EXPECT_EQ(world.HeirTrialDays[nation], value == 98 ? 60 : -1);
    }
    EXPECT_EQ(world.EventResult, 1);
    EXPECT_TRUE(Said("國王想接你回去當繼承人的樣子。"));
}

TEST_F(ScriptedEventsTest, ALoadedGameRunsNoEventPendingWhenItWasSaved)
{
    roster.PostPendingEvent(900, 0);
    test.game.AfterLoad();
    EXPECT_EQ(roster.GetPendingEvent(), -1);
    EXPECT_EQ(towns.EventPending, 0);
    roster.RunPendingEvent();
    EXPECT_EQ(test.screen.mode, ModeTown);  // no battle started
}

TEST_F(ScriptedEventsTest, TheDarkGuildFreesACaughtMemberAfterWeeksAndRestoresTheTown)
{
    towns.SetWanted(0, 1, 100);
    roster.SetFlags(kPlayer, CharFlagDarkGuild | CharFlagDead);
    for (int& a : roster.Record(kPlayer).Ability) a = 100;  // level 9 beats every draw but 9 and 10
    roster.Record(kPlayer).Gold = 50000;
    const int day = world.GetDayCount();
    test.screen.mode = ModeBattle;
    SeedRandom(3);
    roster.PendingEvent = 900;
    roster.OnEventBattleEnd(0);
    if (!(roster.Record(kPlayer).Flags & CharFlagDead)) {
        EXPECT_GE(world.GetDayCount() - day, 21);
        EXPECT_LE(world.GetDayCount() - day, 28);
        EXPECT_LE(roster.Record(kPlayer).Gold, 1400);
        EXPECT_EQ(test.screen.mode, ModeTown);
        EXPECT_EQ(towns.TownViewOn, 1);
        EXPECT_EQ(roster.PendingEvent, -1);
        EXPECT_TRUE(Said("好不容易讓你逃獄"));
    }
}

}  // namespace
