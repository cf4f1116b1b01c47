// The dialogs that make a new adventurer, worked as the player works them:
// the choice of an adventurer, the text input, the birthday and the symbol,
// and the world creation's sliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "dialogs/birthday_dlg.h"
#include "dialogs/char_type_dlg.h"
#include "dialogs/create_world_dlg.h"
#include "dialogs/symbol_dlg.h"
#include "dialogs/text_input_dlg.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/wnd.h"
#include "shell/base_popup_wnd.h"
#include "shell/wnd_layout.h"
#include "tests/shell/windows/test_windows.h"
#include "tests/support/counting_wait.h"

using namespace platform;
using namespace windows_tests;

namespace {

// Works the dialogs through queued answers: a test gives the probe a callback, then opens a dialog
// modally, and the callback clicks, types and reads state while the dialog is up. What was settled
// is checked afterwards in the roster or in the dialog object. One test asks the filter rule
// directly, with no window open. The fixture owns the roster, world, items, towns and scenarios
// and lends them to the game by pointer, after the base set-up and until just before the base
// tear-down. The people are entered by index, and the expected lists follow from their ages,
// sexes, kinds, nations and levels.
class NewCharacterTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        game.m_pRoster = &roster;
        game.m_pWorld = &world;
        game.m_pItems = &items;
        game.m_pTowns = &towns;
        game.m_pScenarios = &scenarios;
        waits.onWait = [] {};  // every message popup is over at once
    }
    void TearDown() override
    {
        // The objects pointed at belong to this derived fixture and are destroyed before the
        // base's game object, so the game must let go of them here.
        game.m_pRoster = nullptr;
        game.m_pWorld = nullptr;
        game.m_pItems = nullptr;
        game.m_pTowns = nullptr;
        game.m_pScenarios = nullptr;
        WindowsTest::TearDown();
    }

    // A living adult of the roster: age, sex, first class, nation, level
    // (from its abilities) and maximum HP and MP.
    void Add(int index, int age, int sex, int cls, int nation, int level, int maxHp, int maxMp)
    {
        // The record is written in place: a second call for the same index overwrites the fields
        // below and leaves others, such as Symbol, as they were.
        CharRecord& c = roster.Record(index);
        c.Id = index;
        c.Flags = CharFlagAlive;
        c.Age = age;
        c.Lifespan = 70;
        c.Sex = sex;
        c.FirstClass = cls;
        c.SecondClass = cls;
        c.Nation = nation;
        // The town follows from the nation: nation 3 lives in town 12.
        c.HomeTown = c.CurrentTown = nation * 4;
        c.PartyLink = -1;
        c.Spouse = c.Father = c.Mother = -1;
        c.Activity = ActivityIdle;
        // Level 6 gives three abilities of 60, level 0 three of nothing.
        c.Ability[0] = c.Ability[1] = c.Ability[2] = level * 10;
        c.MaxHP = maxHp;
        c.MaxMP = maxMp;
        // 255 counts as not acquainted: the level rule below refuses a character at 255 and
        // accepts the same one at 12.
        std::memset(c.Familiarity, 255, sizeof c.Familiarity);
        for (ItemRecord& item : c.Items) item.Id = -1;
        for (int32_t& worn : c.Equipment) worn = -1;
    }

    // With all filters on, 5 to 8 are offered and the others are turned away. The four differ in
    // age, sex, kind and nation so that one check box takes out a known part of them: 6 and 8 are
    // the women and also the magic kinds, 7 alone is 30 or more, 5 alone is below 20. A change
    // here shifts the expected lists of the choice and sorting tests.
    void PeopleTheRoster()
    {
        Add(2, 30, 0, ClassWarrior, 0, 1, 90, 10);   // a master: never offered
        Add(5, 18, 0, ClassWarrior, 2, 1, 80, 5);
        Add(6, 24, 1, ClassMagic, 1, 2, 50, 60);
        Add(7, 35, 0, ClassThief, 0, 3, 80, 8);
        Add(8, 22, 1, ClassPriest, 3, 0, 60, 40);
        Add(9, 40, 0, ClassWarrior, 1, 6, 150, 0);   // level 6: refused without a great deed
        Add(10, 12, 0, ClassWarrior, 1, 0, 20, 0);   // a child
        Add(11, 19, 1, ClassUndecided, 0, 0, 30, 30);  // no kind yet
    }

    // The roster indexes in the dialog's own order, so that a comparison checks the sorting as
    // well as who is listed. Entries past CandidateCount are not read, and an empty choice gives
    // an empty vector.
    std::vector<int> Listed(const CCharTypeDlg& dialog) const
    {
        std::vector<int> indexes;
        for (int i = 0; i < dialog.CandidateCount; ++i) indexes.push_back(dialog.Candidates[i].Index);
        return indexes;
    }

    testing_support::CountingWait waits;
    CCharRoster roster;
    CWorld world;
    CItemCatalog items;
    CTownManager towns;
    CScenarioManager scenarios;
};

