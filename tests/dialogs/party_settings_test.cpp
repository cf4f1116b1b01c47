// The party's settings dialogs: the formation, the lock settings, a rest in
// a dungeon and the game speed, worked as the player works them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "dialogs/formation_dlg.h"
#include "dialogs/game_speed_dlg.h"
#include "dialogs/key_dlg.h"
#include "dialogs/rest_dlg.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/system_metrics.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/wait.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/dungeon_tables.h"
#include "resources/vg95_dialogs.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/party_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/recording_screen.h"
#include "tests/support/run_data.h"

namespace {

using namespace platform;
using namespace platform_testing;

// Works four settings dialogs with a party of the player and three followers: formation, lock
// settings, dungeon rest and game speed. The formation and lock windows are modeless: Open shows
// them, the test clicks, and the result is read back through Party. The rest and speed dialogs are
// modal, so their work is queued before they open and the result is found in the dungeon or on the
// recording screen. A theme running through the tests is that edits live in the dialog until OK,
// while Cancel or a party change may drop them. One test also compares the lock dialog's layout
// and drawn pixels with its template.
constexpr int kA = 30;
constexpr int kB = 31;
constexpr int kC = 32;

class PartySettingsTest : public PartyTest {
protected:
    void SetUp() override
    {
        resources::InstallVg95Dialogs();
        MakeParty({kA, kB, kC});
    }
    template <class T>
    T* Open(int row)
    {
        // A window of another type gives null, which the tests assert on. Pumping lets posted
        // messages finish before the controls are read.
        T* dialog = dynamic_cast<T*>(windows->OpenWindow(row, nullptr));
        PumpPendingMessages();
        return dialog;
    }
    std::string Name(int index) { return static_cast<const char*>(roster.GetName(index)); }
    // Cells 0 to 8 are the controls 1014 to 1022.
    std::string Cell(CWnd* dialog, int cell) { return ControlText(dialog, 1014 + cell); }
    void ExpectStoredFormation(const std::vector<int>& cells)
    {
        // Reads the grid through a new party record, so it shows what was written to the roster
        // and not the dialog's own m_Cells.
        const PartyRecord party = Party();
        EXPECT_EQ(std::vector<int>(party.Formation, party.Formation + 9), cells);
    }
};

TEST_F(PartySettingsTest, AFreshPartyStandsInTheFirstCellsAndOkWritesThem)
{
    // An empty stored grid makes the dialog fill its cells in party order.
    for (int& cell : roster.Formation) cell = -1;
    auto* dialog = Open<CFormationDlg>(WND_FORMATION);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CaptionText(dialog), "變更隊形");
    EXPECT_EQ((std::vector<int>(dialog->m_Cells, dialog->m_Cells + 9)),
              (std::vector<int>{kPlayer, kA, kB, kC, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Cell(dialog, 0), Name(kPlayer));
    EXPECT_EQ(Cell(dialog, 3), Name(kC));
    EXPECT_EQ(Cell(dialog, 6), "");
    ClickButton(dialog, IDOK);
    PumpPendingMessages();
    EXPECT_FALSE(windows->GetOpenWindow(WND_FORMATION));
    ExpectStoredFormation({kPlayer, kA, kB, kC, -1, -1, -1, -1, -1});
}

TEST_F(PartySettingsTest, ChoosingAMemberMovesOrSwapsAndNeverDoublesIt)
{
    // The members are spread out with gaps, so that both a move to an empty cell and a swap can be
    // tried.
    const int stored[9] = {kPlayer, -1, kA, -1, kB, -1, kC, -1, -1};
    for (int i = 0; i < 9; ++i) roster.Formation[i] = stored[i];
    auto* dialog = Open<CFormationDlg>(WND_FORMATION);
    ASSERT_NE(dialog, nullptr);
    // Party rows: 0 the player, 1 A, 2 B, 3 C.
    ChooseRow(dialog, 1014 + 8, 1);  // A to the empty cell 8: cell 2 empties
    EXPECT_EQ((std::vector<int>(dialog->m_Cells, dialog->m_Cells + 9)),
              (std::vector<int>{kPlayer, -1, -1, -1, kB, -1, kC, -1, kA}));
    EXPECT_EQ(Cell(dialog, 2), "");
    // B leaves cell 4 and the player leaves cell 0. The swap keeps both on the grid, where a plain
    // overwrite would lose the player and show B twice.
    ChooseRow(dialog, 1014 + 0, 2);  // B to the player's cell: the player goes to B's
    EXPECT_EQ((std::vector<int>(dialog->m_Cells, dialog->m_Cells + 9)),
              (std::vector<int>{kB, -1, -1, -1, kPlayer, -1, kC, -1, kA}));
    EXPECT_EQ(Cell(dialog, 4), Name(kPlayer));
    ChooseRow(dialog, 1014 + 6, 3);  // C where C stands: nothing changes
    EXPECT_EQ((std::vector<int>(dialog->m_Cells, dialog->m_Cells + 9)),
              (std::vector<int>{kB, -1, -1, -1, kPlayer, -1, kC, -1, kA}));
    ClickButton(dialog, IDOK);
    // The grid after the move and the swap is stored as it stood in the dialog.
    ExpectStoredFormation({kB, -1, -1, -1, kPlayer, -1, kC, -1, kA});
}

TEST_F(PartySettingsTest, ClearThenCancelAndAPartyChangeDropTheEdits)
{
    // A grid unlike the party-order one, so that cleared, reloaded and stored cells can be told
    // apart.
    const int stored[9] = {-1, -1, -1, -1, kPlayer, -1, kA, kB, kC};
    for (int i = 0; i < 9; ++i) roster.Formation[i] = stored[i];
    auto* dialog = Open<CFormationDlg>(WND_FORMATION);
    ASSERT_NE(dialog, nullptr);
    // Clearing doesn't leave the grid empty: the members go back to the first cells in party
    // order.
    ClickButton(dialog, 1012);  // 消除
    EXPECT_EQ((std::vector<int>(dialog->m_Cells, dialog->m_Cells + 9)),
              (std::vector<int>{kPlayer, kA, kB, kC, -1, -1, -1, -1, -1}));
    windows->RefreshWindows(UPDATE_PARTY);  // a party change reloads the roster's grid
    EXPECT_EQ((std::vector<int>(dialog->m_Cells, dialog->m_Cells + 9)),
              (std::vector<int>(stored, stored + 9)));
    // Edited again after the reload, so that Cancel has a change to drop.
    ClickButton(dialog, 1012);
    ClickButton(dialog, IDCANCEL);
    PumpPendingMessages();
    EXPECT_FALSE(windows->GetOpenWindow(WND_FORMATION));
    ExpectStoredFormation(std::vector<int>(stored, stored + 9));
}

TEST_F(PartySettingsTest, KeysFirstForcesUsingKeysAndOkStoresTheListedOpener)
{
    // The first value is the use of keys, where 2 is the radio 1044 and 3 is 1045; the second is
    // the order, where 0 is skills first (1042) and 1 is keys first (1043).
    roster.SetKeySettings(3, 0);
    roster.SetLockOpener(kB);
    auto* dialog = Open<CKeyDlg>(WND_KEY);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ControlText(dialog, 1046), Name(kB));
    EXPECT_TRUE(dialog->IsDlgButtonChecked(1042));
    EXPECT_TRUE(dialog->IsDlgButtonChecked(1045));
    EXPECT_TRUE(IsControlEnabled(dialog, 1044));

    // Putting keys first makes no sense without using them, so the choice jumps to using them and
    // both radios are locked.
    ClickButton(dialog, 1043);  // 鑰匙優先 after 不使用
    EXPECT_TRUE(dialog->IsDlgButtonChecked(1044));
    EXPECT_FALSE(dialog->IsDlgButtonChecked(1045));
    EXPECT_FALSE(IsControlEnabled(dialog, 1044));
    EXPECT_FALSE(IsControlEnabled(dialog, 1045));
    // Unlocking doesn't bring back the earlier refusal: the forced choice remains until the player
    // changes it.
    ClickButton(dialog, 1042);  // back to 技能優先: 使用 stays
    EXPECT_TRUE(IsControlEnabled(dialog, 1045));
    EXPECT_TRUE(dialog->IsDlgButtonChecked(1044));
    ClickButton(dialog, 1043);
    // The list runs in party order from the player at 0, so row 3 is C.
    ChooseRow(dialog, 1046, 3);
    ClickButton(dialog, IDOK);
    PumpPendingMessages();
    EXPECT_FALSE(windows->GetOpenWindow(WND_KEY));
    const PartyRecord party = Party();
    EXPECT_EQ(party.KeysFirst, 1);
    // Opened with 3, stored as 2: the forced choice is saved just like one made by hand.
    EXPECT_EQ(party.UseKeys, 2);
    EXPECT_EQ(party.LockOpener, kC);
}

// Pixels of a window's label whose ink stands out from the dialog's face (the
// radio's mark left out): the label is readable.
int LabelInk(CDialog* dialog, int id, const std::vector<uint32_t>& pixels, int width)
{
    RECT window;
    RECT control;
    dialog->GetWindowRect(&window);
    dialog->GetDlgItem(id)->GetWindowRect(&control);
    // One channel stands for the whole face colour, which works for a grey face, where the three
    // are equal.
    const unsigned face = GetSysColor(COLOR_BTNFACE) & 0xFF;
    int ink = 0;
    // Both rectangles are in screen coordinates. Subtracting the window's origin turns them into
    // positions within the captured picture.
    for (int y = control.top - window.top; y < control.bottom - window.top; ++y) {
        // The first 16 pixels hold the radio's mark, which would otherwise count as ink.
        for (int x = control.left - window.left + 16; x < control.right - window.left; ++x) {
            // The picture is stored row by row, so width must be that of the whole window, not of
            // the control.
            const uint32_t pixel = pixels[static_cast<size_t>(y * width + x)];
            const unsigned grey = ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
            // Ink has to be at least 48 levels darker than the face: on a face of 192, a grey of
            // 144 counts and 145 doesn't. The white highlight is lighter and so never adds to the
            // count.
            if (grey + 48 <= face) ++ink;
        }
    }
    return ink;
}

// The key dialog with keys first: the buttons where the template puts them,
// with its texts, and both key choices disabled, their labels drawn as the
// desktop draws disabled text (grey, etched with a white highlight) and
// readable on the dialog's face. The style's own frames and marks are Qt's,
// not checked here.
TEST_F(PartySettingsTest, KeysFirstScreenshotsKeepTheDisabledKeyChoicesReadable)
{
    testing_support::RequireGameFont();  // the labels' ink is drawn in it
    // Starts with keys already in use, so the click below changes the order and locks the radios
    // without having to move the mark.
    roster.SetKeySettings(2, 0);
    roster.SetLockOpener(kB);
    auto* dialog = Open<CKeyDlg>(WND_KEY);
    ASSERT_NE(dialog, nullptr);
    ClickButton(dialog, 1043);  // 鑰匙優先
    ASSERT_FALSE(IsControlEnabled(dialog, 1044));
    ASSERT_FALSE(IsControlEnabled(dialog, 1045));

    const DialogTemplate* keyTemplate = FindDialogTemplate(174);
    ASSERT_NE(keyTemplate, nullptr);
    RECT client;
    dialog->GetClientRect(&client);
    // The template measures in dialog units. MapDialogRect turns them into pixels by the dialog's
    // font, so the comparison holds whatever the font's size.
    RECT size{0, 0, keyTemplate->cx, keyTemplate->cy};
    dialog->MapDialogRect(&size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
    for (size_t i = 0; i < keyTemplate->controlCount; ++i) {
        const DialogControlTemplate& control = keyTemplate->controls[i];
        // Controls without a positive number can't be fetched by GetDlgItem, and the comparison is
        // about the buttons.
        if (control.id <= 0 || control.kind != ControlKind::Button) continue;
        RECT expected{control.x, control.y, control.x + control.cx, control.y + control.cy};
        dialog->MapDialogRect(&expected);
        RECT placed;
        dialog->GetDlgItem(control.id)->GetWindowRect(&placed);
        // Moved from screen to client coordinates, the system in which the mapped template
        // rectangle is given.
        dialog->ScreenToClient(&placed);
        EXPECT_EQ((std::vector<int>{placed.left, placed.top, placed.right, placed.bottom}),
                  (std::vector<int>{expected.left, expected.top, expected.right, expected.bottom}))
            << control.id;
        EXPECT_EQ(ControlText(dialog, control.id), control.text) << control.id;
        // Only the two key choices may be disabled, so a lock that spread to another button would
        // show here.
        EXPECT_EQ(IsControlEnabled(dialog, control.id), control.id != 1044 && control.id != 1045) << control.id;
    }
    EXPECT_TRUE(dialog->IsDlgButtonChecked(1043));
    EXPECT_TRUE(dialog->IsDlgButtonChecked(1044));

    RECT rect;
    dialog->GetWindowRect(&rect);
    const int width = rect.right - rect.left;
    const std::vector<uint32_t> pixels = platform_testing::TopLevelWindowPixels(width, rect.bottom - rect.top);
    // Asserted rather than expected, because LabelInk indexes the pixels without checking bounds.
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width * (rect.bottom - rect.top)));
    for (int id : {1044, 1045}) {
        const DisabledText look = DisabledTextOf(dialog, id);
        EXPECT_EQ(look.colour, GetSysColor(COLOR_GRAYTEXT)) << id;
        EXPECT_EQ(look.highlight, GetSysColor(COLOR_BTNHIGHLIGHT)) << id;
        EXPECT_TRUE(look.etched) << id;
        // A label that was blank or drawn in nearly the face's colour would leave too few dark
        // pixels.
        EXPECT_GT(LabelInk(dialog, id, pixels, width), 20) << id;
    }
    if (const char* folder = std::getenv("VG95_SCREENSHOTS")) {
        EXPECT_TRUE(SaveWindowPicture(dialog, std::string(folder) + "/key_dialog_keys_first.png"));
    }
    ClickButton(dialog, IDCANCEL);
    PumpPendingMessages();
}

