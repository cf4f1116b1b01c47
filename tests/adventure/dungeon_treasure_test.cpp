// Doors, locks and keys, boxes and their contents, the search command and
// traps, in front of the party in a corridor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/world.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_fixture.h"
#include "tests/adventure/dungeon_world_fixture.h"
#include "tests/support/call_log.h"

// Most tests change the dungeon and roster directly, call one dungeon method and then look at
// tiles, flags, the current command and the call log. Timed commands are not played out step by
// step: the tests set the counter to 0 and call the result method themselves.
class TreasureTest : public DungeonWorldTest {
protected:
    // A corridor along row 10 with a closed door at x = 12; the party stands
    // at x = 11 facing east, holding no key, and has its own lock opener.
    TreasureTest()
    {
        auto map = testing_support::EmptyMap();
        // The corridor is filled first and the door is then put over one of its cells, so the
        // order of the two fills matters.
        testing_support::Fill(*map, 0, 1, 10, 20, 10, 24);
        testing_support::Fill(*map, 0, 12, 10, 12, 10, 40);
        LoadEmpty(*map, 11, 10, 1);
        // Loading may have locked the door. The tests start with it closed but unlocked and lock
        // it themselves with LockDoor.
        dungeon.ClearCellFlags(0, 12, 10, CellLocked);
        for (int key : {24, 88, 152, 216})
            roster.RemoveItemById(kPlayer, key, 1);
        roster.SetLockOpener(kPlayer);
        test.world->EmptyWonItems();
        CharRecord& player = roster.Record(kPlayer);
        player.Ability[AbilityAgility] = 60;
    }

    // A box on the cell ahead (the door made floor).
    DungeonTreasureBox& BoxAhead(int content, int gold, int kind)
    {
        // The tile is written straight into the plane, so the flags derived from the door have to
        // be cleared by hand, or the cell would go on blocking.
        dungeon.m_Base[0][10 * kDungeonSide + 12] = 24;
        dungeon.ClearCellFlags(0, 12, 10, 0xFF);
        // The box is always slot 0. A reference kept from an earlier call therefore refers to the
        // new box after the next one.
        DungeonTreasureBox& box = dungeon.GetState(kDungeon).Boxes[0];
        box = DungeonTreasureBox{};
        box.Present = 1;
        box.Content = content;
        box.Gold = gold;
        box.Kind = kind;
        box.X = 12;
        box.Y = 10;
        box.TrapKind = -1;
        // Look depends on the fields just written, so it is brought up to date last.
        dungeon.UpdateBoxLook(0);
        return box;
    }

    bool Logged(const std::string& entry) const { return Count(entry) > 0; }
    bool Played(int effect) const
    {
        return std::any_of(test.screen.effects.begin(), test.screen.effects.end(),
                           [effect](const std::pair<int, int>& e) { return e.first == effect; });
    }
    void GiveKey() { roster.AddItemById(kPlayer, 24, 0); }
    // Closing comes first because opening a door clears its lock. If the door is already closed,
    // CloseDoorAt changes nothing and only the flag is set.
    void LockDoor()
    {
        dungeon.CloseDoorAt(0, 12, 10);
        dungeon.SetCellFlags(0, 12, 10, CellLocked);
    }
};

