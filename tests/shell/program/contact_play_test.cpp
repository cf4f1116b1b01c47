// Meeting adventurers in the whole program, through the frame's commands and
// the contact sheet: the player attacks an adventurer in the street, wins,
// shares out what the loser carried and is wanted, and the town's guards
// come for him; and a player strong enough to be tested talks to the god,
// who sets his three trials one after another (each in its tower, entered
// through the dungeon dialog, the party set down before the goal), rewards
// each, and at last accepts the player's challenge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/town_manager.h"
#include "adventure/ui/dungeon_dlg.h"
#include "battle/battle.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "dialogs/contact_pages.h"
#include "dialogs/divide_dlg.h"
#include "dialogs/facility_table.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "resources/dungeon_tables.h"
#include "shell/base_sheet.h"
#include "shell/frame_mode.h"
#include "shell/message_popup_wnd.h"
#include "shell/window_manager.h"
#include "tests/shell/program/new_game_fixture.h"

namespace {

using namespace platform_testing;

constexpr uint32_t kSeed = 7;
constexpr int kTownGuard = 1049;
constexpr int kGodTrueForm = 1112;

class ContactPlayTest : public NewGameTest {
protected:
    void SetUp() override
    {
        NewGameTest::SetUp();
        // Every message the player is shown, as "speaker|text".
        waits.onWait = [this] {
            for (CWnd* window : VisibleTopLevelWindows()) {
                auto* popup = dynamic_cast<CMessagePopupWnd*>(window);
                if (!popup) continue;
                const std::string line = CaptionText(popup) + "|" + std::string(popup->m_strText);
                if (popup == m_lastPopup && line == m_lastLine) continue;  // the same message still up
                m_lastPopup = popup;
                m_lastLine = line;
                said.push_back(line);
            }
        };
    }
    void TearDown() override
    {
        waits.onWait = nullptr;
        NewGameTest::TearDown();
    }

    CGame& Game() { return *GetGame(); }
    CCharRoster& Roster() { return *Game().m_pRoster; }
    int Player() { return Roster().PlayerIndex; }
    int Town() { return Roster().Record(Player()).CurrentTown; }

    // The player fit for any fight of the town: stamina to outlast it, the
    // arm to end it soon.
    void Harden()
    {
        CharRecord& me = Roster().Record(Player());
        me.HP = me.MaxHP = 5000;
        me.Ability[AbilityStrength] = me.AbilityMaximum[AbilityStrength] = 100;
        Roster().RecalcCombatValues(Player());
    }

    // The contact sheet from the frame's command, on its page (0 talk,
    // 2 attack), the adventurer chosen in its list and its button pressed.
    void Approach(int page, int who)
    {
        frame->SendMessage(platform::WM_COMMAND, ID_APPROACH);
        Pump();
        auto* sheet = dynamic_cast<CShopSheet*>(Manager()->GetOpenWindow(WND_CONTACT));
        ASSERT_NE(sheet, nullptr);
        ClickTab(sheet, page);
        Pump();
        auto* active = dynamic_cast<CContactPage*>(sheet->GetActivePage());
        ASSERT_NE(active, nullptr);
        const RowIdList& rows = active->m_rows;
        const auto row = std::find(rows.ids, rows.ids + rows.count, who);
        ASSERT_NE(row, rows.ids + rows.count) << "not listed: " << who;
        ChooseRow(active, 1000, static_cast<int>(row - rows.ids));
        said.clear();
        ClickButton(active, platform::IDOK);
        Pump();
        if (Manager()->GetOpenWindow(WND_CONTACT)) ClickButton(sheet, ID_SHEET_CLOSE);
        Pump();
    }

    // The god walks the player's town.
    void BringTheGod()
    {
        CharRecord& god = Roster().Record(SlotGod);
        god.CurrentTown = Town();
        god.Lodging = LodgingTown;
        god.Dungeon = -1;
        god.PartyLink = -1;
        god.Activity = ActivityIdle;
        ASSERT_TRUE(Roster().IsContactable(SlotGod));
    }