TEST_F(NewCharacterTest, TheChoiceListsWhoPassesEveryFilterAndOkMakesTheOneOnShowThePlayer)
{
    PeopleTheRoster();
    struct Step {
        int box;                 // the check box clicked, 0 none
        std::vector<int> listed;
    };
    // The clicks add up, as a box stays as it was left until it is clicked again. After 1054 has
    // removed 7, for instance, 1059 takes 6 and 8 from {5, 6, 8} and leaves 5, whom 1062 then
    // removes and brings back.
    const Step steps[] = {
        {0, {5, 6, 7, 8}},
        {1056, {6, 8}},          // no men
        {1056, {5, 6, 7, 8}},
        {1054, {5, 6, 8}},       // nobody of 30 or more
        {1059, {5}},             // no magic kinds
        {1062, {}},              // no one of nation 2
        {1062, {5}},
        {1052, {}},              // nobody below 20
    };
    std::vector<std::vector<int>> seen;
    // The answer is queued before the window is opened, because OpenWindow returns only when the
    // modal dialog has ended.
    platform_testing::AnswerNextModal([&](CWnd* window) {
        auto* dialog = dynamic_cast<CCharTypeDlg*>(window);
        ASSERT_NE(dialog, nullptr);
        for (const Step& step : steps) {
            if (step.box) platform_testing::ClickButton(dialog, step.box);
            seen.push_back(Listed(*dialog));
        }
        // The last step left nobody to choose; switching the box back on lists 5 again, so that OK
        // has someone to make the player.
        platform_testing::ClickButton(dialog, 1052);
        platform_testing::ClickButton(dialog, 1064);  // the second: none, one candidate
        platform_testing::ClickButton(dialog, IDOK);
    });
    int result = 0;
    windows->OpenWindow(WND_CHAR_TYPE, nullptr, &result);
    // A failed assertion inside the callback leaves only the callback. The count is therefore
    // checked here, before the two lists are compared by index.
    ASSERT_EQ(seen.size(), std::size(steps));
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], steps[i].listed) << "step " << i;
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(roster.PlayerIndex, 5);
}

TEST_F(NewCharacterTest, TheLevelRuleGivesWayToAcquaintancesAndToAGreatDeed)
{
    PeopleTheRoster();
    // The dialog is never opened: MatchesFilters is asked directly, with the filters set by hand,
    // so that only the fixed rules can refuse anyone.
    CCharTypeDlg dialog;
    for (int& filter : dialog.Filters) filter = 1;
    EXPECT_EQ(dialog.MatchesFilters(9), 0);
    // The acquaintance that counts is the one with the previous player: the entry of Familiarity
    // at index 30 decides, because PreviousPlayer is 30.
    world.PreviousPlayer = 30;
    roster.Record(9).Familiarity[30] = 12;
    EXPECT_EQ(dialog.MatchesFilters(9), 1);
    roster.Record(9).Familiarity[30] = 255;
    EXPECT_EQ(dialog.MatchesFilters(9), 0);
    // Set while the acquaintance is back at 255, so the great deed alone lets level 6 through. It
    // stays set for the two checks after it, which shows that it lifts neither of those refusals.
    world.EndingShown = 1;
    EXPECT_EQ(dialog.MatchesFilters(9), 1);
    EXPECT_EQ(dialog.MatchesFilters(2), 0);   // a master stays refused
    EXPECT_EQ(dialog.MatchesFilters(11), 0);  // an undecided kind matches neither box
}