// An open door is the closed door's tile plus one, 40 and 41, and its blocking flags change with
// it. The second key setting chooses what is tried first on a locked door: 0 for skill, 1 for a
// key.
TEST_F(TreasureTest, DoorsOpenAndCloseAndLockedOnesArePickedOrOpenedWithAKey)
{
    EXPECT_EQ(dungeon.OpenDoorAhead(), 1);
    EXPECT_EQ(dungeon.GetFloorTile(0, 12, 10), 41);
    EXPECT_FALSE(dungeon.TestCellFlags(0, 12, 10, CellBlocksMovement | CellBlocksSight));
    EXPECT_TRUE(Played(850));
    EXPECT_EQ(dungeon.CloseDoorAt(0, 12, 10), 1);
    EXPECT_EQ(dungeon.GetFloorTile(0, 12, 10), 40);
    EXPECT_TRUE(dungeon.TestCellFlags(0, 12, 10, CellBlocksMovement));
    EXPECT_EQ(dungeon.CloseDoorAt(0, 12, 10), 0);

    // Skill first: the pick takes steps and can't be interrupted by a new command.
    roster.SetKeySettings(2, 0);
    LockDoor();
    EXPECT_EQ(dungeon.OpenDoorAhead(), 0);
    EXPECT_TRUE(Logged("ShowMessage(確定|好像鎖著。)"));
    EXPECT_EQ(dungeon.GetCommand(), CommandPickLock);
    // A positive result here means that the running pick still has steps left and the search is
    // refused.
    EXPECT_GT(dungeon.SetCommand(CommandSearch), 0);
    // Ends the pick at once with a chosen outcome, in place of counting down the steps and drawing
    // the result.
    dungeon.m_nTimedCounter = 0;
    dungeon.m_bLockPicked = 1;
    dungeon.LockPickResult();
    EXPECT_TRUE(Logged("ShowMessage(確定|開鎖成功了！)"));
    EXPECT_EQ(dungeon.GetFloorTile(0, 12, 10), 41);
    EXPECT_FALSE(dungeon.TestCellFlags(0, 12, 10, CellLocked));

    // A failed pick falls back to the key.
    GiveKey();
    LockDoor();
    dungeon.OpenDoorAhead();
    dungeon.m_nTimedCounter = 0;
    // With the outcome set to failed, LockPickResult turns to the key in the player's bag and
    // makes using it the next command. Only OpenWithKey then opens the door and uses the key up.
    dungeon.m_bLockPicked = 0;
    dungeon.LockPickResult();
    EXPECT_TRUE(Logged("ShowMessage(確定|開鎖失敗了......)"));
    EXPECT_EQ(dungeon.GetCommand(), CommandUseKey);
    dungeon.OpenWithKey();
    EXPECT_EQ(dungeon.GetFloorTile(0, 12, 10), 41);
    EXPECT_FALSE(roster.HasItem(kPlayer, 24, 1));

    // Keys first without a key: the door stays shut.
    roster.SetKeySettings(2, 1);
    LockDoor();
    // The earlier command has to be cleared, or the check below could not tell that opening the
    // door started nothing.
    dungeon.SetCommand(CommandIdle);
    EXPECT_EQ(dungeon.OpenDoorAhead(), 0);
    EXPECT_EQ(dungeon.GetCommand(), CommandIdle);
    GiveKey();
    dungeon.OpenDoorAhead();
    EXPECT_EQ(dungeon.GetCommand(), CommandUseKey);
}

// Picking a door's lock takes longer for an opener who is no thief: his
// agility is a third without thief as first class and half again without it
// as second class.
TEST_F(TreasureTest, ThePickTakesLongerWithoutAThiefsClasses)
{
    struct Case {
        int first, second;
        int steps;  // (130 - agility) / 10 from an agility of 120
    };
    // From an agility of 120: a thief twice over keeps 120, giving (130 - 120) / 10 = 1 step.
    // Second class not thief halves it to 60, giving 7. First class not thief leaves a third, 40,
    // giving 9. With neither it is 120 / 3 / 2 = 20, giving 11.
    const Case cases[] = {
        {ClassThief, ClassThief, 1},
        {ClassThief, ClassWarrior, 7},
        {ClassWarrior, ClassThief, 9},
        {ClassMagic, ClassPriest, 11},
    };
    roster.SetKeySettings(2, 0);
    CharRecord& player = roster.Record(kPlayer);
    for (const Case& c : cases) {
        player.FirstClass = c.first;
        player.SecondClass = c.second;
        player.Ability[AbilityAgility] = 120;
        // The pick uses the effective ability, so this makes sure that nothing else shifts it from
        // 120 and spoils the expected steps.
        int abilities[4];
        roster.GetEffectiveAbilities(abilities, kPlayer);
        ASSERT_EQ(abilities[AbilityAgility], 120);
        LockDoor();
        dungeon.SetCommand(CommandIdle);
        EXPECT_EQ(dungeon.OpenDoorAhead(), 0);
        ASSERT_EQ(dungeon.GetCommand(), CommandPickLock);
        EXPECT_EQ(dungeon.m_nTimedCounter, c.steps) << "classes " << c.first << " and " << c.second;
        // The counter goes to 0 first, because a timed command that is still running refuses to be
        // replaced.
        dungeon.m_nTimedCounter = 0;
        dungeon.SetCommand(CommandIdle);
    }
}

