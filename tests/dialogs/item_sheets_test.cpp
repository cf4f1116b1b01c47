// The item, magic and give sheets through their windows: the pages by party
// member and after a party change, the player's single page in battle and
// the command it writes, and the gold amount box. The player (adventurer 20)
// leads followers 30 and 31.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "dialogs/give_sheet.h"
#include "dialogs/item_sheet.h"
#include "dialogs/magic_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "shell/base_sheet.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/item_fixture.h"
#include "tests/support/call_log.h"

namespace {

using namespace platform;
using namespace platform_testing;

// Drives the item, magic and give sheets the way a player would: a test fills the bags, opens a
// sheet by its window row, chooses list rows, clicks buttons, then checks the lists, the call log,
// the roster and the battle's command. All of it works on the roster, battle and window table of
// the fixture. The battle is only set up here and never stepped, so a written command stays in
// place to be read. A battle must be set up before its sheet is opened, and a closed sheet is gone
// only after the pending messages are pumped.
constexpr int kHealPotion = 26;
constexpr int kShortSword = 1;
constexpr int kLightning = 32;  // cast in battle only
constexpr int kBanishing = 37;  // cast in battle and in dungeons, 10 MP

class ItemSheetsTest : public ItemSheetTest {
protected:
    ItemSheetsTest()
    {
        // Full HP and MP give fixed starting points: a test that heals first lowers the player to
        // 5 of 50, so that a rise can be seen.
        for (int member : {kPlayer, kFollower, kOther}) {
            CharRecord& record = roster.Record(member);
            record.HP = record.MaxHP = 50;
            record.MP = record.MaxMP = 30;
        }
    }
    // The player with his follower against a wolf, awaiting his command.
    void StartBattle()
    {
        // The battle's fields are filled by hand, so no fighter acts and nothing but the sheets
        // and the test changes the command.
        test.screen.mode = ModeBattle;
        wolf = battle->Monsters.AddMonster(1013, 0, 1);
        // A cell of -1 is empty. The second follower is given no cell, which is why the battle's
        // target lists name only the player and the first follower.
        for (auto& side : battle->Formation)
            for (int32_t& cell : side) cell = -1;
        battle->Formation[0][0] = kPlayer;
        battle->Formation[0][1] = kFollower;
        // The number AddMonster returned serves as the formation's cell value, as the index for
        // Monsters.Slot and as the target in the command.
        battle->Formation[1][4] = wolf;
        battle->AwaitingCommand = 1;
        // Any value but 0 would do: the tests check that the sheet sets it back to 0.
        battle->ActiveMenuCommand = 32868;
    }
    // Holds -1 until StartBattle has run.
    int wolf = -1;
};

TEST_F(ItemSheetsTest, TheItemSheetHasAPagePerMemberAndFollowsTheParty)
{
    // Only the follower owns a potion, so finding it on page 1 shows that the page reads that
    // member's bag and not the player's.
    roster.AddItemById(kFollower, kHealPotion, 0);
    auto* sheet = Open<CItemSheet>(WND_ITEM, 33111);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Tabs(*sheet), "[" + Name(kPlayer) + "][" + Name(kFollower) + "][" + Name(kOther) + "]");
    ASSERT_TRUE(sheet->SetActivePage(1));
    CWnd* page = sheet->m_pages[1];
    EXPECT_EQ(Rows(page, 1031), std::vector<std::string>{ItemName(kHealPotion)});
    EXPECT_EQ(Rows(page, 1032), (std::vector<std::string>{Name(kPlayer), Name(kFollower), Name(kOther)}));
    EXPECT_TRUE(IsControlEnabled(page, 1033));

    // The first follower leaves: its page goes and the player's stays.
    CWnd* players = sheet->m_pages[0];
    roster.Record(kFollower).PartyLink = -1;
    // Changing the link alone does not touch the open sheet; this update makes it compare its
    // pages with the party.
    windows->RefreshWindows(UPDATE_PARTY_CHANGED);
    EXPECT_EQ(Tabs(*sheet), "[" + Name(kPlayer) + "][" + Name(kOther) + "]");
    // The same pointer means the player's page was kept, not destroyed and built again.
    EXPECT_EQ(sheet->m_pages[0], players);
    // The page that was active has just gone, so the test asks the sheet for the active one
    // instead of using the old pointer.
    EXPECT_EQ(Rows(sheet->GetActivePage(), 1032), (std::vector<std::string>{Name(kPlayer), Name(kOther)}));
}

