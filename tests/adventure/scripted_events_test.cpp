// The scripted fights in a peopled world with the real battle: the enemies
// each event lines up, the mutiny of an attacked companion, the outcome of
// the battle (loot, tokens, the god's ending), the mastership lost to a
// challenger, town standing and the king's messenger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/game.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

namespace {

// The request fixture with a real battle attached. Tests either post an event and run it, then
// read the line-up from the battle, or set PendingEvent by hand and call OnEventBattleEnd with 1
// for won or 0 for lost, so that the aftermath is tested without fighting.
class ScriptedEventsTest : public RequestTest {
protected:
    ScriptedEventsTest()
    {
        test.game.m_pBattle = &battle;
        world.EndingKind = -1;
    }
    // The battle is a member of this class and is destroyed before the base fixture that owns the
    // game. The pointer is taken back first, so that the game is not left pointing at a dead
    // battle.
    ~ScriptedEventsTest() override { test.game.m_pBattle = nullptr; }

    // The enemy side as the battle placed it: type ids or roster indices by cell.
    std::vector<int> Enemies() const
    {
        // Empty cells stay in the list as -1, so that a position in the result is a position in
        // the formation.
        std::vector<int> cells;
        for (int id : battle.OpponentList) cells.push_back(id == -1 ? -1 : battle.GetTypeId(id));
        return cells;
    }
    // Looks for the text anywhere in any logged call, so it finds calls such as
    // ReassignStatusWindows as well as spoken messages. Calls from before the event count too
    // unless the log was cleared.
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
        // The follower is put in the player's town, wherever the created world had placed him.
        roster.Record(member).CurrentTown = roster.Record(kPlayer).CurrentTown;
    }

    CBattle battle;
};

// The cases stand on both sides of each change in number: two guards up to 365 days, four up to
// 1095 and seven beyond that, which is after one year and after three years of 365 days.
TEST_F(ScriptedEventsTest, TheGuardsComeInNumbersByTheDaysThePartyIsWanted)
{
    const int G = 1049;
    const struct {
        int days;
        std::vector<int> guards;
    } cases[] = {
        {1, {-1, G, G, -1, -1, -1, -1, -1, -1}},
        {365, {-1, G, G, -1, -1, -1, -1, -1, -1}},
        {366, {G, G, G, G, -1, -1, -1, -1, -1}},
        {1095, {G, G, G, G, -1, -1, -1, -1, -1}},
        {1096, {G, G, G, G, G, G, -1, G, -1}},
        {1825, {G, G, G, G, G, G, -1, G, -1}},
    };
    for (const auto& c : cases) {
        // Running the event leads into a battle, so each round has to start from the town mode
        // again.
        test.screen.mode = ModeTown;
        towns.SetWanted(0, 1, c.days);
        roster.PostPendingEvent(900, 0);
        EXPECT_EQ(towns.EventPending, 1);
        EXPECT_TRUE(Logged("PostPendingEvent"));
        roster.RunPendingEvent();
        EXPECT_EQ(Enemies(), c.guards) << c.days;
        EXPECT_EQ(battle.Terrain, 3);
        EXPECT_TRUE(Said("有了！就是指名通緝的"));
        // The battle is not played to its end, which would have cleared the event, so it is
        // cleared by hand before the next one is posted.
        roster.PendingEvent = -1;
    }
}