// A lock opener who has died or left the party hands the pick to the
// player, whose own agility and classes then set its time.
TEST_F(TreasureTest, ADeadOrDepartedOpenerHandsThePickToThePlayer)
{
    constexpr int kOpener = 30;
    roster.SetKeySettings(2, 0);
    CharRecord& player = roster.Record(kPlayer);
    CharRecord& opener = roster.Record(kOpener);
    // PartyLink holds kPartyLeader for the leader, the leader's roster index for a member, and -1
    // for someone in no party.
    player.PartyLink = kPartyLeader;
    for (CharRecord* member : {&player, &opener}) {
        // Both have the same agility, so the number of steps tells who picks: 1 for the opener, a
        // thief twice over, and 11 for the player, who has neither class as thief.
        member->Ability[AbilityAgility] = 120;
        member->Flags &= ~(CharFlagDead | CharFlagStateBits);
    }
    player.FirstClass = ClassMagic;
    player.SecondClass = ClassPriest;
    opener.FirstClass = opener.SecondClass = ClassThief;
    const struct {
        bool dead, inParty;
        int picker, steps;
    } cases[] = {
        {false, true, kOpener, 1},
        {true, true, kPlayer, 11},
        {false, false, kPlayer, 11},
    };
    for (const auto& c : cases) {
        opener.PartyLink = c.inParty ? kPlayer : -1;
        opener.Flags = c.dead ? opener.Flags | CharFlagDead : opener.Flags & ~CharFlagDead;
        // This is set again on every pass, because trying the door replaces an unfit opener with
        // the player for good, as the last check of the loop shows.
        roster.SetLockOpener(kOpener);
        LockDoor();
        dungeon.SetCommand(CommandIdle);
        EXPECT_EQ(dungeon.OpenDoorAhead(), 0);
        ASSERT_EQ(dungeon.GetCommand(), CommandPickLock);
        EXPECT_EQ(dungeon.m_nTimedCounter, c.steps) << "dead " << c.dead << ", in the party " << c.inParty;
        EXPECT_EQ(roster.GetLockOpener(), c.picker) << "dead " << c.dead << ", in the party " << c.inParty;
        dungeon.m_nTimedCounter = 0;
        dungeon.SetCommand(CommandIdle);
    }
    opener.PartyLink = -1;
}

// Searching only chooses the key as the next command, and OpenWithKey does the rest: trap and lock
// go, the chest opens, its gold is paid out and the key is used up.
TEST_F(TreasureTest, AKeyOnATrappedChestRemovesTheTrapWithoutSpringingIt)
{
    DungeonTreasureBox& box = BoxAhead(1000, 300, 1);
    box.Locked = 1;
    box.TrapKind = 12;
    GiveKey();
    roster.SetKeySettings(2, 1);
    const int gold = roster.GetGold(kPlayer);
    dungeon.Search(1);
    EXPECT_EQ(dungeon.GetCommand(), CommandUseKey);
    dungeon.OpenWithKey();
    EXPECT_EQ(box.TrapKind, -1);
    EXPECT_EQ(box.Locked, 0);
    EXPECT_EQ(box.Opened, 1);
    EXPECT_EQ(box.Content, -1);
    EXPECT_TRUE(Logged("ShowGoldGained(確定|300)"));
    EXPECT_GT(roster.GetGold(kPlayer), gold);
    EXPECT_FALSE(Logged("ShowMessage(確定|寶箱傳出奇怪的歌聲......！)"));
    EXPECT_FALSE(roster.HasItem(kPlayer, 24, 1));
}