TEST_F(ItemSheetsTest, AFollowersPotionIsUsedOnThePlayerThroughThePage)
{
    // Lowered from the fixture's 50 for the refusals below; the potion is still handed over at
    // this value.
    roster.Record(kFollower).Affinity[kPlayer] = 10;
    roster.AddItemById(kFollower, kHealPotion, 0);
    roster.AddItemById(kFollower, kShortSword, 0);
    roster.Record(kPlayer).HP = 5;
    auto* sheet = Open<CItemSheet>(WND_ITEM, 33111);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(1));
    CWnd* page = sheet->m_pages[1];
    // The sword is refused, the potion is given.
    ChooseRow(page, 1031, 0);
    // The potion was added first but the sword is listed first, so rows do not follow the order of
    // adding. This stops the test if row 0 is not the sword.
    ASSERT_EQ(Rows(page, 1031)[0], ItemName(kShortSword));
    ClickButton(page, IDOK);
    EXPECT_TRUE(Logged("ShowMessage(確定|不給使用。)"));
    ClickButton(page, 1033);
    EXPECT_TRUE(Logged("ShowMessage(確定|不給捨棄。)"));
    ChooseRow(page, 1031, 1);
    ChooseRow(page, 1032, 0);
    ClickButton(page, IDOK);
    EXPECT_GT(roster.Record(kPlayer).HP, 5);
    EXPECT_EQ(SlotOf(kFollower, kHealPotion), -1);
    // The page has refilled its own list after the use; the test sent no refresh.
    EXPECT_EQ(Rows(page, 1031), std::vector<std::string>{ItemName(kShortSword)});
}

TEST_F(ItemSheetsTest, InBattleThePlayersOnePageWritesTheCommandAndStaysOpen)
{
    roster.AddItemById(kPlayer, kHealPotion, 0);
    // The follower's potion must not bring a second tab: in battle the sheet serves the player
    // alone.
    roster.AddItemById(kFollower, kHealPotion, 0);
    StartBattle();
    auto* sheet = Open<CItemSheet>(WND_ITEM, 33111);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Tabs(*sheet), "[" + Name(kPlayer) + "]");
    CWnd* page = sheet->GetActivePage();
    EXPECT_FALSE(IsControlEnabled(page, 1033)) << "nothing is thrown away in battle";
    // The marks tell the player, his follower and an opponent apart. Here the party comes before
    // the opponents; the magic page turns this round.
    EXPECT_EQ(Rows(page, 1032), (std::vector<std::string>{"◎" + Name(kPlayer), "○" + Name(kFollower), "●灰狼"}));
    ChooseRow(page, 1031, 0);
    ChooseRow(page, 1032, 1);
    // Choosing the row is enough to highlight the target, before anything is confirmed. Row 1 is
    // the follower, so the value is 30; confirming puts it back to -1.
    EXPECT_EQ(battle->HighlightedTarget, kFollower);
    ClickButton(page, IDOK);
    EXPECT_EQ(battle->Command.Command, BattleCommandItem);
    EXPECT_EQ(battle->Command.Target, kFollower);
    EXPECT_EQ(battle->Command.ActionType, ActionItem);
    EXPECT_EQ(battle->Command.Argument, 0);
    EXPECT_EQ(battle->ActiveMenuCommand, 0);
    EXPECT_EQ(battle->HighlightedTarget, -1);
    EXPECT_NE(windows->GetOpenWindow(WND_ITEM), nullptr) << "the battle's tick closes the sheet";

    // A refresh changes nothing in battle; a target that has just fallen
    // empties both lists.
    windows->RefreshWindows(UPDATE_STATE);
    // The potion is still listed, as confirming only wrote the command and used nothing up.
    EXPECT_EQ(Rows(page, 1031).size(), 1u);
    // The wolf falls after the list was filled, so row 2 still names it and can be chosen.
    battle->Monsters.Slot(wolf)->Flags |= kFlagOut;
    ChooseRow(page, 1032, 2);
    EXPECT_TRUE(Rows(page, 1031).empty());
    EXPECT_TRUE(Rows(page, 1032).empty());
    windows->RefreshWindows(UPDATE_STATE);
    EXPECT_TRUE(Rows(page, 1031).empty());

    // The close button takes the command back.
    battle->ActiveMenuCommand = 32868;
    // Confirming had already cleared the menu command, so it was set again above; otherwise the
    // check for 0 below would prove nothing about closing.
    ClickButton(sheet, ID_SHEET_CLOSE);
    PumpPendingMessages();
    EXPECT_EQ(windows->GetOpenWindow(WND_ITEM), nullptr);
    EXPECT_EQ(battle->Command.Command, BattleCommandNone);
    EXPECT_EQ(battle->ActiveMenuCommand, 0);
}