TEST_F(NewCharacterTest, SortingIsStableAndBrowsingWrapsAround)
{
    PeopleTheRoster();
    // Three equal values of 80 make the order among equals visible when sorting by HP.
    roster.Record(8).MaxHP = 80;  // as much as 5 and 7
    // The adventurer the status popup beside the choice shows.
    const auto shown = [this] {
        auto* popup = dynamic_cast<CBasePopupWnd*>(windows->GetOpenWindow(WND_STATUS_POPUP));
        return popup && popup->m_pLayout ? popup->m_pLayout->CharacterId : -1;
    };
    platform_testing::AnswerNextModal([&](CWnd* window) {
        auto* dialog = dynamic_cast<CCharTypeDlg*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Listed(*dialog), (std::vector<int>{5, 6, 7, 8}));  // relation: roster order
        EXPECT_EQ(shown(), 5);
        // By maximum HP, highest first: 5, 7 and 8 tie at 80 and keep their earlier order, and 6
        // follows with 50.
        platform_testing::ClickButton(dialog, 1071);
        EXPECT_EQ(Listed(*dialog), (std::vector<int>{5, 7, 8, 6}));
        // By maximum MP: 60, 40, 8 and 5. The popup moves to the new first entry.
        platform_testing::ClickButton(dialog, 1072);
        EXPECT_EQ(Listed(*dialog), (std::vector<int>{6, 8, 7, 5}));
        EXPECT_EQ(shown(), 6);
        // By level: 3, 2, 1 and 0.
        platform_testing::ClickButton(dialog, 1070);
        EXPECT_EQ(Listed(*dialog), (std::vector<int>{7, 6, 5, 8}));
        EXPECT_EQ(shown(), 7);
        platform_testing::ClickButton(dialog, 1012);  // from the first to the last
        EXPECT_EQ(dialog->Position, 3);
        EXPECT_EQ(shown(), 8);
        platform_testing::ClickButton(dialog, 1064);
        EXPECT_EQ(dialog->Position, 0);
        EXPECT_EQ(shown(), 7);
        platform_testing::ClickButton(dialog, 1064);
        EXPECT_EQ(shown(), 6);
        // The choice stood at position 1. The order cannot change, so the return to position 0 is
        // the effect to be seen.
        platform_testing::ClickButton(dialog, 1070);  // the same key again starts over
        EXPECT_EQ(dialog->Position, 0);
        EXPECT_EQ(shown(), 7);
        platform_testing::PressKeyIn(dialog, 0x1B);   // no way out but a choice
        EXPECT_TRUE(dialog->IsWindowVisible());
        // From 7 at position 0 to 6 at position 1, which is the player expected at the end.
        platform_testing::ClickButton(dialog, 1064);
        platform_testing::ClickButton(dialog, IDOK);
    });
    windows->OpenWindow(WND_CHAR_TYPE, nullptr);
    EXPECT_EQ(roster.PlayerIndex, 6);
}