TEST_F(PartySettingsTest, AnOpenerWhoLeftShowsTheLeaderAndAPartyChangeKeepsTheChoices)
{
    roster.SetKeySettings(2, 0);
    roster.SetLockOpener(kC);
    // C leaves after being stored as the opener, so the stored choice names somebody who is no
    // longer in the list. The dialog falls back to the leader.
    roster.LeaveParty(kC);
    auto* dialog = Open<CKeyDlg>(WND_KEY);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ControlText(dialog, 1046), Name(kPlayer));
    ClickButton(dialog, 1045);  // 不使用, unsaved
    // Row 1 is A, who leaves next, so the refresh has to deal with a selected member disappearing.
    ChooseRow(dialog, 1046, 1);
    roster.LeaveParty(kA);  // the list moves back to the leader, the choices stay
    windows->RefreshWindows(UPDATE_PARTY_MENU);
    // The player and B are left, as C and A have gone.
    EXPECT_EQ(static_cast<CComboBox*>(dialog->GetDlgItem(1046))->GetCount(), 2);
    EXPECT_EQ(ControlText(dialog, 1046), Name(kPlayer));
    EXPECT_TRUE(dialog->IsDlgButtonChecked(1045));
    ClickButton(dialog, IDOK);
    // OK stores what the dialog shows: the leader instead of the departed C, and the unsaved 3
    // that lived through the refresh.
    EXPECT_EQ(Party().LockOpener, kPlayer);
    EXPECT_EQ(Party().UseKeys, 3);
}

