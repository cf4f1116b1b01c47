// A new world's player, made a mage with a fire tarot, meets a fight on the
// road and casts through the battle's magic button and the magic sheet: the
// circle turns, the flames run along the enemies' side and burn every one
// of them, and the cost is paid. When VG95_SCREENSHOTS names a folder
// (tools/take_screenshots.sh), the frame with the flames at their height.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/base_sheet.h"
#include "shell/window_manager.h"
#include "tests/shell/program/road_battle_fixture.h"
#include "tests/support/recording_message_box.h"

namespace {

constexpr uint32_t kSeed = 7;
constexpr int kFireTarot = 99;  // casts the flames along a side, 20 MP
constexpr int kMagicButton = 32867;
constexpr int kSpellList = 1036;
constexpr int kTargetList = 1008;
constexpr int kFlames = 52;

class SpellOnTheRoad : public RoadBattleTest {
protected:
    // The step of the fighter's flames, or -1.
    static int FlameStep(const CBattle& battle, int id)
    {
        for (int p = 0; const BattleQueueEntry* a = battle.GetActionEntry(id, p); ++p)
            if (a->Type == kFlames) return a->Step;
        return -1;
    }
    static int SideHP(const CBattle& battle)
    {
        int hp = 0;
        for (int id : battle.Formation[1])
            if (id != -1) hp += battle.Monsters.Slot(id)->HP;
        return hp;
    }
};

TEST_F(SpellOnTheRoad, AMageBurnsTheEnemiesThroughTheMagicSheetAndTheScreenshotShowsTheFlames)
{
    CharRecord& me = NewPlayerForTheRoad(kSeed);
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    me.MP = me.MaxMP = 500;
    me.FirstClass = me.SecondClass = ClassMagic;
    me.Ability[AbilityIntelligence] = me.AbilityMaximum[AbilityIntelligence] = 100;
    roster.RecalcCombatValues(player);
    ASSERT_NE(roster.AddItemById(player, kFireTarot, 0), -1);
    ASSERT_TRUE(TravelUntilABattle());
    CBattle& battle = *game.m_pBattle;
    for (int tick = 0; tick < 2000 && !battle.AwaitingCommand; ++tick) {
        Tick();
        Pump();
    }
    ASSERT_TRUE(battle.AwaitingCommand);

    // The magic button opens the sheet; the tarot on the first enemy.
    frame->SendMessage(platform::WM_COMMAND, kMagicButton);
    Pump();
    auto* sheet = dynamic_cast<CBaseSheet*>(Manager()->GetOpenWindow(WND_MAGIC));
    ASSERT_NE(sheet, nullptr);
    CWnd* page = sheet->GetActivePage();
    platform_testing::ChooseRow(page, kSpellList, 0);
    platform_testing::ChooseRow(page, kTargetList, 0);
    testing_support::MessageBoxes().Reset();
    platform_testing::ClickButton(page, platform::IDOK);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty()) << "the mage can cast the tarot";
    ASSERT_EQ(battle.Command.Command, BattleCommandMagic);
    EXPECT_EQ(battle.GetSide(battle.Command.Target), 1);

    // The flames burn the whole side at once; the first enemy's are
    // photographed at their height.
    const int mp = me.MP;
    const int hp = SideHP(battle);
    const auto burning = [&] { return FlameStep(battle, battle.Formation[1][battle.NextOccupiedCell(-1, 1)]) == 8; };
    for (int tick = 0; tick < 2000 && battle.IsRunning && !burning(); ++tick) {
        Tick();
        Pump();
    }
    ASSERT_TRUE(burning());
    EXPECT_EQ(Manager()->GetOpenWindow(WND_MAGIC), nullptr) << "the tick took the command and closed the sheet";
    EXPECT_EQ(me.MP, mp - 20);
    EXPECT_LT(SideHP(battle), hp);
    for (int id : battle.Formation[1]) {
        if (id == -1 || battle.TestFlags(id, kFlagOut)) continue;
        EXPECT_NE(FlameStep(battle, id), -1) << id;
    }
    if (const char* folder = std::getenv("VG95_SCREENSHOTS")) {
        ArrangeWindowsForAPicture();
        frame->ForceRepaint();
        EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/battle_spell_on_the_road.png"));
    }
}

}  // namespace
