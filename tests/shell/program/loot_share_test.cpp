// Won items shared out in the whole program: a new world's player in town
// leading three companions, three won items waiting in the pool, and the
// game's own command opening the share-out. The player claims the first
// and plays the card game by clicks until it ends, stays out of the second,
// and sorts a full bag (throwing an item away) for the crown; every message
// is clicked away as it waits, and the share-out is the active window again
// after the game. And a road battle's spoils, shared out when
// the party arrives in town: the player claims the item and plays for it by
// clicks until he wins it.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "dialogs/blackjack_wnd.h"
#include "dialogs/divide_dlg.h"
#include "dialogs/item_sort_dlg.h"
#include "dialogs/loot_share.h"
#include "game/blackjack_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"
#include "tests/shell/program/road_battle_fixture.h"

namespace {

using namespace platform_testing;

constexpr uint32_t kSeed = 7;
constexpr int kList = 1071;
constexpr int kNotTakingPart = 1012;

class LootShareProgramTest : public RoadBattleTest {
protected:
    // Every timed wait (the messages) clicked away as it comes.
    static void ClickAwayMessages()
    {
        for (int i = 0; i < 400; ++i) RunInNextWait([] { PressKey('A'); });
    }
    CDivideDlg* Divide() { return dynamic_cast<CDivideDlg*>(Manager()->GetOpenWindow(WND_DIVIDE)); }
    CBlackJack* Table() { return dynamic_cast<CBlackJack*>(Manager()->GetOpenWindow(WND_BLACKJACK)); }
    // Three adventurers of the player's town, alive and free, follow him.
    void ThreeCompanionsJoin()
    {
        CCharRoster& roster = *GetGame()->m_pRoster;
        const int player = roster.PlayerIndex;
        CharRecord& me = roster.Record(player);
        int joined = 0;
        for (int i = 0; i < 246 && joined < 3; ++i) {
            CharRecord& other = roster.Record(i);
            if (i == player || other.CurrentTown != me.CurrentTown || other.PartyLink != -1 ||
                (other.Flags & (CharFlagDead | CharFlagStateBits)))
                continue;
            other.PartyLink = player;
            ++joined;
        }
        ASSERT_EQ(joined, 3);
        me.PartyLink = kPartyLeader;
    }
    // Clicks the first face-down card at every turn until the game is over
    // and its window has closed.
    void PlayCards()
    {
        CCharRoster& roster = *GetGame()->m_pRoster;
        for (int clicks = 0; clicks < 200 && Table(); ++clicks) {
            BlackJackState state;
            roster.GetBlackJackState(state);
            int x = 480, y = 200;
            for (int p = 0; p < 12; ++p)
                if (state.TableFaces[p] == 0) {
                    x = 38 + 84 * (p % 6) + 20;
                    y = (p < 6 ? 52 : 124) + 20;
                    break;
                }
            ClickClient(Table(), x, y);
            Pump();
        }
        ASSERT_EQ(Table(), nullptr);
    }
    // The pool empty, the next button closes the share-out and time runs
    // again; the messages' clicks left over are dropped.
    void CloseTheEmptyShareOut()
    {
        ClickButton(Divide(), platform::IDOK);
        Pump();
        EXPECT_EQ(Divide(), nullptr);
        EXPECT_EQ(GetGame()->m_pWorld->DivisionRequired, 0);
        EXPECT_EQ(frame->m_nMode, ModeTown);
        PendingWaitActions();
    }
};

TEST_F(LootShareProgramTest, ThreeWonItemsAreSharedOutFromTheGamesOwnCommand)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    CWorld& world = *game.m_pWorld;
    const int player = roster.PlayerIndex;
    ThreeCompanionsJoin();
    // The pool as a won battle leaves it: a potion everyone can use, a
    // second item and a crown.
    int potion = -1, other = -1;
    for (int id = 0; id < 446 && (potion < 0 || other < 0); ++id) {
        ItemRecord record;
        game.m_pItems->GetItemRecord(record, id);
        if (record.Id != id || IsUncontestedItem(id)) continue;
        if (potion < 0 && game.m_pItems->IsConsumable(id)) potion = id;
        else if (other < 0 && !game.m_pItems->IsConsumable(id)) other = id;
    }
    ASSERT_GE(potion, 0);
    for (int id : {potion, other, 46}) {
        ItemRecord record;
        game.m_pItems->GetItemRecord(record, id);
        ASSERT_TRUE(world.AddWonItem(record));
    }
    world.DivisionRequired = 1;
    ClickAwayMessages();
    frame->SendMessage(platform::WM_COMMAND, ID_DIVIDE_ITEMS);
    Pump();
    ASSERT_NE(Divide(), nullptr);
    EXPECT_EQ(frame->m_nMode, ModeDividingLoot);
    EXPECT_FALSE(IsControlEnabled(Divide(), platform::IDCANCEL));