TEST_F(NewCharacterTest, NamesAreCutToTheirBytesAtACharacterBoundary)
{
    struct Case {
        int limit;
        std::string typed;
        std::string kept;
    };
    // The limit is in bytes, and a character that would cross it is dropped whole. In the last
    // case the letter takes 1 byte and five characters take 10, which fills the 11 exactly; in the
    // second, five characters make 10 and the last byte stays unused.
    const Case cases[] = {
        {12, "亞歷山德拉公主殿下", "亞歷山德拉公"},  // 6 characters of two bytes
        {11, "亞歷山德拉公主殿下", "亞歷山德拉"},    // the sixth would end at byte 12
        {12, "Alexandrina the Great", "Alexandrina "},
        {11, "A亞歷山德拉公", "A亞歷山德拉"},
    };
    for (const Case& c : cases) {
        platform_testing::AnswerNextModal([&](CWnd* dialog) {
            EXPECT_EQ(platform_testing::CaptionText(dialog), "請輸入名字");
            platform_testing::ClickButton(dialog, IDOK);  // an empty name is refused
            EXPECT_TRUE(dialog->IsWindowVisible());
            platform_testing::TypeText(dialog, 1034, c.typed);
            platform_testing::ClickButton(dialog, IDOK);
        });
        // Built anew for each case, since the limit is given to the constructor; the empty first
        // argument is what makes the first OK in the answer a refused one.
        CTextInputDlg input("", c.limit, "請輸入名字", nullptr);
        EXPECT_EQ(input.DoModal(), IDOK);
        EXPECT_EQ(std::string(input.GetText()), c.kept) << c.limit << " " << c.typed;
    }
    platform_testing::AnswerNextModal([](CWnd* dialog) {
        EXPECT_EQ(platform_testing::ControlText(dialog, 1034), "艾琳");
        platform_testing::TypeText(dialog, 1034, "無名");
        platform_testing::ClickButton(dialog, 1033);  // the default again
        EXPECT_EQ(platform_testing::ControlText(dialog, 1034), "艾琳");
        platform_testing::PressKeyIn(dialog, 0x1B);
    });
    // With a text given at the start, that text is both what the field opens with and what button
    // 1033 brings back.
    CTextInputDlg escaped("艾琳", 12, "請輸入名字", nullptr);
    escaped.DoModal();
    EXPECT_EQ(std::string(escaped.GetText()), "艾琳");
}

TEST_F(NewCharacterTest, TheDayListFollowsTheMonthAndADayPastItsEndBecomesTheFirst)
{
    // The player's record is in place before the dialog is built.
    roster.PlayerIndex = 5;
    Add(5, 20, 0, ClassWarrior, 0, 1, 50, 0);
    std::vector<int> lengths;
    platform_testing::AnswerNextModal([&](CWnd* window) {
        auto* dialog = dynamic_cast<CBirthdayDlg*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DayIndex, 30);
        for (int month = 0; month < 12; ++month) {
            platform_testing::ChooseRow(dialog, 1044, month);
            lengths.push_back(static_cast<CComboBox*>(dialog->GetDlgItem(1045))->GetCount());
            // Picks the 31st explicitly, so that the step to February starts from a day that month
            // lacks.
            if (month == 0) platform_testing::ChooseRow(dialog, 1045, 30);
            if (month == 1) {
                EXPECT_EQ(dialog->DayIndex, 0);  // 31 January, then February: the 1st
            }
        }
        // The day stays at the first through the months after February: a longer month does not
        // bring the old day back.
        EXPECT_EQ(platform_testing::ControlText(dialog, 1045), "１日");
        platform_testing::ClickButton(dialog, IDCANCEL);  // the date it opened with, still open
        EXPECT_EQ(dialog->MonthIndex, 6);
        EXPECT_EQ(dialog->DayIndex, 30);
        EXPECT_TRUE(dialog->IsWindowVisible());
        // Rows count from 0, so row 11 is the 12th. The month is still the restored July.
        platform_testing::ChooseRow(dialog, 1045, 11);
        platform_testing::ClickButton(dialog, IDOK);
    });
    // The constructor takes month and day counted from 1, while MonthIndex and DayIndex count from
    // 0: 7 and 31 become 6 and 30.
    CBirthdayDlg dialog(7, 31, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(lengths, (std::vector<int>{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
    EXPECT_EQ(dialog.MonthIndex, 6);
    EXPECT_EQ(dialog.DayIndex, 11);
}

TEST_F(NewCharacterTest, TheSymbolDialogSelectsTheCellClickedAndKeepsItAcrossPages)
{
    Add(5, 20, 0, ClassWarrior, 0, 1, 50, 0);
    roster.PlayerIndex = 5;
    roster.Record(5).PartyLink = kPartyLeader;
    // A symbol is page * 8 + position, here 3 * 8 + 3.
    roster.Record(5).Symbol = 27;  // page 3, position 3
    std::vector<int> hits;
    platform_testing::AnswerNextModal([&](CWnd* window) {
        auto* dialog = dynamic_cast<CSymbolDlg*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Page, 3);
        EXPECT_EQ(dialog->Selection, 3);
        // The corners of every cell, then points between and outside them.
        for (int position = 0; position < 8; ++position) {
            // Cells are 64 wide and 72 high and start 72 apart across and 80 apart down, which
            // leaves gaps of 8 between them. Position 5 begins at x 96, y 128. Both corners
            // clicked belong to the cell, the right and bottom edges included.
            const int left = 24 + 72 * (position % 4);
            const int top = position < 4 ? 48 : 128;
            for (const POINT& at : {POINT{left, top}, POINT{left + 64, top + 72}}) {
                platform_testing::ClickClient(dialog, at.x, at.y);
                hits.push_back(dialog->Selection);
            }
        }
        // The loop ended on cell 7, so a selection still at 7 means the click hit nothing. The
        // points lie right of cell 0, one pixel left of cell 5, between the rows, above the first
        // row and right of cell 3, whose edge is at 304.
        for (const POINT& at : {POINT{90, 60}, POINT{95, 130}, POINT{40, 124}, POINT{40, 30}, POINT{310, 60}}) {
            platform_testing::ClickClient(dialog, at.x, at.y);
            EXPECT_EQ(dialog->Selection, 7) << at.x << "," << at.y;
        }
        // The four pages form a ring: forward from 3 comes 0, and two steps back from there pass 3
        // and reach 2.
        platform_testing::ClickButton(dialog, 34014);
        EXPECT_EQ(dialog->Page, 0);
        platform_testing::ClickButton(dialog, 34015);
        platform_testing::ClickButton(dialog, 34015);
        EXPECT_EQ(dialog->Page, 2);
        EXPECT_EQ(dialog->Selection, 7);
        // Confirms page 2, position 7, so 2 * 8 + 7 = 23 is stored.
        platform_testing::ClickButton(dialog, 34012);
    });
    CWndLayout layout;
    windows->OpenWindow(WND_SYMBOL, &layout);
    EXPECT_EQ(hits, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}));
    EXPECT_EQ(roster.Record(5).Symbol, 23);
}