// Kind decides how a box is treated: 0 is a loose item, 1 a chest and 2 a captive. An emptied
// chest stays in place with content -1, while a loose item's box disappears altogether.
TEST_F(TreasureTest, EachContentKindIsTakenOrKeptAsItShouldBe)
{
    // A loose item goes into the won items and leaves the floor.
    DungeonTreasureBox& item = BoxAhead(5, 0, 0);
    dungeon.OpenBox(0);
    EXPECT_EQ(item.Present, 0);
    EXPECT_EQ(test.world->WonItemsPool[0].Id, 5);
    EXPECT_EQ(test.world->DivisionRequired, 0);

    // A king's-trial token after its trial closed vanishes.
    test.world->EmptyWonItems();
    // Each token looks at its own trial: 110 at entry 1 and 174 at entry 2. Here -1 marks a trial
    // that is over, and a positive number is the days left.
    test.world->HeirTrialDays[1] = -1;
    DungeonTreasureBox& stale = BoxAhead(110, 0, 1);
    dungeon.OpenBox(0);
    EXPECT_EQ(stale.Content, -1);
    EXPECT_FALSE(test.world->HasWonItems());

    // While the trial runs, the token is shared out at once.
    test.world->HeirTrialDays[2] = 30;
    BoxAhead(174, 0, 1);
    dungeon.OpenBox(0);
    EXPECT_TRUE(Logged("ShowMessage(達成國王的試鍊|得到當國王的資格了。)"));
    EXPECT_EQ(test.world->DivisionRequired, 1);
    EXPECT_TRUE(Logged("SendCommand(32822)"));

    // A full pool keeps the item in its opened chest; searching closes it.
    for (ItemRecord& slot : test.world->WonItemsPool)
        slot.Id = 5, slot.Category = 0;
    DungeonTreasureBox& full = BoxAhead(7, 0, 1);
    dungeon.OpenBox(0);
    EXPECT_TRUE(Logged("ShowCannotAddMore"));
    EXPECT_EQ(full.Content, 7);
    EXPECT_EQ(full.Opened, 1);
    dungeon.Search(1);
    EXPECT_EQ(full.Opened, 0);

    // A captive joins the party or waits, opened and unseen, for the next search.
    int captive = 40;
    // Looks for someone who is alive and not yet in the player's party, since a captive who
    // already belongs to it could not show the difference between joining and waiting.
    while (!roster.IsUsed(captive) || (roster.Record(captive).Flags & CharFlagDead) || roster.IsSameParty(kPlayer, captive))
        ++captive;
    DungeonTreasureBox& prisoner = BoxAhead(captive, 0, 2);
    dungeon.OpenBox(0);
    EXPECT_TRUE(Logged("ShowMessage(" + std::string(roster.GetName(captive)) + "|救命啊！)"));
    // Either outcome is allowed. Someone who joins takes the box away, while someone who doesn't
    // stays as its content with nothing drawn.
    if (roster.IsSameParty(kPlayer, captive)) {
        EXPECT_EQ(prisoner.Present, 0);
    } else {
        EXPECT_EQ(prisoner.Content, captive);
        EXPECT_EQ(prisoner.Look, -1);
    }
}

// The first search closes the door, so the second one faces a closed door and gives only the
// message that nothing happened. Both must return the command to idle, or the party would go on
// searching.
TEST_F(TreasureTest, SearchingClosesAnOpenDoorAndFindsNothingInAWall)
{
    dungeon.OpenDoorAhead();
    dungeon.SetCommand(CommandSearch);
    dungeon.Search(1);
    EXPECT_EQ(dungeon.GetFloorTile(0, 12, 10), 40);
    EXPECT_EQ(dungeon.GetCommand(), CommandIdle);
    dungeon.SetCommand(CommandSearch);
    dungeon.Search(0);
    EXPECT_TRUE(Logged("ShowMessage(確定|沒有特別的變化......)"));
    EXPECT_EQ(dungeon.GetCommand(), CommandIdle);
}

// Whether a trap is noticed is random, so the trap is laid anew for up to 80 rounds until both
// outcomes have been seen. A noticed trap stays in place while the disarming runs, and a sprung
// one is removed by setting its kind to -1.
TEST_F(TreasureTest, TrapsAreNoticedAndDisarmedOrSprungAndRemoved)
{
    bool noticed = false;
    bool sprung = false;
    DungeonTrap& trap = dungeon.GetState(kDungeon).Traps[0];
    for (int round = 0; round < 80 && !(noticed && sprung); ++round) {
        // The fields are present, floor 0, x 13, y 10 and kind 1. The record has to be written
        // anew each round because a sprung trap has lost its kind.
        trap = DungeonTrap{1, 0, 13, 10, 1};
        dungeon.SetCommand(CommandIdle);
        dungeon.m_nTimedCounter = 0;
        ASSERT_EQ(dungeon.CheckTrapAt(0, 13, 10), 1);
        if (dungeon.GetCommand() == CommandDisarmTrap) {
            noticed = true;
            EXPECT_GE(dungeon.m_nTimedCounter, 1);
            // The trap's kind is kept for the disarming, which finishes only some steps later.
            EXPECT_EQ(dungeon.m_DisarmTrap[3], 1);
            EXPECT_EQ(trap.Kind, 1);
        } else {
            sprung = true;
            EXPECT_EQ(trap.Kind, -1);
        }
    }
    EXPECT_TRUE(noticed && sprung);
    EXPECT_EQ(dungeon.CheckTrapAt(0, 14, 10), 0);

    // A trapped chest is found by searching it, and is not opened.
    dungeon.m_nTimedCounter = 0;
    DungeonTreasureBox& box = BoxAhead(1000, 300, 1);
    box.TrapKind = 9;
    dungeon.Search(1);
    EXPECT_EQ(box.Opened, 0);
}

