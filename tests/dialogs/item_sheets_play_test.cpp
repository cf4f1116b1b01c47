// A scripted play through the item, magic and give sheets: in a dungeon the
// player drinks a follower's potion, heals a wounded companion with a spell
// and gives a follower a sword, which it wears; then, in a battle against a
// wolf, he chooses an item and then a spell through the sheets, and the
// battle carries out both. The game goes on only by the test's own steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "dialogs/give_sheet.h"
#include "dialogs/item_sheet.h"
#include "dialogs/magic_sheet.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/item_fixture.h"
#include "tests/support/call_log.h"

namespace {

using namespace platform;
using namespace platform_testing;

constexpr int kHealPotion = 26;
constexpr int kLongSword = 2;
constexpr int kGraceLot = 160;  // heals, 5 MP, anywhere
constexpr int kWolf = 1013;

class ItemSheetsPlayTest : public ItemSheetTest {
protected:
    ItemSheetsPlayTest()
    {
        for (int member : {kPlayer, kFollower, kWounded}) {
            CharRecord& record = roster.Record(member);
            record.FirstClass = record.SecondClass = ClassWarrior;
            roster.RecalcMaxHPMP(member);
            if (member == kPlayer) record.FirstClass = ClassPriest;
            record.HP = record.MaxHP;
            record.MP = record.MaxMP = 60;
        }
        for (int i = 0; i < 4; ++i) roster.AddItemById(kFollower, kHealPotion, 0);
        roster.AddItemById(kPlayer, kGraceLot, 0);
        roster.AddItemById(kPlayer, kLongSword, 0);
        roster.AddItemById(kPlayer, kHealPotion, 0);
        // The three stand side by side in the front rank.
        for (int32_t& cell : roster.Formation) cell = -1;
        roster.RefitFormation();
        testing_support::CallLog().clear();
    }
    static constexpr int kWounded = kOther;