// Adding 1000 to the victim's index asks for helpers. Victim 65 would be posted as 1065, and 65 is
// what remains pending once the event has run.
TEST_F(ScriptedEventsTest, AnAttackedPartyBringsHelpersIntoFreeCellsOnly)
{
    const int victim = FreeAdventurer(60);
    test.screen.mode = ModeTown;
    int helpers = 0;
    int free = 0;
    // Whether a helper comes is drawn at random, so many rounds are counted together and only the
    // share is judged.
    for (int round = 0; round < 40; ++round) {
        roster.PostPendingEvent(1000 + victim, 0);
        roster.RunPendingEvent();
        const std::vector<int> enemies = Enemies();
        // Exactly one cell holds the victim, so no helper has taken his place or doubled him.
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
    // Nine cells less the victim's leave 8 a round, 320 in all. The helpers must number from 107
    // to 212 of these, a wide band around one half.
    EXPECT_GT(helpers, free / 3);
    EXPECT_LT(helpers, free * 2 / 3);
}

TEST_F(ScriptedEventsTest, AnAttackedCompanionTakesThoseWhoLikeHimMoreAlong)
{
    const int victim = FreeAdventurer(60);
    // Starting each search just past the last pick keeps the three companions distinct.
    const int loyal = FreeAdventurer(victim + 1);
    const int deserter = FreeAdventurer(loyal + 1);
    for (int member : {victim, loyal, deserter}) Follow(member);
    // Each follower sides with whoever he likes more. The attack costs the player 10 points, but
    // that tips neither choice: 70 still beats 20 for the loyal one, and the deserter's 30 is far
    // below 99 already.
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
    // Unique items and those the bag refuses are skipped. An item that can't be worn is cleared
    // away again, so that the next try starts with an empty bag and only the worn piece is left at
    // the end.
    for (int id = 0; id < 200 && worn == -1; ++id) {
        if (items.IsUniqueItem(id) || roster.AddItemById(victim, id, 0) < 0) continue;
        for (int slot = 0; slot < 16; ++slot)
            if (roster.Record(victim).Items[slot].Id == id && roster.EquipItem(victim, slot)) worn = id;
        if (worn == -1) roster.ClearInventory(victim);
    }
    ASSERT_NE(worn, -1);
    roster.AddItemById(victim, 1, 0);
    // No fight takes place here: the dead flag, the pending event and the result 1 together stand
    // for a battle the player has won.
    roster.SetFlags(victim, CharFlagDead);
    world.ClearWonItems();
    roster.PendingEvent = victim;
    roster.OnEventBattleEnd(1);
    EXPECT_TRUE(roster.HasItem(victim, worn, 1));
    EXPECT_FALSE(roster.HasItem(victim, 1, 1));
    // The loot does not go straight to the player; it waits among the won items with the division
    // marked as due.
    EXPECT_TRUE(world.HasWonItems());
    EXPECT_TRUE(Said("到手了！"));
    EXPECT_EQ(world.DivisionRequired, 1);
    EXPECT_TRUE(Logged("SendCommand(32822)"));
    EXPECT_EQ(roster.PendingEvent, -1);
    EXPECT_EQ(towns.EventPending, 0);
}

// The same master is beaten twice, first in a challenge and then outside one. He loses the token
// both times, but only the challenge passes it to the won items and writes a history entry.
TEST_F(ScriptedEventsTest, AMastersTokenIsWonOnlyInAChallenge)
{
    for (int challenge : {1, 0}) {
        const int master = SlotNinjaMaster;
        roster.ClearInventory(master);
        roster.AddItemById(master, 263, 0);
        // The first round leaves the master dead, so he is revived here; the dead flag seen
        // afterwards is then the work of OnEventBattleEnd.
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
            // History entries are counted from 1, so the count itself is the number of the newest.
            EXPECT_EQ(test.game.GetHistoryKind(test.game.GetHistoryCount()), HistoryDefeatedNinjaMaster);
        }
        EXPECT_EQ(world.MasterChallenge, 0);
    }
}

// In his true form the god appears as type 1112 on a terrain of his own, otherwise under his
// roster index. Both fights leave 999 pending, so GodInTrueForm alone decides whether the ending
// follows.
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
        // The log was cleared at the start of the round, so the count must be exactly 1 for the
        // true form and 0 otherwise.
        EXPECT_EQ(Count("PostCommand(32791)"), trueForm);
        EXPECT_EQ(world.EndingKind, trueForm ? 7 : -1);
        EXPECT_EQ(world.GodInTrueForm, 0);
    }
}

