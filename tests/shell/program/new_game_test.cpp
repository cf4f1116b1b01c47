// A new world played from the title as the player plays it: the world's
// creation over the world map, the choice and making of an adventurer, the
// town with the frame's windows; then the end of that adventurer's life and
// the next one in the same world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "dialogs/char_type_dlg.h"
#include "dialogs/create_world_dlg.h"
#include "dialogs/history_sheet.h"
#include "dialogs/symbol_dlg.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/system_metrics.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/visual_wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"
#include "tests/shell/program/new_game_fixture.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

TEST_F(NewGameTest, ANewWorldFromTheTitleEndsInTownWithTheChosenAdventurer)
{
    NewWorld();
    EXPECT_EQ(seen, (std::vector<std::string>{"create", "text 請輸入世界的名字", "choice", "text 請輸入名字",
                                               "text 請輸入稱號", "birthday", "symbol"}));
    EXPECT_TRUE(sawMapPopup);
    ExpectInTownWithTheFramesWindows();
    const CCharRoster& roster = *GetGame()->m_pRoster;
    ASSERT_GE(roster.PlayerIndex, 4);
    EXPECT_EQ(roster.Record(roster.PlayerIndex).Symbol, roster.Record(roster.PlayerIndex).Symbol / 8 * 8 + 5);
    EXPECT_EQ(Manager()->GetOpenWindow(WND_BALANCE), nullptr);  // the map popup closed

    // The frame as it first opens (800 x 600) has no room beside the picture
    // for the information window: it opens over the picture, and the picture
    // comes in front of it, every window above the picture clear of it.
    CWnd* picture = Manager()->GetOpenWindow(WND_VISUAL);
    const auto overlap = [](CWnd* a, CWnd* b) {
        RECT ra;
        RECT rb;
        a->GetWindowRect(&ra);
        b->GetWindowRect(&rb);
        return RectsOverlap(ra, rb);
    };
    EXPECT_TRUE(overlap(Manager()->GetOpenWindow(WND_INFO), picture));
    for (CMDIChildWnd* child : CMDIChildWnd::GetChildren(frame)) {
        if (child == picture) break;
        EXPECT_FALSE(overlap(child, picture)) << Manager()->FindRow(child);
    }
}

TEST_F(NewGameTest, TheStatusPopupLiesBesideEachDialogThatMakesTheAdventurer)
{
    // The frame as it first opens on an 800 x 600 screen: no room beside the
    // dialogs, which are centred on it, for the popup in the client's corner.
    std::vector<std::string> shownBeside;
    answerFirst = [&](CWnd* dialog) {
        const RECT screen{0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
        CWnd* popup = Manager() ? Manager()->GetOpenWindow(WND_STATUS_POPUP) : nullptr;
        if (!popup || !popup->IsWindowVisible()) return false;
        const std::string name = platform_testing::CaptionText(dialog);
        RECT dialogRect;
        RECT popupRect;
        dialog->GetWindowRect(&dialogRect);
        popup->GetWindowRect(&popupRect);
        EXPECT_FALSE(RectsOverlap(dialogRect, popupRect)) << name;
        for (const RECT& r : {dialogRect, popupRect}) {
            EXPECT_TRUE(r.left >= screen.left && r.top >= screen.top && r.right <= screen.right
                        && r.bottom <= screen.bottom)
                << name << " " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        }
        shownBeside.push_back(name);
        return false;
    };
    NewWorld();
    ExpectInTownWithTheFramesWindows();
    EXPECT_EQ(shownBeside, (std::vector<std::string>{"請輸入角色類型", "請輸入名字", "請輸入稱號", "請輸入生日", "選擇符號"}));
}

TEST_F(NewGameTest, RetirementAndDeathOfferTheNextAdventurerOfTheSameWorld)
{
    NewWorld();
    ASSERT_NE(GetGame(), nullptr);
    for (const bool death : {false, true}) {
        SCOPED_TRACE(death ? "death" : "retirement");
        CGame* game = GetGame();
        CCharRoster& roster = *game->m_pRoster;
        const int first = roster.PlayerIndex;
        seen.clear();
        testing_support::MessageBoxes().Reset();
        if (death) {
            roster.Record(first).Flags |= CharFlagDead;
            game->m_pWorld->EndPending = 1;
        }
        frame->SendMessage(WM_COMMAND, ID_RETIRE);
        Pump();
        ASSERT_EQ(GetGame(), game);  // the same world
        const std::vector<std::string> asked = death
            ? std::vector<std::string>{"ask 要繼續在這個世界探險嗎？"}
            : std::vector<std::string>{"ask 真的要退休嗎？", "save first?", "history 人生的記錄",
                                       "ask 要繼續在這個世界探險嗎？"};
        ASSERT_GE(seen.size(), asked.size());
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + asked.size()), asked);
        EXPECT_EQ(seen[asked.size()], "choice");
        // Every picture of the ending is there: no box says a file is
        // missing, and the life's record opens as its sheet.
        std::vector<std::string> boxes;
        for (const auto& box : testing_support::MessageBoxes().boxes) boxes.push_back(box.text);
        EXPECT_EQ(boxes, std::vector<std::string>{});
        EXPECT_EQ(game->m_pWorld->PreviousPlayer, first);
        EXPECT_NE(roster.PlayerIndex, first);
        EXPECT_GE(roster.PlayerIndex, 0);
        EXPECT_EQ(game->m_pWorld->EndPending, 0);
        EXPECT_EQ(game->m_pWorld->EndingKind, -1);
        ExpectInTownWithTheFramesWindows();
    }
}