// The battle's tick may close the command windows while a page waits for
// the player's answer: the sheet goes only once the page's handler is done
// with it.
TEST_F(ItemSheetsTest, ASheetClosedWhileAPageAsksGoesWhenThePageIsDone)
{
    // With its owner dead, using the potion asks a yes or no question, which gives the hook its
    // moment to close the window.
    roster.Record(kFollower).Flags |= CharFlagDead;
    roster.AddItemById(kFollower, kHealPotion, 0);
    roster.Record(kPlayer).HP = 5;
    auto* sheet = Open<CItemSheet>(WND_ITEM, 33111);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(1));
    CWnd* page = sheet->GetActivePage();
    bool closed = false;
    // The hook runs inside the logged call, while the page's click handler is still on the stack.
    // The flag is set before CloseWindow, so the hook acts once even if closing logs further
    // calls.
    testing_support::CallHook() = [&](const std::string& call) {
        if (closed || call.rfind("AskYesNo", 0) != 0) return;
        closed = true;
        windows->CloseWindow(WND_ITEM);
        EXPECT_NE(windows->GetOpenWindow(WND_ITEM), nullptr) << "held while the page asks";
    };
    test.screen.answers = {true};
    ChooseRow(page, 1031, 0);
    ChooseRow(page, 1032, 0);
    ClickButton(page, IDOK);
    // The hook holds references to this test's locals and must not outlive them.
    testing_support::CallHook() = nullptr;
    // Without this the test could pass with no question asked and no close requested.
    ASSERT_TRUE(closed);
    EXPECT_GT(roster.Record(kPlayer).HP, 5) << "the potion was used";
    PumpPendingMessages();
    EXPECT_EQ(windows->GetOpenWindow(WND_ITEM), nullptr);

    // The same in battle, while the page refuses an item.
    roster.AddItemById(kPlayer, 95, 0);  // no battle use
    StartBattle();
    sheet = Open<CItemSheet>(WND_ITEM, 33111);
    ASSERT_NE(sheet, nullptr);
    page = sheet->GetActivePage();
    // Cleared for the second round, where the hook waits for the refusal's info box instead of a
    // question.
    closed = false;
    testing_support::CallHook() = [&](const std::string& call) {
        if (closed || call.rfind("ShowInfoBox", 0) != 0) return;
        closed = true;
        windows->CloseWindow(WND_ITEM);
    };
    ChooseRow(page, 1031, 0);
    ClickButton(page, IDOK);
    testing_support::CallHook() = nullptr;
    EXPECT_TRUE(Logged("ShowInfoBox(確定|這個道具不能使用。)"));
    PumpPendingMessages();
    EXPECT_EQ(windows->GetOpenWindow(WND_ITEM), nullptr);
}

TEST_F(ItemSheetsTest, TheMagicPageShowsWhatSpellsCostHereAndListsOpponentsFirstInBattle)
{
    roster.AddItemById(kPlayer, kLightning, 0);
    roster.AddItemById(kPlayer, kBanishing, 0);
    roster.AddItemById(kPlayer, kShortSword, 0);
    // Builds a row as the page prints it: the name padded to 22 characters, a space, then a cost
    // of four characters, such as "10MP", " 5MP" or, for a spell that cannot be cast here, "----".
    auto row = [&](int id, const char* cost) {
        CString text;
        text.Format("%-22s %s", ItemName(id).c_str(), cost);
        return std::string(text.GetString());
    };
    test.screen.mode = ModeDungeon;
    auto* sheet = Open<CMagicSheet>(WND_MAGIC, 33110);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Tabs(*sheet), "[" + Name(kPlayer) + "][" + Name(kFollower) + "][" + Name(kOther) + "]");
    CWnd* page = sheet->GetActivePage();
    // In the bag's order; the sword is no spell.
    std::vector<std::string> spells(16);
    spells[SlotOf(kPlayer, kLightning)] = row(kLightning, "----");
    spells[SlotOf(kPlayer, kBanishing)] = row(kBanishing, "10MP");
    // Each row was put at its bag slot, so dropping the empty slots leaves the spells in bag
    // order, whichever was added first.
    spells.erase(std::remove(spells.begin(), spells.end(), std::string()), spells.end());
    EXPECT_EQ(Rows(page, 1036), spells);
    windows->CloseWindow(WND_MAGIC);
    PumpPendingMessages();

    StartBattle();
    // Without a use action the banishing spell drops out of the battle's list altogether, unlike
    // the dungeon's list, which keeps an uncastable spell and shows dashes.
    roster.Record(kPlayer).Items[SlotOf(kPlayer, kBanishing)].UseAction[0] = -1;
    sheet = Open<CMagicSheet>(WND_MAGIC, 33110);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Tabs(*sheet), "[" + Name(kPlayer) + "]");
    page = sheet->GetActivePage();
    EXPECT_EQ(Rows(page, 1036), std::vector<std::string>{row(kLightning, " 5MP")});
    EXPECT_EQ(Rows(page, 1008), (std::vector<std::string>{"●灰狼", "◎" + Name(kPlayer), "○" + Name(kFollower)}));
    // "決定" without a spell chosen leaves the spell to the battle.
    ChooseRow(page, 1008, 0);
    ClickButton(page, IDOK);
    EXPECT_EQ(battle->Command.Command, BattleCommandMagic);
    EXPECT_EQ(battle->Command.Target, wolf);
    EXPECT_EQ(battle->Command.ActionType, ActionSpell);
    // An argument of -1 stands for no spell chosen, while the target, row 0 and so the wolf, is
    // written all the same.
    EXPECT_EQ(battle->Command.Argument, -1);
}