// By keys alone: the pictures have the focus, the arrows move the choice and
// its mark (drawn as a click draws it) and Return or Space confirm the one
// shown; Tab reaches the picture buttons, whose Space presses them.
TEST_F(NewCharacterTest, TheSymbolIsChosenByTheArrowsAndConfirmedByReturnOrSpace)
{
    // The start is position 0 on page 3. Two steps right reach 2, and down adds a row of four: 6.
    // In the last case the pressed button turns page 3 into page 0, so the single step right gives
    // symbol 1.
    const struct {
        std::vector<int> keys;  // before the confirming key
        int confirm;
        int symbol;
    } cases[] = {
        {{0x27, 0x27, 0x28}, 0x0D, 24 + 6},  // right twice, down: the second row
        {{0x25}, 0x20, 24 + 7},              // left from the first wraps to the last
        {{0x26, 0x27}, 0x0D, 24 + 5},        // up from the first row: the second
        // OK, cancel, next page: pressed; previous page, back to the pictures
        {{0x09, 0x09, 0x09, 0x20, 0x09, 0x09, 0x27}, 0x0D, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        Add(5, 20, 0, ClassWarrior, 0, 1, 50, 0);
        roster.PlayerIndex = 5;
        roster.Record(5).PartyLink = kPartyLeader;
        // Set again for each case, because the case before has stored its own choice in this
        // record.
        roster.Record(5).Symbol = 24;  // page 3, position 0
        platform_testing::AnswerNextModal([&](CWnd* window) {
            auto* dialog = dynamic_cast<CSymbolDlg*>(window);
            ASSERT_NE(dialog, nullptr);
            platform_testing::ActivateWindow(dialog);
            // Lets the activation be worked off first, so that the focus has settled before it is
            // checked and the keys are sent.
            PumpPendingMessages();
            EXPECT_EQ(platform_testing::FocusedControl(dialog), nullptr);  // the pictures
            EXPECT_TRUE(platform_testing::ClientShowsFocusMark(dialog));
            for (int key : c.keys) platform_testing::PressKeyIn(dialog, key);
            EXPECT_TRUE(platform_testing::ClientShowsFocusMark(dialog));
            // The picture chosen, its mark drawn as after a click on it.
            const int position = c.symbol % 8;
            EXPECT_EQ(dialog->Selection, position);
            // The pixel is in the middle of the cell's width, 2 below its top edge, where the mark
            // is compared; the click goes to the middle of the same cell. It selects what the keys
            // had already selected, so the pixel must not change.
            const unsigned marked = platform_testing::PixelOf(dialog, 24 + 72 * (position % 4) + 32, position < 4 ? 50 : 130);
            platform_testing::ClickClient(dialog, 24 + 72 * (position % 4) + 32, position < 4 ? 84 : 164);
            EXPECT_EQ(platform_testing::PixelOf(dialog, 24 + 72 * (position % 4) + 32, position < 4 ? 50 : 130), marked);
            platform_testing::PressKeyIn(dialog, c.confirm);
        });
        CWndLayout layout;
        windows->OpenWindow(WND_SYMBOL, &layout);
        // No answer left over means that the dialog did open and took the one queued for it.
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
        EXPECT_EQ(roster.Record(5).Symbol, c.symbol);
    }
}

TEST_F(NewCharacterTest, WorldCreationPassesTheSlidersAndKeepsTheWorldOnlyWhenItWasBuilt)
{
    struct Case {
        int steps[3];        // line steps right (negative: left) of each slider
        const char* ending;  // "ok", "cancel", "escape" or "ok-first"
        int created;
    };
    // The sliders run from 0 to 6 and start at 3. The steps -5, 1 and 4 therefore end at 0, 4 and
    // 6: steps beyond an end are lost.
    const Case cases[] = {
        {{0, 0, 0}, "ok", 1},
        {{-3, -3, -3}, "ok", 1},
        {{3, 3, 3}, "escape", 0},
        {{-5, 1, 4}, "cancel", 0},
        {{0, 0, 0}, "ok-first", 1},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the 1 found later comes from this dialog's own build and
        // not from the case before.
        world.FreshWorld = 0;
        int positions[3] = {};
        platform_testing::AnswerNextModal([&](CWnd* window) {
            auto* dialog = dynamic_cast<CCreateWorldDlg*>(window);
            ASSERT_NE(dialog, nullptr);
            const int ids[3] = {1066, 1069, 1070};
            EXPECT_FALSE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
            if (std::string(c.ending) == "ok-first") {
                platform_testing::ClickButton(dialog, IDOK);  // nothing built: stays
                EXPECT_TRUE(dialog->IsWindowVisible());
            }
            for (int s = 0; s < 3; ++s) {
                for (int n = 0; n < (c.steps[s] < 0 ? -c.steps[s] : c.steps[s]); ++n)
                    platform_testing::StepTrackbar(dialog, ids[s], c.steps[s] > 0);
            }
            // Read while the dialog is still open, and compared with the expected values after it
            // has closed.
            positions[0] = dialog->OrderChaosSlider.GetPos();
            positions[1] = dialog->GoodEvilSlider.GetPos();
            positions[2] = dialog->WeaponMagicSlider.GetPos();
            platform_testing::ClickButton(dialog, 1039);
            EXPECT_EQ(dialog->WorldCreated, 1);
            EXPECT_EQ(world.FreshWorld, 1);  // built from the positions
            // Order and chaos share a fixed total of 1000, wherever the slider stands.
            EXPECT_EQ(world.Forces[ForceOrder] + world.Forces[ForceChaos], 1000);
            EXPECT_TRUE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
            const std::string ending = c.ending;
            if (ending == "cancel") platform_testing::ClickButton(dialog, IDCANCEL);
            if (ending == "escape") platform_testing::PressKeyIn(dialog, 0x1B);
            if (ending == "ok" || ending == "ok-first") platform_testing::ClickButton(dialog, IDOK);
        });
        CCreateWorldDlg dialog(nullptr);
        dialog.DoModal();
        // Leaving by cancel or Escape takes WorldCreated back to 0 even though a world had been
        // built; OK keeps the 1.
        EXPECT_EQ(dialog.WorldCreated, c.created) << c.ending;
        for (int s = 0; s < 3; ++s) EXPECT_EQ(positions[s], std::clamp(3 + c.steps[s], 0, 6)) << s;
    }
}

}  // namespace