// Puts the party at (5, 5) on floor 0 of the dungeon, on a tile where resting is allowed, with no
// command or timed steps pending. Rest then opens the modal dialog, notes the hours it first
// shows, hands it to the test's work and returns its result.
class RestTest : public PartySettingsTest {
protected:
    void SetUp() override
    {
        PartySettingsTest::SetUp();
        CDungeon& dungeon = *test.game.m_pDungeon;
        dungeon.m_nFloor = 0;
        dungeon.m_nX = 5;
        dungeon.m_nY = 5;
        dungeon.m_Overlay[0][5 * kDungeonSide + 5] = 0;
        dungeon.m_nTimedCounter = 0;
        dungeon.SetCommand(CommandIdle);
    }
    // Opens the rest dialog and works it; its result.
    int Rest(const std::function<void(CWnd*)>& work)
    {
        AnswerNextModal([&](CWnd* dialog) {
            opened = dynamic_cast<CRestDlg*>(dialog);
            // A failed assertion leaves just this lambda, so the work isn't run on a window of the
            // wrong type.
            ASSERT_NE(opened, nullptr);
            // Read before the work runs, since the work may type over it.
            shownHours = ControlText(dialog, 1075);
            work(dialog);
        });
        int result = 0;
        windows->OpenWindow(WND_REST, nullptr, &result);
        // Catches a dialog that never opened, in which case the work and its checks would have
        // been skipped unnoticed.
        EXPECT_EQ(PendingModalAnswers(), 0);
        return result;
    }
    CDungeon& Dungeon() { return *test.game.m_pDungeon; }
    CRestDlg* opened = nullptr;
    std::string shownHours;
};