    // The potion: claimed, and played for at the table when a companion
    // can use it too.
    ActivateWindow(Divide());
    Pump();
    ChooseRow(Divide(), kList, 0);
    ClickButton(Divide(), platform::IDOK);
    Pump();
    // The clicks on the messages leave the activation with the frame; the
    // share-out is the active window again once the game is over.
    ActivateWindow(frame);
    PlayCards();
    Pump();
    EXPECT_TRUE(IsActiveWindow(Divide()));
    int holders = 0;
    PartyRecord party;
    roster.GetPlayerParty(party);
    for (int member : party.Members)
        if (member != -1) holders += roster.HasItem(member, potion, 1);
    EXPECT_EQ(holders, 1);

    // The second: the player stays out.
    ChooseRow(Divide(), kList, 0);
    ClickButton(Divide(), kNotTakingPart);
    Pump();

    // The crown into a full bag: sorted by throwing the first item away.
    while (roster.FindFreeItemSlot(player) != -1) roster.AddItemById(player, other, 0);
    answerFirst = [&](CWnd* dialog) {
        if (!dynamic_cast<CItemSortDlg*>(dialog)) return false;
        ChooseRow(dialog, 1031, 0);
        ClickButton(dialog, 1033);
        ClickButton(dialog, platform::IDOK);
        return true;
    };
    ChooseRow(Divide(), kList, 0);
    ClickButton(Divide(), platform::IDOK);
    Pump();
    EXPECT_TRUE(roster.HasItem(player, 46, 1));
    EXPECT_FALSE(world.HasWonItems());

    CloseTheEmptyShareOut();
}

TEST_F(LootShareProgramTest, ARoadBattlesSpoilsAreClaimedAndWonAtTheCardTable)
{
    CharRecord& me = NewPlayerForTheRoad(kSeed);
    ExpectInTownWithTheFramesWindows();
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    CWorld& world = *game.m_pWorld;
    const int player = roster.PlayerIndex;
    me.Ability[AbilityStrength] = me.AbilityMaximum[AbilityStrength] = 100;
    roster.RecalcCombatValues(player);
    ThreeCompanionsJoin();
    PartyRecord party;
    roster.GetPlayerParty(party);
    // The spoil: an item the player and a companion can both use.
    int spoil = -1;
    for (int id = 0; id < 302 && spoil < 0; ++id) {
        ItemRecord record;
        game.m_pItems->GetItemRecord(record, id);
        if (record.Id != id || IsUncontestedItem(id) || game.m_pItems->IsUniqueItem(id) ||
            roster.CanUseItem(player, id) != 1)
            continue;
        for (int position = 1; position < party.MemberCount; ++position)
            if (roster.CanUseItem(party.Members[position], id) == 1) spoil = id;
    }
    ASSERT_GE(spoil, 0);

    // Every enemy of the first fight on the road drops it for sure.
    ASSERT_TRUE(TravelUntilABattle());
    CBattle& battle = *game.m_pBattle;
    for (int id : battle.Formation[1]) {
        MonsterSlot* slot = IsMonsterParticipant(id) ? battle.Monsters.Slot(id) : nullptr;
        if (!slot) continue;
        slot->DropItem = spoil;
        slot->DropChance = 10001;
    }
    EXPECT_GT(FightToTheEnd(battle), 0);
    ASSERT_EQ(world.LastBattleResult, BattleResultVictory);
    ASSERT_EQ(world.WonItemsPool[0].Id, spoil);

    // The journey goes on to the town at the road's end; entering it, the
    // game opens the share-out.
    for (int& pass : world.Passes) pass = 1;
    for (int tick = 0; tick < 20000 && frame->m_nMode != ModeOutsideTown; ++tick) {
        if (frame->m_nMode == ModeBattle) FightToTheEnd(*game.m_pBattle);
        Tick();
        Pump();
        CloseAVendorsStall();
    }
    ASSERT_NE(Travel(), nullptr);
    ClickAwayMessages();
    platform_testing::ClickButton(Travel(), platform::IDOK);
    Pump();
    ASSERT_NE(Divide(), nullptr);
    EXPECT_EQ(frame->m_nMode, ModeDividingLoot);
    EXPECT_FALSE(IsControlEnabled(Divide(), platform::IDCANCEL));

    // Claimed and played for by clicks until the player wins it: a deal a
    // companion wins puts the item back for another.
    bool won = false;
    for (int deal = 0; deal < 30 && !won; ++deal) {
        ChooseRow(Divide(), kList, 0);
        ClickButton(Divide(), platform::IDOK);
        Pump();
        ASSERT_NE(Table(), nullptr) << "deal " << deal;
        PlayCards();
        won = roster.HasItem(player, spoil, 1);
        if (!won) {
            for (int position = 1; position < party.MemberCount; ++position)
                roster.RemoveItemById(party.Members[position], spoil, 1);
            ItemRecord record;
            game.m_pItems->GetItemRecord(record, spoil);
            ASSERT_TRUE(world.AddWonItem(record));
            Divide()->Refresh(UPDATE_STATE);
        }
    }
    ASSERT_TRUE(won);
    EXPECT_FALSE(world.HasWonItems());
    CloseTheEmptyShareOut();
}

}  // namespace