TEST_F(ItemSheetsTest, ADeadMembersSpellsAreShownButNotCast)
{
    roster.AddItemById(kFollower, kBanishing, 0);
    roster.Record(kFollower).Flags |= CharFlagDead;
    auto* sheet = Open<CMagicSheet>(WND_MAGIC, 33110);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(1));
    CWnd* page = sheet->GetActivePage();
    EXPECT_EQ(Rows(page, 1036).size(), 1u);
    EXPECT_FALSE(IsControlEnabled(page, IDOK));
    ASSERT_TRUE(sheet->SetActivePage(0));
    // The player has no spells at all, yet his button is enabled: an empty list does not disable
    // it.
    EXPECT_TRUE(IsControlEnabled(sheet->GetActivePage(), IDOK));
}

TEST_F(ItemSheetsTest, TheGiveSheetHasAPagePerFollowerAndAsksForAnAmountInRange)
{
    auto* sheet = Open<CGiveSheet>(WND_GIVE, 33114);
    ASSERT_NE(sheet, nullptr);
    // The player has no tab here, so page 0 is the first follower, who is page 1 on the other two
    // sheets.
    EXPECT_EQ(Tabs(*sheet), "[" + Name(kFollower) + "][" + Name(kOther) + "]");
    CWnd* page = sheet->GetActivePage();
    EXPECT_EQ(ControlText(page, 1055), Name(kPlayer));
    EXPECT_EQ(ControlText(page, 1056), Name(kFollower));

    roster.Record(kPlayer).Gold = 5000;
    roster.Record(kFollower).Gold = 0;
    // The answer has to be set up before the click below, because the amount box is modal and runs
    // within that click.
    AnswerNextModal([&](CWnd* dialog) {
        EXPECT_EQ(CaptionText(dialog), "要交出多少呢");
        EXPECT_EQ(ControlText(dialog, 1068), "5000");
        EXPECT_EQ(ControlText(dialog, 1069), "1000");
        // The values just outside the range of 1 to 10000. Each is refused as soon as the text is
        // set, without a click, and the amount goes back to 1000.
        for (const char* wrong : {"0", "10001"}) {
            testing_support::CallLog().clear();
            static_cast<CDialog*>(dialog)->SetDlgItemText(1069, wrong);
            // Comparing the whole log shows that the message comes exactly once, so putting 1000
            // back raises no second one.
            EXPECT_EQ(testing_support::CallLog(),
                      std::vector<std::string>{"ShowInfoBox(確定|能給的金額是1G到10000G。)"}) << wrong;
            EXPECT_EQ(ControlText(dialog, 1069), "1000") << wrong;
        }
        static_cast<CDialog*>(dialog)->SetDlgItemText(1069, "1200");
        ClickButton(dialog, IDOK);
    });
    ClickButton(page, 1060);
    // 5000 less 1200 leaves 3800, and the follower goes from 0 to 1200.
    EXPECT_EQ(roster.Record(kPlayer).Gold, 3800);
    EXPECT_EQ(roster.Record(kFollower).Gold, 1200);

    // A party change closes the sheet.
    roster.Record(kOther).PartyLink = -1;
    // The item sheet stays open on this same update and only drops a page.
    windows->RefreshWindows(UPDATE_PARTY_CHANGED);
    PumpPendingMessages();
    EXPECT_EQ(windows->GetOpenWindow(WND_GIVE), nullptr);
}

}  // namespace