// Old age, the four crowns and godhood, each begun by the game and ended
// through the retire command: the life's last chronicle entry and, for the
// crowns and godhood, a legend with the player's name, the life's record,
// no box, and the next adventurer of the same world.
TEST_F(NewGameTest, OldAgeTheCrownsAndGodhoodEndTheLifeWithTheirChronicleAndLegend)
{
    LinkMovies();  // the crowns and godhood end with the ending roll
    NewWorld();
    ASSERT_NE(GetGame(), nullptr);
    constexpr int kOldAge = -1;
    const struct {
        int ending;  // the event's choice, or old age
        int entry;
        int legend;  // -1 none
    } cases[] = {
        {kOldAge, HistoryDied, -1},        {3, HistoryBecameKing, 39}, {4, HistoryBecameKing, 40},
        {5, HistoryBecameKing, 41},        {6, HistoryBecameKing, 42}, {7, HistoryBecameGod, LegendBecameGod},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        CGame* game = GetGame();
        ASSERT_NE(game, nullptr);
        CCharRoster& roster = *game->m_pRoster;
        CWorld& world = *game->m_pWorld;
        const int player = roster.PlayerIndex;
        ASSERT_GE(player, 0);
        CharRecord& me = roster.Record(player);
        const std::string name(roster.GetName(player));
        const int homeNation = game->m_pTowns->GetTownNation(me.HomeTown);
        if (c.ending == kOldAge)
            me.Age = me.Lifespan;
        else
            world.EndingKind = c.ending;
        world.EndPending = 1;  // the game began the end and posts the command
        const int legends = game->GetLegendCount();
        // The chronicle as the life's record shows it (it is cleared afterwards).
        int kind = -1;
        std::string text;
        int year = -1;
        int age = -1;
        answerFirst = [&](CWnd* dialog) {
            if (dynamic_cast<CHistorySheet*>(dialog)) {
                const int last = game->GetHistoryCount();
                kind = game->GetHistoryKind(last);
                text = game->GetHistoryText1(last);
                year = game->GetHistoryYear(last);
                age = game->GetHistoryAge(last);
            }
            return false;
        };
        seen.clear();
        testing_support::MessageBoxes().Reset();
        frame->SendMessage(WM_COMMAND, ID_RETIRE);
        Pump();
        answerFirst = nullptr;
        ASSERT_EQ(GetGame(), game);
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3),
                  (std::vector<std::string>{"history 人生的記錄", "ask 要繼續在這個世界探險嗎？", "choice"}));
        std::vector<std::string> boxes;
        for (const auto& box : testing_support::MessageBoxes().boxes) boxes.push_back(box.text);
        EXPECT_EQ(boxes, std::vector<std::string>{});

        EXPECT_EQ(kind, c.entry);
        EXPECT_EQ(year, world.GetYear());
        EXPECT_EQ(age, me.Age);
        if (c.entry == HistoryBecameKing) {
            CString nation;
            CWorld::GetNationName(nation, c.ending - 3);
            EXPECT_EQ(text, std::string(nation));
        }
        EXPECT_EQ(game->GetLegendCount(), legends + (c.legend == -1 ? 0 : 1));
        if (c.legend != -1) {
            const int last = game->GetLegendCount();
            EXPECT_EQ(game->GetLegendKind(last), c.legend);
            EXPECT_EQ(std::string(game->GetLegendText(last)), name);
            EXPECT_EQ(game->GetLegendNation(last), c.entry == HistoryBecameKing ? c.ending - 3 : homeNation);
        }
        EXPECT_EQ(world.EndingKind, -1);
        EXPECT_EQ(world.PreviousPlayer, player);
        EXPECT_NE(roster.PlayerIndex, player);
        ExpectInTownWithTheFramesWindows();
    }
}