    // The tower d of a god's trial: the player goes to the town that lists
    // it, enters it through the dungeon dialog, stands before its goal
    // (the tower's map is not walked here) and steps onto it, says yes to
    // going back to town, and comes home.
    void ReachTheGoalOf(int d)
    {
        CTownManager& towns = *Game().m_pTowns;
        CDungeon& dungeon = *Game().m_pDungeon;
        int town = -1;
        for (int i = 0; i < 16; ++i)
            for (int slot : towns.TownDungeonTable[i])
                if (slot == d) town = i;
        ASSERT_GE(town, 0) << "no town lists the tower";
        const int home = Town();
        Roster().Record(Player()).CurrentTown = town;
        answerFirst = [d](CWnd* dialog) {
            auto* chooser = dynamic_cast<CDungeonDlg*>(dialog);
            if (!chooser) return false;
            for (int row = 0; row < CDungeonDlg::kRows; ++row)
                if (chooser->m_Rows[row] == d) ChooseRow(chooser, 1029, row);
            ClickButton(chooser, platform::IDOK);
            return true;
        };
        frame->SendMessage(platform::WM_COMMAND, ID_GO_TO_DUNGEON);
        Pump();
        answerFirst = nullptr;
        ASSERT_EQ(frame->m_nMode, ModeDungeon);
        ASSERT_EQ(dungeon.GetCurrentDungeon(), d);

        const DungeonState& state = *dungeon.m_pState;
        if (dungeon.m_nFloor != state.SpecialFloor) dungeon.ChangeFloor(state.SpecialFloor, 0);
        static const int kDx[4] = {0, 1, 0, -1}, kDy[4] = {-1, 0, 1, 0};
        int way = -1;
        for (int w = 0; w < 4 && way < 0; ++w) {
            const int x = state.SpecialX - kDx[w], y = state.SpecialY - kDy[w];
            if (x >= 0 && x < 64 && y >= 0 && y < 64
                && !dungeon.TestCellFlags(state.SpecialFloor, x, y, CellBlocksMovement | CellSolid))
                way = w;
        }
        ASSERT_GE(way, 0);
        dungeon.m_nX = state.SpecialX - kDx[way];
        dungeon.m_nY = state.SpecialY - kDy[way];
        dungeon.m_nFacing = way;
        static const int kWays[4] = {ID_MOVE_NORTH, ID_MOVE_EAST, ID_MOVE_SOUTH, ID_MOVE_WEST};
        said.clear();
        frame->SendMessage(platform::WM_COMMAND, kWays[way]);
        for (int tick = 0; tick < 400 && frame->m_nMode == ModeDungeon; ++tick) {
            Tick();
            Pump();
        }
        ASSERT_EQ(frame->m_nMode, ModeTown);
        EXPECT_NE(std::find(seen.begin(), seen.end(), "ask 返回城鎮嗎？"), seen.end());
        Roster().Record(Player()).CurrentTown = home;
    }

    // The enemy side: monster types, and roster indices of characters.
    std::vector<int> Enemies()
    {
        std::vector<int> enemies;
        CBattle& battle = *Game().m_pBattle;
        for (int id : battle.Formation[1]) {
            if (id == -1) continue;
            const MonsterSlot* slot = battle.Monsters.Slot(id);
            enemies.push_back(slot ? slot->TypeId : id);
        }
        return enemies;
    }

    bool Said(const std::string& line) const { return std::find(said.begin(), said.end(), line) != said.end(); }

    std::vector<std::string> said;

private:
    CWnd* m_lastPopup = nullptr;
    std::string m_lastLine;
};

TEST_F(ContactPlayTest, AnAttackInTownIsWonItsLootSharedAndTheGuardsComeForTheWantedPlayer)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    CCharRoster& roster = Roster();
    CTownManager& towns = *Game().m_pTowns;
    CWorld& world = *Game().m_pWorld;
    Harden();
    // A lone stranger of the street, carrying a potion in his bag.
    int victim = -1;
    for (int i = 4; i < 256 && victim < 0; ++i) {
        if (roster.IsContactable(i) && roster.CountPartyMembers(i) == 1 && !roster.IsFamily(Player(), i)
            && !(roster.Record(i).Flags & CharFlagStateBits))
            victim = i;
    }
    ASSERT_GE(victim, 0);
    int potion = -1;
    for (int id = 0; id < 446 && potion < 0; ++id)
        if (Game().m_pItems->IsConsumable(id)) potion = id;
    roster.ClearInventory(victim);
    ASSERT_GE(roster.AddItemById(victim, potion, 0), 0);
    roster.Record(victim).HP = 1;
    ASSERT_EQ(towns.GetWantedState(Town()), -1);

    Approach(2, victim);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ask 真的要襲擊嗎？"), seen.end());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind(std::string(roster.GetName(victim)) + "|", 0), 0u) << said[0];
    EXPECT_NE(towns.GetWantedState(Town()), -1);
    ASSERT_EQ(frame->m_nMode, ModeBattle);
    EXPECT_EQ(Enemies(), std::vector<int>{victim});