TEST_F(RestTest, EightHoursRestFor960StepsAndOutOfRangeHoursAreRefused)
{
    // A valid stored value, so that the dialog opens at 3 and not at the fallback of 1.
    Dungeon().SetRestHours(3);
    Rest([](CWnd* dialog) {
        // 0 and 9 lie just outside 1 to 8, "x" holds no number and the last is too long for an
        // int. They are refused on typing, before any button is pressed.
        for (const char* typed : {"0", "9", "x", "99999999999999999999"}) {
            testing_support::CallLog().clear();
            static_cast<CDialog*>(dialog)->SetDlgItemText(1075, typed);
            EXPECT_TRUE(Logged("ShowInfoBox(確定|可以休息的時間是1小時到8小時。)")) << typed;
            EXPECT_EQ(ControlText(dialog, 1075), "1") << typed;
        }
        static_cast<CDialog*>(dialog)->SetDlgItemText(1075, "8");
        ClickButton(dialog, 1055);
    });
    EXPECT_EQ(shownHours, "3");
    EXPECT_EQ(Dungeon().GetRestHours(), 8);
    EXPECT_EQ(Dungeon().GetCommand(), CommandRest);
    // 120 steps an hour: 8 * 120 = 960.
    EXPECT_EQ(Dungeon().m_nTimedCounter, 960);
}

