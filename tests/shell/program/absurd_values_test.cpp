// Saved games with absurd numbers in them, loaded through the load dialog
// during play. A value the roster bounds (standings, age, lifespan,
// activity days, whereabouts, affinities) is refused with one box and the
// world goes on; the numbers nothing bounds (hit and magic points,
// abilities and their limits, powers) load at the integer limits; a
// window's show command of 0 shows the window. Each time the information,
// status and detailed-status windows are drawn on the world that is then
// running: under the sanitizers, none of their arithmetic may overflow.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/save_file_layout.h"
#include "game/screen.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/ex_status_wnd.h"
#include "shell/frame_mode.h"
#include "shell/load_data_dlg.h"
#include "shell/window_manager.h"
#include "tests/shell/program/new_game_fixture.h"
#include "tests/support/block_files.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

// Damages copies of one good save and checks both how each load ends and whether the windows can
// be drawn afterwards. The test saves a new world once and keeps its bytes as a template; each
// case overwrites four-byte values in a copy, writes it as slot 2 and sends the frame the load
// command. The dialog is answered by a callback set before the loop, and comparing the game
// pointer before and after tells a refused load from a finished one. Cases share one process, so
// each starts in the world the previous one left running.
struct Patch {
    size_t offset;  // in the file
    int32_t value;
};

// All patches of a case go into the same copy, so each case to be refused carries just one, which
// leaves no doubt about the value the box must name.
struct Case {
    const char* what;
    std::vector<Patch> patches;
    const char* refusedFor;  // the value the box names; null: the file loads
};

class AbsurdValuesTest : public NewGameTest {
protected:
    // Every window that shows the player's numbers, drawn now.
    void DrawTheWindows()
    {
        CWindowManager* manager = Manager();
        const int player = GetGame()->m_pRoster->PlayerIndex;
        manager->OpenWindow(WND_EXSTATUS_FIRST, nullptr);
        auto* popup = dynamic_cast<CExStatusPopupWnd*>(manager->ShowStatusPopup(player, 0));
        // A fatal assertion leaves only this helper: the failure is recorded, and the caller's
        // loop goes on to the next case.
        ASSERT_NE(popup, nullptr);
        for (int page = 0; page < 5; ++page) {
            popup->m_nPage = page;
            popup->Refresh();
            if (auto* child = dynamic_cast<CExStatusWnd*>(manager->GetOpenWindow(WND_EXSTATUS_FIRST))) {
                child->m_nPage = page;
                child->Refresh();
            }
        }
        manager->RefreshWindows(UPDATE_ALL);
        for (int row : {int(WND_INFO), int(WND_STATUS_FIRST), int(WND_EXSTATUS_FIRST), int(WND_STATUS_POPUP)}) {
            CWnd* window = manager->GetOpenWindow(row);
            ASSERT_NE(window, nullptr) << row;
            EXPECT_TRUE(window->IsWindowVisible()) << row;
            // Marking the window and updating it at once paints it inside this call, so an
            // overflow while painting shows up under the current case's trace.
            window->Invalidate(1);
            window->UpdateWindow();
        }
        popup->SendMessage(WM_CLOSE);
        Pump();
    }
};