    said.clear();
    FightToTheEnd(*Game().m_pBattle);
    EXPECT_EQ(world.LastBattleResult, BattleResultVictory);
    EXPECT_TRUE(roster.Record(victim).Flags & CharFlagDead);
    CString potionName;
    Game().m_pItems->GetItemName(potionName, potion);
    EXPECT_TRUE(Said("戰利品|" + std::string(potionName) + "到手了！ ")) << testing::PrintToString(said);

    // The share-out opened by itself, the active window with the keyboard on
    // its list: the player takes the potion.
    auto* divide = dynamic_cast<CDivideDlg*>(Manager()->GetOpenWindow(WND_DIVIDE));
    ASSERT_NE(divide, nullptr);
    Pump();
    EXPECT_TRUE(IsActiveWindow(divide));
    EXPECT_TRUE(HasFocus(divide, 1071));
    EXPECT_EQ(frame->m_nMode, ModeDividingLoot);
    ChooseRow(divide, 1071, 0);
    ClickButton(divide, platform::IDOK);
    Pump();
    ClickButton(divide, platform::IDOK);
    Pump();
    EXPECT_EQ(Manager()->GetOpenWindow(WND_DIVIDE), nullptr);
    EXPECT_TRUE(roster.HasItem(Player(), potion, 1));
    EXPECT_EQ(frame->m_nMode, ModeTown);
    EXPECT_EQ(roster.GetPendingEvent(), -1);

    // Wanted in this town: back from the inn into the street, the guards
    // find him sooner or later.
    said.clear();
    for (int visit = 0; visit < 40 && frame->m_nMode == ModeTown; ++visit) {
        frame->SendMessage(platform::WM_COMMAND, ID_INN);
        Pump();
        CWnd* inn = Manager()->GetOpenWindow(WND_TOWN_FACILITY);
        ASSERT_NE(inn, nullptr);
        ClickButton(inn, ID_SHEET_CLOSE);
        Pump();
    }
    ASSERT_EQ(frame->m_nMode, ModeBattle);
    EXPECT_EQ(said, std::vector<std::string>{"士兵|有了！就是指名通緝的" + std::string(roster.GetName(Player())) + "！"});
    const std::vector<int> guards = Enemies();
    EXPECT_FALSE(guards.empty());
    EXPECT_EQ(std::count(guards.begin(), guards.end(), kTownGuard), static_cast<long>(guards.size()));
    FightToTheEnd(*Game().m_pBattle);
    EXPECT_EQ(world.LastBattleResult, BattleResultVictory);
    // Whatever the guards left behind is shared out first.
    if (auto* loot = dynamic_cast<CDivideDlg*>(Manager()->GetOpenWindow(WND_DIVIDE))) {
        ChooseRow(loot, 1071, 0);
        ClickButton(loot, platform::IDOK);
        Pump();
        ClickButton(loot, platform::IDOK);
        Pump();
        EXPECT_EQ(Manager()->GetOpenWindow(WND_DIVIDE), nullptr);
    }
    EXPECT_EQ(frame->m_nMode, ModeTown);
    EXPECT_EQ(roster.GetPendingEvent(), -1);
    EXPECT_EQ(towns.EventPending, 0);
}