// Springs each of the 16 kinds once, then looks for the messages, sounds and window refresh they
// must have caused between them. The second half kills the party and requires that no damage
// message appears.
TEST_F(TreasureTest, EveryTrapRowSpringsAndNobodyIsHurtWhenAllAreDead)
{
    const char* const kTexts[] = {"一陣奇怪的風把照明吹熄了！", "從地面噴出火炎！", "寶箱爆炸了！"};
    // The light is lit and not permanent, so the trap that blows it out has something to put out.
    dungeon.m_nLight = 5000;
    dungeon.m_bPermanentLight = 0;
    roster.Record(kPlayer).Ability[AbilityAgility] = 0;
    for (int kind = 0; kind < 16; ++kind) {
        // Hit points are restored before each trap, so the damage doesn't add up and kill the
        // player before the later kinds have been tried.
        roster.SetHPMP(kPlayer, 10000, 10000);
        dungeon.SpringTrap(kind);
    }
    for (const char* text : kTexts)
        EXPECT_TRUE(Logged("ShowMessage(確定|" + std::string(text) + ")")) << text;
    EXPECT_EQ(dungeon.m_nLight, 0);
    EXPECT_GT(Count("RefreshWindows(4096)"), 0);
    for (int effect : {863, 805, 804, 934, 935, 960, 881, 800, 870, 900, 933, 889})
        EXPECT_TRUE(Played(effect)) << effect;

    PartyRecord party;
    roster.GetPlayerPartyForTrap(party);
    for (int i = 0; i < party.MemberCount; ++i)
        roster.SetFlags(party.Members[i], CharFlagDead);
    // The log is emptied after the deaths, since the damage messages of the first half would fail
    // the search below.
    testing_support::CallLog().clear();
    for (int kind : {1, 3, 4, 9})
        dungeon.SpringTrap(kind);
    for (const std::string& call : testing_support::CallLog())
        EXPECT_EQ(call.find("損傷"), std::string::npos) << call;
}

// A trap that takes a victim's last hit point kills: 0 left is death, 1 is not.
TEST_F(TreasureTest, ATrapThatLeavesNoHitPointKills)
{
    PartyRecord party;
    roster.GetPlayerPartyForTrap(party);
    const int leader = party.Members[0];
    roster.Record(leader).Ability[AbilityAgility] = 0;
    const int kLeaderTrap = 13;  // the box's electric shock, on the leader alone
    // Revives the leader, sets the hit points, seeds, springs the trap and returns the hit points
    // left. Seeding right before the trap makes the same seed give the same damage. The dead flag
    // has to go first, as the dead take no damage.
    const auto springWith = [&](uint32_t seed, int hp) {
        roster.ClearFlags(leader, CharFlagDead);
        roster.SetHPMP(leader, hp, 0);
        SeedRandom(seed);
        dungeon.SpringTrap(kLeaderTrap);
        int hpmp[2];
        roster.GetHPMP(hpmp, leader);
        return hpmp[0];
    };
    roster.SetHPMP(leader, 10000, 0);
    // The hit points are read back, so the damage is worked out from what the roster really holds.
    int full[2];
    roster.GetHPMP(full, leader);
    uint32_t seed = 1;
    int damage = 0;
    for (; seed < 100 && damage == 0; ++seed)
        damage = full[0] - springWith(seed, full[0]);
    // The loop raises seed once more after the pass that struck: if seed 4 does damage, it ends
    // with 5, and this goes back to 4.
    --seed;
    ASSERT_GT(damage, 0) << "the trap never struck";
    // Damage equal to all the hit points might have been cut off at zero, and would then not be
    // the trap's true strength.
    ASSERT_LT(damage, full[0]);

    // If the damage is 250, the victim starts with 251 and must live with 1 left. With 250 in the
    // second call nothing is left, and the dead flag must be set.
    EXPECT_EQ(springWith(seed, damage + 1), 1);
    EXPECT_FALSE(roster.Record(leader).Flags & CharFlagDead) << "a victim left with 1 HP died";
    EXPECT_LE(springWith(seed, damage), 0);
    EXPECT_TRUE(roster.Record(leader).Flags & CharFlagDead) << "a victim left with 0 HP lives on";
}