TEST_F(AbsurdValuesTest, RefusedOrShownEveryWindowDrawsTheWorldThatRuns)
{
    NewWorld();
    ExpectInTownWithTheFramesWindows();
    std::filesystem::create_directory(folder.Path() / "USR");
    ASSERT_EQ(GetGame()->SaveGame("USR\\VESPS001.VGP"), 1);
    const std::vector<char> good = testing_support::ReadBytes("USR/VESPS001.VGP");
    const int player = GetGame()->m_pRoster->PlayerIndex;
    // Records lie in the roster block in index order at their in-memory size, so player 2 would
    // start two record sizes into the block.
    const size_t record = SaveBlockOffset(SaveBlockRoster) + static_cast<size_t>(player) * sizeof(CharRecord);
    // The index counts four-byte elements: standing 2 lies 8 bytes past the start of its array,
    // affinity 9 lies 36 bytes past.
    auto field = [record](size_t offset, int i = 0) { return record + offset + 4 * static_cast<size_t>(i); };
    // Yields 34 patches, 6 single fields and 7 arrays of 4, all set to the same extreme so that
    // sums and differences between them are strained too.
    auto everyNumber = [&](int32_t value) {
        std::vector<Patch> patches;
        for (size_t offset : {offsetof(CharRecord, HP), offsetof(CharRecord, MP), offsetof(CharRecord, MaxHP),
                              offsetof(CharRecord, MaxMP), offsetof(CharRecord, AttackPower),
                              offsetof(CharRecord, DefencePower)})
            patches.push_back({field(offset), value});
        for (size_t offset : {offsetof(CharRecord, Ability), offsetof(CharRecord, AbilityExperience),
                              offsetof(CharRecord, AbilityLimit), offsetof(CharRecord, AbilityAptitude),
                              offsetof(CharRecord, AbilityMaximum), offsetof(CharRecord, EquipmentBonus),
                              offsetof(CharRecord, MagicDefence)})
            for (int i = 0; i < 4; ++i) patches.push_back({field(offset, i), value});
        return patches;
    };
    // Placements are 44 bytes each, indexed by window row, with the show command 8 bytes in, as in
    // the Win32 WINDOWPLACEMENT.
    const size_t infoShow = offsetof(SaveFixedPart, Placements) + WND_INFO * 44 + 8;
    // The refused cases come first, so they all run on the world that made the save, and the
    // player index taken from it still fits the expected text.
    const Case cases[] = {
        {"a standing of INT_MIN", {{field(offsetof(CharRecord, TownStanding), 2), INT_MIN}}, "名聲"},
        {"an age of INT_MAX", {{field(offsetof(CharRecord, Age)), INT_MAX}}, "年齡"},
        {"a lifespan of -1", {{field(offsetof(CharRecord, Lifespan)), -1}}, "壽命"},
        {"activity days of INT_MIN", {{field(offsetof(CharRecord, ActivityDays)), INT_MIN}}, "行動日數"},
        {"whereabouts 3", {{field(offsetof(CharRecord, Whereabouts)), 3}}, "所在地"},
        {"an affinity of INT_MAX", {{field(offsetof(CharRecord, Affinity), 9), INT_MAX}}, "好感度"},
        {"every unbounded number at INT_MAX", everyNumber(INT_MAX), nullptr},
        {"every unbounded number at INT_MIN", everyNumber(INT_MIN), nullptr},
        {"the information window's show command 0", {{infoShow, 0}}, nullptr},
    };

    answerFirst = [](CWnd* dialog) {
        // Other kinds of dialog are declined here, so only the load dialog gets this answer.
        if (!dynamic_cast<CLoadDataDlg*>(dialog)) return false;
        platform_testing::ChooseRow(dialog, 1025, 1);  // slot 2
        platform_testing::ClickButton(dialog, IDOK);
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy each time keeps one case's damage out of the next.
        std::vector<char> bytes = good;
        // Copying bytes avoids any alignment demand on the buffer, but nothing checks the range:
        // an offset must lie inside the file.
        for (const Patch& p : c.patches) std::memcpy(bytes.data() + p.offset, &p.value, sizeof p.value);
        testing_support::WriteBytes("USR/VESPS002.VGP", bytes);
        // Taken anew in every round, because a case that loads replaces the game object.
        CGame* before = GetGame();
        const int day = before->m_pWorld->GetDayCount();
        testing_support::MessageBoxes().Reset();
        frame->SendMessage(WM_COMMAND, ID_LOAD_DURING_PLAY);
        Pump();
        ASSERT_NE(GetGame(), nullptr);
        EXPECT_EQ(frame->m_nMode, ModeTown);
        const auto& boxes = testing_support::MessageBoxes().boxes;
        if (c.refusedFor) {
            EXPECT_EQ(GetGame(), before);
            EXPECT_EQ(GetGame()->m_pWorld->GetDayCount(), day);
            // Fatal, because the next check indexes the first box.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "第" + std::to_string(player) + "號人物的" + c.refusedFor
                                         + "資料不正確，檔案已經損壞，無法讀入。");
        } else {
            EXPECT_NE(GetGame(), before);
            EXPECT_TRUE(boxes.empty());
        }
        DrawTheWindows();
    }
}

}  // namespace