// OrbSlot still says 0 after sorting has moved the token, so taking whatever lies in that slot
// could cost the player item 1. In the second pass the token is gone beforehand, and nothing else
// may be taken in its place.
TEST_F(ScriptedEventsTest, ALostMastershipTakesTheTokenByItsIdWhereverTheBagPutIt)
{
    for (bool tokenKept : {true, false}) {
        const int challenger = FreeAdventurer(80);
        roster.ClearInventory(kPlayer);
        roster.AddItemById(kPlayer, 261, 0);
        roster.AddItemById(kPlayer, 1, 0);  // the bag is sorted: the token moves
        if (!tokenKept) roster.RemoveItemById(kPlayer, 261, 1);
        // Empty slots have the id -1, so 16 less their number is what the bag holds.
        const int items = 16 - std::count_if(std::begin(roster.Record(kPlayer).Items), std::end(roster.Record(kPlayer).Items),
                                             [](const ItemRecord& r) { return r.Id == -1; });
        towns.OrbItem = 261;
        towns.OrbSlot = 0;
        towns.OrbSeeker = challenger;
        // The name is read before the event, because the challenger's record moves to the master's
        // slot and his old one is no longer in use afterwards.
        const CString name = roster.GetName(challenger);
        roster.PendingEvent = 910;
        roster.OnEventBattleEnd(0);
        EXPECT_FALSE(roster.HasItem(kPlayer, 261, 1));
        EXPECT_TRUE(roster.HasItem(kPlayer, 1, 1));
        const int left = 16 - std::count_if(std::begin(roster.Record(kPlayer).Items), std::end(roster.Record(kPlayer).Items),
                                            [](const ItemRecord& r) { return r.Id == -1; });
        // With the token the bag goes from two items to one; without it the one item stays.
        EXPECT_EQ(left, tokenKept ? items - 1 : items);
        EXPECT_EQ(std::string(roster.GetName(SlotMartialMaster)), std::string(name));
        // After the move the record must carry the id of its new slot, not the one the challenger
        // had.
        EXPECT_EQ(roster.Record(SlotMartialMaster).Id, SlotMartialMaster);
        EXPECT_EQ(roster.Record(SlotMartialMaster).Activity, ActivityMaster);
        // The new master holds the token even in the pass where the player had already lost it.
        EXPECT_TRUE(roster.HasItem(SlotMartialMaster, 261, 1));
        EXPECT_FALSE(roster.IsUsed(challenger));
    }
}

TEST_F(ScriptedEventsTest, StandingStaysWithinItsBoundsAndTheMessengerNeedsNinetyEight)
{
    roster.Record(kPlayer).TownStanding[3] = 50;
    // 50 + 150 would be 200 and is held at 100; 100 - 150 would be -50 and is held at 0.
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
    // Only the alignment differs between the two rounds. 97 is refused and leaves the days at -1,
    // while 98 starts a trial of 60 days. The accepted value comes last because the result and
    // message are checked after the loop.
    for (int value : {97, 98}) {
        roster.Record(kPlayer).Alignment[nation] = value;
        world.HeirTrialDays[nation] = -1;
        EXPECT_EQ(roster.TryHeirTrial(), value == 98);
        EXPECT_EQ(world.HeirTrialDays[nation], value == 98 ? 60 : -1);
    }
    EXPECT_EQ(world.EventResult, 1);
    EXPECT_TRUE(Said("國王想接你回去當繼承人的樣子。"));
}