TEST_F(ContactPlayTest, TheGodSetsHisThreeTrialsAndTakesUpTheChallengeOfAPlayerWhoPassedThem)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    CCharRoster& roster = Roster();
    CWorld& world = *Game().m_pWorld;
    BringTheGod();
    const std::string godSays = std::string(roster.GetName(SlotGod)) + "|";
    CharRecord& me = roster.Record(Player());
    for (int a = 0; a < 3; ++a) me.Ability[a] = 95;
    roster.RecalcCombatValues(Player());

    const char* const kFirstLines[3] = {"老兄，強是夠強啦，你不想再多用點力道試試看嗎？", "呼，老兄，下次還是多用點智慧吧。",
                                        "老兄，真可惜，要是再快一點的話就能追上我了。"};
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        Approach(0, SlotGod);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said[0], godSays + kFirstLines[t]);
        EXPECT_EQ(world.CurrentTrial, t);
        EXPECT_EQ(world.TrialDungeonOpen[t], 1);

        Approach(0, SlotGod);
        EXPECT_EQ(said, std::vector<std::string>{godSays + "怎樣？發現什麼沒？呼，好像還沒。"});

        ReachTheGoalOf(62 + t);
        EXPECT_TRUE(Said("不死者|你戰勝困難的試鍊了。回去我存在的地方好了。")) << testing::PrintToString(said);
        EXPECT_EQ(world.TrialState[t], 1);
        BringTheGod();

        const int maximum = me.AbilityMaximum[t];
        Approach(0, SlotGod);
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[0], godSays + "幹得好。從現在起你應該能發揮超越人類的能力了。");
        EXPECT_EQ(said[1].rfind("達成神的試鍊|", 0), 0u);
        EXPECT_EQ(me.AbilityMaximum[t], 100) << maximum;
        EXPECT_EQ(world.CurrentTrial, -1);
        EXPECT_EQ(world.TrialDungeonOpen[t], 0);
    }

    // Not yet at the peak of all three: the god waves him off.
    Approach(0, SlotGod);
    EXPECT_EQ(said, std::vector<std::string>{godSays + "雖說我是神，但也不會小看你們不把你們當對手看！聽清楚了吧？"});
    for (int a = 0; a < 3; ++a) me.Ability[a] = 100;
    Approach(0, SlotGod);
    EXPECT_EQ(said, (std::vector<std::string>{godSays + "總算好像夠格向我挑戰了。如何，要向神明我挑戰看看嗎？",
                                             godSays + "哈哈哈，我不會手下留情的！"}));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ask 要向神挑戰嗎？"), seen.end());
    ASSERT_EQ(frame->m_nMode, ModeBattle);
    EXPECT_EQ(Game().m_pBattle->Terrain, 10);
    EXPECT_EQ(Enemies(), std::vector<int>{kGodTrueForm});
    EXPECT_EQ(roster.GetPendingEvent(), 999);
}

TEST_F(ContactPlayTest, ScreenshotsOfTheContactSheetsPagesAndATalkWithTheGod)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewWorld(kSeed);
    BringTheGod();
    CCharRoster& roster = Roster();
    for (int a = 0; a < 3; ++a) roster.Record(Player()).Ability[a] = 95;
    frame->SendMessage(platform::WM_COMMAND, ID_APPROACH);
    Pump();
    auto* sheet = dynamic_cast<CShopSheet*>(Manager()->GetOpenWindow(WND_CONTACT));
    ASSERT_NE(sheet, nullptr);
    ArrangeWindowsForAPicture();
    sheet->GetParent()->SetWindowPos(300, 60);
    const char* const kPages[4] = {"contact_talk.png", "contact_join.png", "contact_attack.png", "contact_steal.png"};
    for (int page = 0; page < 4; ++page) {
        ClickTab(sheet, page);
        Pump();
        auto* active = dynamic_cast<CContactPage*>(sheet->GetActivePage());
        ASSERT_NE(active, nullptr);
        // The first adventurer who carries something, so the theft page
        // shows his bag.
        int row = 0;
        for (int r = 0; r < active->m_rows.count; ++r) {
            const CharRecord& c = roster.Record(active->m_rows.ids[r]);
            if (active->m_rows.ids[r] > SlotNinjaMaster && c.Items[0].Id != -1) {
                row = r;
                break;
            }
        }
        if (active->m_rows.count > 0) ChooseRow(active, 1000, row);
        Pump();
        frame->ForceRepaint();
        EXPECT_TRUE(SaveMainWindowPicture(std::string(folder) + "/" + kPages[page]));
    }

    // A talk with the god: his first trial, while it is said.
    ClickTab(sheet, 0);
    Pump();
    auto& talk = sheet->m_talkPage;
    const auto god = std::find(talk.m_rows.ids, talk.m_rows.ids + talk.m_rows.count, SlotGod);
    ASSERT_NE(god, talk.m_rows.ids + talk.m_rows.count);
    ChooseRow(&talk, 1000, static_cast<int>(god - talk.m_rows.ids));
    bool taken = false;
    const auto record = waits.onWait;
    waits.onWait = [&] {
        record();
        if (taken || said.empty() || said.back().rfind(std::string(roster.GetName(SlotGod)) + "|", 0) != 0) return;
        taken = true;
        frame->ForceRepaint();
        EXPECT_TRUE(SaveMainWindowPicture(std::string(folder) + "/contact_god_talk.png"));
    };
    ClickButton(&talk, platform::IDOK);
    Pump();
    EXPECT_TRUE(taken);
}

}  // namespace