TEST_F(RestTest, StoredHoursOutsideOneToEightOpenAtOne)
{
    // The values next to either end of the range. Both open at 1, so 9 isn't cut down to 8.
    for (int stored : {0, 9}) {
        Dungeon().SetRestHours(stored);
        EXPECT_EQ(Rest([](CWnd* dialog) { ClickButton(dialog, IDCANCEL); }), IDCANCEL);
        EXPECT_EQ(shownHours, "1") << stored;
        EXPECT_EQ(Dungeon().GetCommand(), CommandIdle);
    }
}

TEST_F(RestTest, AForbiddenTileRefusesTheRestAndKeepsTheDialog)
{
    Dungeon().SetRestHours(2);
    // The same cell that SetUp cleared, the one the party stands on. With 16 there the rest is
    // refused.
    Dungeon().m_Overlay[0][5 * kDungeonSide + 5] = 16;
    Rest([](CWnd* dialog) {
        ClickButton(dialog, 1055);
        EXPECT_TRUE(Logged("ShowMessage(確定|太危險了不能休息！)"));
        // The refusal leaves the dialog open, so Cancel is needed for the modal call to return.
        EXPECT_TRUE(IsWindowUsable(dialog));
        ClickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(Dungeon().GetCommand(), CommandIdle);
    EXPECT_EQ(Dungeon().m_nTimedCounter, 0);
}

TEST_F(PartySettingsTest, TheSpeedSliderRunsFromSlowLeftToFastRight)
{
    testing_support::RecordingScreen& screen = test.screen;
    const struct {
        // The slider shows 10 minus the stored speed and OK writes 10 minus its position. 3 shows
        // at 7, and nine steps stop at 10, which writes 0. 10 would show at 0 but is held at 1,
        // which writes 9. 11 and -1 are outside the range and show at the middle 5; one step right
        // from there is 6 and writes 4.
        int stored, shown, stepsRight, written;
    } cases[] = {{3, 7, 9, 0}, {10, 1, 0, 9}, {11, 5, 0, 5}, {-1, 5, 1, 4}};
    for (const auto& c : cases) {
        screen.gameSpeed = c.stored;
        CGameSpeedDlg speed;
        AnswerNextModal([&](CWnd* dialog) {
            auto* slider = static_cast<CSliderCtrl*>(static_cast<CDialog*>(dialog)->GetDlgItem(1071));
            EXPECT_EQ(slider->GetPos(), c.shown) << c.stored;
            // Stepping past the right end is intended in the first case, to show that the slider
            // stops there.
            for (int i = 0; i < c.stepsRight; ++i) StepTrackbar(dialog, 1071, true);
            ClickButton(dialog, IDOK);
        });
        EXPECT_EQ(speed.DoModal(), IDOK);
        EXPECT_EQ(screen.gameSpeed, c.written) << c.stored;
    }
}

}  // namespace