// Loading has to drop both marks of a waiting event, PendingEvent in the roster and EventPending
// in the towns. Running events afterwards must then do nothing.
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
    // A unique item, whose presence the catalogue keeps, is confiscated.
    roster.ClearInventory(kPlayer);
    // Looks for a unique item not yet in the world, so that its presence turning to 1 is due to
    // the player receiving it.
    int unique = 0;
    while (unique < 400 && (!items.IsUniqueItem(unique) || items.IsItemPresent(unique))) ++unique;
    ASSERT_GE(roster.AddItemById(kPlayer, unique, 0), 0);
    ASSERT_EQ(items.IsItemPresent(unique), 1);
    const int day = world.GetDayCount();
    test.screen.mode = ModeBattle;
    // The fixed seed makes the draw repeatable. If the code before it comes to draw more or fewer
    // random numbers, the outcome can change, and the ASSERT on the dead flag will show it.
    SeedRandom(3);  // the guild's draw comes out below the level
    roster.PendingEvent = 900;
    roster.OnEventBattleEnd(0);
    ASSERT_FALSE(roster.Record(kPlayer).Flags & CharFlagDead);
    EXPECT_TRUE(Said("「啐！你這廢物！越獄的事就拜託你了...」"));
    EXPECT_FALSE(roster.HasItem(kPlayer, unique, 1));  // confiscated
    // The stay lasts from three to four weeks.
    EXPECT_GE(world.GetDayCount() - day, 21);
    EXPECT_LE(world.GetDayCount() - day, 28);
    EXPECT_GE(roster.Record(kPlayer).Gold, 1100);
    EXPECT_LE(roster.Record(kPlayer).Gold, 1400);
    EXPECT_EQ(test.screen.mode, ModeTown);
    EXPECT_EQ(towns.TownViewOn, 1);
    EXPECT_EQ(roster.PendingEvent, -1);
    EXPECT_TRUE(Said("好不容易讓你逃獄"));
}