TEST_F(NewGameTest, NoToGoingOnEndsTheWorldAtTheTitle)
{
    NewWorld();
    ASSERT_NE(GetGame(), nullptr);
    yes = false;
    frame->SendMessage(WM_COMMAND, ID_RETIRE);  // "no" to retiring: nothing changes
    EXPECT_EQ(frame->m_nMode, ModeTown);
    ASSERT_NE(GetGame(), nullptr);
    GetGame()->m_pWorld->EndPending = 1;  // an end the game began
    seen.clear();
    frame->SendMessage(WM_COMMAND, ID_RETIRE);
    Pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"history 人生的記錄", "ask 要繼續在這個世界探險嗎？"}));
    EXPECT_EQ(GetGame(), nullptr);
    EXPECT_EQ(app->m_pGame, nullptr);
    EXPECT_EQ(frame->m_nMode, ModeNoGame);
}

}  // namespace

namespace {

// Pictures of the world's creation over the map, the choice of an adventurer
// (alone, and in the frame beside the candidate's status) and the symbol
// dialog, taken only when VG95_SCREENSHOTS names a folder
// (tools/take_screenshots.sh).
TEST_F(NewGameTest, ScreenshotsOfTheNewGameDialogs)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    const std::string out = folder;
    SetModalHook([this, out](CWnd* dialog) {
        if (auto* create = dynamic_cast<CCreateWorldDlg*>(dialog)) {
            platform_testing::ClickButton(create, 1039);
            ASSERT_NE(create->Popup, nullptr);
            EXPECT_TRUE(platform_testing::SaveWindowPicture(create->Popup, out + "/world_map_created.png"));
            EXPECT_TRUE(platform_testing::SaveWindowPicture(create, out + "/world_creation.png"));
        } else if (dynamic_cast<CCharTypeDlg*>(dialog)) {
            EXPECT_TRUE(platform_testing::SaveWindowPicture(dialog, out + "/choice_of_adventurer.png"));
            EXPECT_TRUE(platform_testing::SaveMainWindowPicture(out + "/choice_beside_status.png"));
        } else if (dynamic_cast<CSymbolDlg*>(dialog)) {
            EXPECT_TRUE(platform_testing::SaveWindowPicture(dialog, out + "/symbol_dialog.png"));
        }
        Answer(dialog);
    });
    NewWorld();
    ExpectInTownWithTheFramesWindows();
}

// The picture window during a retirement and a death, at the waits that
// follow their pictures, when VG95_SCREENSHOTS names a folder.
TEST_F(NewGameTest, ScreenshotsOfTheEndings)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    const std::string out = folder;
    NewWorld();
    ASSERT_NE(GetGame(), nullptr);
    for (const bool death : {false, true}) {
        CGame* game = GetGame();
        if (death) {
            game->m_pRoster->Record(game->m_pRoster->PlayerIndex).Flags |= CharFlagDead;
            game->m_pWorld->EndPending = 1;
        }
        // The waits (by length and their count of that length) after the
        // first picture, an overlay and the last picture.
        struct Shot {
            unsigned ms;
            int nth;
            const char* name;
        };
        const std::vector<Shot> shots = death
            ? std::vector<Shot>{{2000, 1, "ending_death.png"}, {1000, 1, "ending_death_darkness.png"}}
            : std::vector<Shot>{{12000, 1, "ending_retirement.png"}, {3000, 3, "ending_retirement_scroll.png"},
                                {6000, 1, "ending_retirement_sealed.png"}};
        std::map<unsigned, int> seenOfLength;
        waits.onWait = [&] {
            const unsigned ms = waits.durations.back();
            const int nth = ++seenOfLength[ms];
            for (const Shot& shot : shots) {
                if (shot.ms == ms && shot.nth == nth && GetGame() && GetGame()->m_pVisualWnd) {
                    EXPECT_TRUE(platform_testing::SaveWindowPicture(GetGame()->m_pVisualWnd, out + "/" + shot.name));
                }
            }
        };
        frame->SendMessage(WM_COMMAND, ID_RETIRE);
        Pump();
        waits.onWait = nullptr;
    }
}

}  // namespace