    // The row of a list whose text holds the text.
    static int RowOf(CWnd* page, int id, const std::string& text)
    {
        auto* list = static_cast<CListBox*>(static_cast<CDialog*>(page)->GetDlgItem(id));
        for (int row = 0; row < list->GetCount(); ++row) {
            CString shown;
            list->GetText(row, shown);
            if (std::string(shown.GetString()).find(text) != std::string::npos) return row;
        }
        return -1;
    }
    // Game steps until the battle waits for the player's command.
    bool StepUntilPlayersTurn()
    {
        for (int step = 0; step < 3000 && battle->IsRunning; ++step) {
            if (battle->AwaitingCommand && battle->CommandActor == kPlayer) return true;
            test.game.Step(1);
        }
        return false;
    }
    // Game steps until the test holds or the battle ends.
    template <typename Done> bool StepUntil(Done done)
    {
        for (int step = 0; step < 3000 && battle->IsRunning; ++step) {
            if (done()) return true;
            test.game.Step(1);
        }
        return done();
    }

};

TEST_F(ItemSheetsPlayTest, InADungeonAndThenInABattle)
{
    SeedRandom(7);
    test.screen.mode = ModeDungeon;
    CharRecord& player = roster.Record(kPlayer);
    CharRecord& wounded = roster.Record(kWounded);
    CharRecord& follower = roster.Record(kFollower);

    // The follower's potion, drunk by the player.
    player.HP = player.MaxHP / 4;
    const int hurt = player.HP;
    auto* items = Open<CItemSheet>(WND_ITEM, 33111);
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(items->SetActivePage(1));
    CWnd* page = items->GetActivePage();
    ChooseRow(page, 1031, RowOf(page, 1031, ItemName(kHealPotion)));
    ChooseRow(page, 1032, RowOf(page, 1032, Name(kPlayer)));
    ClickButton(page, IDOK);
    EXPECT_GT(player.HP, hurt);
    EXPECT_EQ(Count(kFollower, kHealPotion), 3);
    Close(WND_ITEM);

    // The player's spell heals the wounded companion.
    wounded.HP = 1;
    const int mp = player.MP;
    auto* magic = Open<CMagicSheet>(WND_MAGIC, 33110);
    ASSERT_NE(magic, nullptr);
    page = magic->GetActivePage();
    ChooseRow(page, 1036, RowOf(page, 1036, ItemName(kGraceLot)));
    ChooseRow(page, 1008, RowOf(page, 1008, Name(kWounded)));
    ClickButton(page, IDOK);
    EXPECT_GT(wounded.HP, 1);
    EXPECT_LT(player.MP, mp);
    EXPECT_NE(SlotOf(kPlayer, kGraceLot), -1) << "a spell's medium stays";
    Close(WND_MAGIC);

    // The long sword to the follower, who wears it.
    ASSERT_TRUE(roster.CanUseItem(kFollower, kLongSword));
    auto* give = Open<CGiveSheet>(WND_GIVE, 33114);
    ASSERT_NE(give, nullptr);
    page = give->GetActivePage();
    ChooseRow(page, 1057, RowOf(page, 1057, ItemName(kLongSword)));
    EXPECT_EQ(ControlText(page, 1059), "交付>>");
    test.screen.answers = {true};
    ClickButton(page, 1059);
    EXPECT_EQ(SlotOf(kPlayer, kLongSword), -1);
    ASSERT_NE(SlotOf(kFollower, kLongSword), -1);
    EXPECT_EQ(follower.Equipment[0], SlotOf(kFollower, kLongSword));
    EXPECT_EQ(RowOf(page, 1058, ItemName(kLongSword)) != -1, true) << "the page shows the follower's new sword";
    Close(WND_GIVE);

    // A battle: a potion for the wounded companion, then a spell.
    wounded.HP = wounded.MaxHP / 3;
    const int enemies[9] = {-1, -1, -1, -1, kWolf, -1, -1, -1, -1};
    battle->StartBattle(enemies, 0, 0, 0, 0);
    ASSERT_EQ(test.screen.mode, ModeBattle);
    // A wolf that stands through the potion and the spell, whatever the
    // tables give it.
    MonsterSlot* wolf = battle->Monsters.Slot(battle->Formation[1][4]);
    ASSERT_NE(wolf, nullptr);
    wolf->HP = wolf->MaxHP = 500;
    ASSERT_TRUE(StepUntilPlayersTurn());
    items = Open<CItemSheet>(WND_ITEM, 33111);
    ASSERT_NE(items, nullptr);
    page = items->GetActivePage();
    ChooseRow(page, 1031, RowOf(page, 1031, ItemName(kHealPotion)));
    ChooseRow(page, 1032, RowOf(page, 1032, Name(kWounded)));
    ClickButton(page, IDOK);
    EXPECT_EQ(battle->Command.Command, BattleCommandItem);
    EXPECT_EQ(battle->Command.Target, kWounded);
    testing_support::CallLog().clear();
    const int before = wounded.HP;
    ASSERT_TRUE(StepUntil([&] { return wounded.HP > before; })) << "the potion was drunk";
    EXPECT_EQ(Count(kPlayer, kHealPotion), 0);
    EXPECT_TRUE(Logged("CloseWindow(35)")) << "the tick closes the sheet";
    Close(WND_ITEM);

    ASSERT_TRUE(StepUntilPlayersTurn());
    magic = Open<CMagicSheet>(WND_MAGIC, 33110);
    ASSERT_NE(magic, nullptr);
    page = magic->GetActivePage();
    ChooseRow(page, 1036, RowOf(page, 1036, ItemName(kGraceLot)));
    ChooseRow(page, 1008, RowOf(page, 1008, Name(kWounded)));
    ClickButton(page, IDOK);
    EXPECT_EQ(battle->Command.Command, BattleCommandMagic);
    EXPECT_EQ(battle->Command.Target, kWounded);
    // The tick gives the player's fighter the spell and closes the sheet;
    // then he casts it.
    testing_support::CallLog().clear();
    ASSERT_TRUE(StepUntil([&] { return Logged("CloseWindow(34)"); }));
    const FighterState* fighter = battle->StateOf(kPlayer);
    EXPECT_EQ(fighter->Command, BattleCommandMagic);
    EXPECT_EQ(fighter->Target, kWounded);
    EXPECT_EQ(fighter->ActionType, ActionSpell);
    EXPECT_EQ(fighter->Argument, SlotOf(kPlayer, kGraceLot));
    const int mpBeforeCast = player.MP;
    EXPECT_TRUE(StepUntil([&] { return player.MP < mpBeforeCast; })) << "the spell was cast";
    Close(WND_MAGIC);
}

}  // namespace

namespace {

TEST_F(ItemSheetsPlayTest, ScreenshotsOfTheItemSheetTheMagicSheetInBattleAndTheGiveSheet)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    const std::string out(folder);
    roster.AddItemById(kPlayer, 34, 0);  // a spell of the battle only
    roster.AddItemById(kFollower, 1, 0);

    test.screen.mode = ModeDungeon;
    auto* items = Open<CItemSheet>(WND_ITEM, 33111);
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(items->SetActivePage(1));
    ChooseRow(items->GetActivePage(), 1031, 0);
    ChooseRow(items->GetActivePage(), 1032, 0);
    EXPECT_TRUE(SaveWindowPicture(items->GetParent(), out + "/item_sheet.png"));
    Close(WND_ITEM);

    auto* give = Open<CGiveSheet>(WND_GIVE, 33114);
    ASSERT_NE(give, nullptr);
    ChooseRow(give->GetActivePage(), 1058, 0);
    EXPECT_TRUE(SaveWindowPicture(give->GetParent(), out + "/give_sheet.png"));
    Close(WND_GIVE);

    const int enemies[9] = {-1, -1, -1, 1013, 1013, -1, -1, -1, -1};
    battle->StartBattle(enemies, 0, 0, 0, 0);
    ASSERT_TRUE(StepUntilPlayersTurn());
    auto* magic = Open<CMagicSheet>(WND_MAGIC, 33110);
    ASSERT_NE(magic, nullptr);
    ChooseRow(magic->GetActivePage(), 1036, 0);
    ChooseRow(magic->GetActivePage(), 1008, 0);
    EXPECT_TRUE(SaveWindowPicture(magic->GetParent(), out + "/magic_sheet_battle.png"));
    Close(WND_MAGIC);
}

}  // namespace