// The end of each kind of event's battle, won or lost, from a setting of its
// own: the guards' bounty for a wanted man beaten in town (and none on the
// road), the captive of an arrest or a kidnapping taken along, the spirits
// and the robbers driven off or not, and the masters' words when they win.
TEST_F(ScriptedEventsTest, EachEventsEndBringsItsOwnOutcome)
{
    // The setting picks both the preparation in the first switch and the checks in the second, so
    // a new one needs a place in each.
    enum Setting { Bounty, BountyOnTheRoad, Arrest, Kidnapping, Spirit, Robbers, Master };
    const struct {
        Setting setting;
        int code;  // the event; -1: the beaten adventurer's own fight
        int won;
        int sex;
        std::vector<std::string> said;  // the first messages, "speaker|text"; "%s" the beaten one's name
    } cases[] = {
        {Bounty, -1, 1, 0,
         {"確定|警衛往這邊走來了！", "警衛|...這傢伙是「%s」吧。這下可去領賞金了。等一下...",
          "警衛|喂，是3000G。交給你了，辛苦了。"}},
        {BountyOnTheRoad, -1, 1, 0, {}},
        {Arrest, -1, 1, 0, {}},
        {Kidnapping, -1, 1, 1, {}},
        {Spirit, 901, 1, 0, {}},
        {Spirit, 904, 1, 0, {}},
        {Spirit, 902, 0, 0, {}},
        {Robbers, 905, 1, 0, {"竹取|今天就這麼算了，饒了你！"}},
        {Robbers, 905, 0, 0, {}},
        {Master, SlotMartialMaster, 0, 0, {"%s|哎呀，你還是再多鍛鍊一下的好。等你變強了再來。"}},
        {Master, SlotMartialMaster, 0, 1, {"%s|我想你還是再多鍛鍊一下的好。等你變強了再來試試看。"}},
        {Master, SlotMagicMaster, 0, 1, {"%s|要向我挑戰，你的智力好像還欠缺磨練呢。"}},
        {Master, SlotNinjaMaster, 0, 0, {"%s|忍術之道不是那麼簡單的。你鍛鍊得不夠，差遠呢。"}},
        {Master, SlotNinjaMaster, 0, 1, {"%s|忍術之道不是那麼簡單的。你鍛鍊得還不夠哦。"}},
    };
    constexpr int kCarried = 1;
    const int follower = FreeAdventurer(150);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << " " << c.code << " won " << c.won << " sex " << c.sex);
        scenarios.Reset();
        world.ClearWonItems();
        world.EndingKind = -1;
        roster.ClearInventory(kPlayer);
        // The world is shared by all cases, so requests, loot, bag, party and gold are put back to
        // the same start. The links are cut first and the follower then joins anew, which makes a
        // party of exactly two.
        roster.Record(kPlayer).PartyLink = -1;
        roster.Record(follower).PartyLink = -1;
        Follow(follower);
        roster.Record(kPlayer).Gold = 1000;
        roster.Record(follower).Gold = 1000;
        test.screen.mode = c.setting == BountyOnTheRoad ? ModeTravelling : ModeTown;
        const int victim = FreeAdventurer(60);
        roster.Record(victim).Sex = c.sex;
        roster.AddItemById(victim, kCarried, 0);
        // An adventurer's own fight has his roster index as its event code.
        int code = c.code == -1 ? victim : c.code;
        switch (c.setting) {
        case Bounty:
        case BountyOnTheRoad:
            roster.SetFlags(victim, CharFlagWanted);
            // The bounty is an open request without a taker, and its reward of 3000 is the sum the
            // guard names. An arrest or kidnapping must already be in action with the player as
            // taker.
            AddRequest(120, ScenarioOffered, -1, victim, -1, 3000);
            break;
        case Arrest: AddRequest(110, ScenarioInAction, kPlayer, victim); break;
        case Kidnapping: AddRequest(50, ScenarioInAction, kPlayer, victim); break;
        // Event 901 belongs to clock 0 and 904 to clock 3.
        case Spirit: world.SpiritClock[code - 901] = 0; break;
        case Master: roster.Record(code).Sex = c.sex; break;
        default: break;
        }
        roster.SetFlags(victim, CharFlagDead);
        // History and standing carry over from case to case, so the checks compare with their
        // values just before the event.
        const int history = test.game.GetHistoryCount();
        const int standing = roster.Record(kPlayer).TownStanding[0];
        testing_support::CallLog().clear();
        roster.PendingEvent = code;
        roster.OnEventBattleEnd(c.won);

        std::vector<std::string> said;
        // Cuts off the 12 characters of the call's name with its bracket, and the closing bracket:
        // "ShowMessage(a|b)" has 16 characters, and the 3 from position 12 are "a|b".
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind("ShowMessage(", 0) == 0) said.push_back(call.substr(12, call.size() - 13));
        const std::string name(roster.GetName(c.setting == Master ? code : victim));
        std::vector<std::string> expected;
        for (std::string line : c.said) {
            if (const size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, name);
            expected.push_back(line);
        }
        // This must stop the test, since the next line takes that many messages from the front.
        // Later messages are not compared, so a case with none listed accepts anything here.
        ASSERT_GE(said.size(), expected.size()) << (said.empty() ? "" : said[0]);
        EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + expected.size()), expected);
        EXPECT_EQ(roster.PendingEvent, -1);
        EXPECT_EQ(towns.EventPending, 0);
        // Losing to a spirit or to the robbers posts the command once; no other case may post it.
        const bool onTheRoad = (c.setting == Spirit || c.setting == Robbers) && !c.won;
        EXPECT_EQ(Count("PostCommand(32840)"), onTheRoad ? 1 : 0);

        switch (c.setting) {
        case Bounty:
            EXPECT_TRUE(Logged("ShowGoldGained(確定|3000)"));
            // The reward of 3000 is split between two, so each goes from 1000 to 1000 + 1500 =
            // 2500.
            EXPECT_EQ(roster.Record(kPlayer).Gold, 2500);  // shared in the party
            EXPECT_EQ(roster.Record(follower).Gold, 2500);
            EXPECT_FALSE(roster.HasItem(victim, kCarried, 1));
            break;
        case BountyOnTheRoad:
            EXPECT_TRUE(said.empty());
            EXPECT_EQ(roster.Record(kPlayer).Gold, 1000);
            EXPECT_TRUE(roster.HasItem(victim, kCarried, 1));  // the guards will take him as he is
            break;
        case Arrest:
        case Kidnapping:
            // The beaten captive is revived and joins the player's party.
            EXPECT_FALSE(roster.Record(victim).Flags & CharFlagDead);
            EXPECT_TRUE(roster.IsSameParty(kPlayer, victim));
            // The status windows follow the party, its members in roster order.
            EXPECT_TRUE(Logged("ReassignStatusWindows(" + std::to_string(kPlayer) + "," + std::to_string(follower)
                               + ",-1,-1,-1,-1|" + std::to_string(kPlayer) + ","
                               + std::to_string(std::min(follower, victim)) + ","
                               + std::to_string(std::max(follower, victim)) + ",-1,-1,-1)"));
            break;
        case Spirit:
        case Robbers:
            // A win adds exactly one entry and a loss adds none. The kinds follow the event codes,
            // so 904 is three past the first spirit and the robbers' 905 is four past it.
            EXPECT_EQ(test.game.GetHistoryCount(), history + c.won);
            if (c.won) {
                EXPECT_EQ(test.game.GetHistoryKind(history + 1), HistoryDefeatedWindSpirit + (code - 901));
                CString town;
                GetTownName(town, 0);
                EXPECT_EQ(std::string(test.game.GetHistoryText1(history + 1)), std::string(town));
                EXPECT_EQ(roster.Record(kPlayer).TownStanding[0],
                          std::min(100, standing + (c.setting == Spirit ? 31 : 23)));
            } else {
                EXPECT_TRUE(said.empty());
            }
            if (c.setting == Spirit && c.won) {
                // 15 to 20 years of 365 days pass before the spirit is due again.
                EXPECT_GE(world.SpiritClock[code - 901], 5475);
                EXPECT_LE(world.SpiritClock[code - 901], 7300);
            }
            break;
        case Master:
            EXPECT_EQ(said.size(), 1u);
            EXPECT_EQ(test.game.GetHistoryCount(), history);
            break;
        }
        // The next case resets only the links of the player and the follower, so a captive has to
        // leave the party here.
        roster.LeaveParty(victim);
    }
}

// The events' fights as they start: the spirit guardians and the robbers on
// the road, and a challenger for the player's mastery with his own party.
TEST_F(ScriptedEventsTest, TheRoadsAndTheChallengersFightsLineUpTheirOwnEnemies)
{
    const int challenger = FreeAdventurer(80);
    const int R = 1063;
    // A spirit stands alone in the middle cell, its type following the event code: 901 brings 1121
    // and 904 brings 1124. The challenger's party is not fixed, so his list is empty and only his
    // own presence is checked.
    const struct {
        int code;
        const char* says;
        std::vector<int> enemies;
        int kind;
    } cases[] = {
        {901, "訊息|不要去精靈橫行的城市！", {-1, -1, -1, -1, 1121, -1, -1, -1, -1}, 1},
        {904, "訊息|不要去精靈橫行的城市！", {-1, -1, -1, -1, 1124, -1, -1, -1, -1}, 1},
        {905, "竹取|你也被剝了啊！", {R, R, R, R, R, R, -1, R, -1}, 0},
        {910, "挑戰者|你是忍術高手吧。你不覺得讓是世代交替的時候了。", {}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The token at stake decides the challenger's words; with 263 he addresses a ninja master.
        towns.OrbItem = 263;
        towns.OrbSeeker = challenger;
        testing_support::CallLog().clear();
        if (c.code == 910) {
            roster.PostPendingEvent(c.code, 0);
            roster.RunPendingEvent();
        } else {
            // Travel events are numbered from 0, so 901 becomes 0 and 905 becomes 4. The challenge
            // is posted and run like an event in town.
            roster.RunTravelEvent(c.code - 901);
        }
        EXPECT_TRUE(Logged("ShowMessage(" + std::string(c.says) + ")"));
        const std::vector<int> enemies = Enemies();
        if (c.code == 910) {
            EXPECT_EQ(std::count(enemies.begin(), enemies.end(), challenger), 1);
        } else {
            EXPECT_EQ(enemies, c.enemies);
        }
        EXPECT_EQ(battle.BattleKind, c.kind);
        EXPECT_EQ(battle.Terrain, 2);
        EXPECT_EQ(towns.EventPending, 1);
        // These battles are only lined up, never ended, so both marks are cleared by hand for the
        // next case.
        roster.PendingEvent = -1;
        towns.EventPending = 0;
    }
}

}  // namespace
