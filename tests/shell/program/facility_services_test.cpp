// The temple, the training house and the information broker of a new
// world, used through the frame's commands and the sheets' pages: strength
// trained for two weeks, a fallen companion revived, a pass bought and the
// broker asked where an item is sold. With VG95_SCREENSHOTS naming a folder
// (tools/take_screenshots.sh) the training page and the broker's answer are
// pictured.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/town_manager.h"
#include "dialogs/facility_page.h"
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
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "resources/dungeon_tables.h"
#include "shell/base_sheet.h"
#include "shell/frame_mode.h"
#include "shell/message_popup_wnd.h"
#include "shell/window_manager.h"
#include "shell/yesno_dlg.h"
#include "tests/shell/program/new_game_fixture.h"

using namespace platform;

namespace {

// A seed whose new adventurer starts in a town with all three facilities.
constexpr uint32_t kSeed = 1;
constexpr int kRevivalRelics[4] = {47, 111, 175, 239};
constexpr int kShortSword = 1;  // 短劍
constexpr int kCompanion = 200;

class FacilityServicesTest : public NewGameTest {
protected:
    CGame& Game() { return *GetGame(); }
    CCharRoster& Roster() { return *Game().m_pRoster; }
    int Player() { return Roster().PlayerIndex; }
    int Gold() { return Roster().GetGold(Player()); }

    // The facility's sheet opened by its command, on its page number.
    CShopSheet* Open(UINT command, int page)
    {
        frame->SendMessage(WM_COMMAND, command);
        Pump();
        auto* sheet = dynamic_cast<CShopSheet*>(Manager()->GetOpenWindow(WND_TOWN_FACILITY));
        if (!sheet) return nullptr;
        platform_testing::ClickTab(sheet, page);
        Pump();
        return sheet->GetActiveIndex() == page ? sheet : nullptr;
    }
    void Close(CWnd* sheet)
    {
        platform_testing::ClickButton(sheet, ID_SHEET_CLOSE);
        Pump();
    }
    // The questions answered from the list, each once (none may be left
    // unanswered); every message shown is kept as "speaker|text", and with
    // a folder the broker's answer is pictured.
    void AnswerQuestions(std::deque<bool> answers) { questions = std::move(answers); }
    void Watch(const std::string& folder)
    {
        // A message waits for its click inside its own making.
        waits.onWait = [this, folder]() {
            for (CWnd* window : platform_testing::VisibleTopLevelWindows()) {
                auto* popup = dynamic_cast<CMessagePopupWnd*>(window);
                if (!popup) continue;
                const std::string text(popup->m_strText);
                shown.push_back(platform_testing::CaptionText(popup) + "|" + text);
                if (!folder.empty() && text.find("有在賣") != std::string::npos) {
                    EXPECT_TRUE(platform_testing::SaveWindowPicture(popup, folder + "/broker_answer.png"));
                }
            }
        };
        answerFirst = [this](CWnd* dialog) {
            if (!dynamic_cast<CYesnoDlg*>(dialog)) return false;
            EXPECT_FALSE(questions.empty()) << "a question without an answer";
            const bool yes = !questions.empty() && questions.front();
            if (!questions.empty()) questions.pop_front();
            platform_testing::ClickButton(dialog, yes ? IDOK : IDCANCEL);
            return true;
        };
    }

    // The whole visit; pictures into the folder unless it is empty.
    void Play(const std::string& folder);

    std::deque<bool> questions;
    std::vector<std::string> shown;
};

void FacilityServicesTest::Play(const std::string& folder)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    CCharRoster& roster = Roster();
    CTownManager& towns = *Game().m_pTowns;
    const int player = Player();
    const int town = roster.Record(player).CurrentTown;
    for (int facility : {FACILITY_TEMPLE, FACILITY_TRAINING_HALL, FACILITY_INFORMATION_BROKER})
        ASSERT_TRUE(towns.HasFacility(town, facility)) << "town " << town << " lacks " << facility;
    CharRecord& me = roster.Record(player);
    me.Gold = 100000;
    me.Ability[AbilityStrength] = 40;
    me.AbilityLimit[AbilityStrength] = 60;
    me.AbilityMaximum[AbilityStrength] = 90;
    me.AbilityAptitude[AbilityStrength] = 100;
    Watch(folder);

    // Two weeks of strength training; no challenge taken afterwards.
    const int day = Game().m_pWorld->GetDayCount();
    CShopSheet* hall = Open(ID_TRAINING_HALL, 0);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(platform_testing::ControlText(&hall->m_strengthPage, 1007), "300");
    if (!folder.empty()) {
        EXPECT_TRUE(platform_testing::SaveWindowPicture(hall->GetParent(), folder + "/facility_training.png"));
    }
    AnswerQuestions({true, false});
    platform_testing::ClickButton(&hall->m_strengthPage, IDOK);
    Pump();
    const int trained = roster.Record(player).Ability[AbilityStrength];
    EXPECT_GE(trained, 42);
    EXPECT_LE(trained, 44);
    EXPECT_EQ(Game().m_pWorld->GetDayCount(), day + 14);
    EXPECT_EQ(Gold(), 100000 - 300);
    EXPECT_EQ(TrainingInProgress, 0);
    Close(hall);

    // A companion fallen in the party, brought back at the temple with the
    // nation's relic and 10,000 G.
    CharRecord& friendRecord = roster.Record(kCompanion);
    ASSERT_TRUE(roster.IsUsed(kCompanion));
    friendRecord.PartyLink = player;
    friendRecord.CurrentTown = town;
    friendRecord.Whereabouts = WhereaboutsTown;
    friendRecord.Flags = CharFlagDead;
    me.PartyLink = kPartyLeader;
    const int relic = kRevivalRelics[towns.GetTownNation(town)];
    roster.AddItemById(player, relic, 0);
    CShopSheet* temple = Open(ID_TEMPLE, 3);
    ASSERT_NE(temple, nullptr);
    ASSERT_EQ(temple->m_curePage.m_rows.count, 1);
    AnswerQuestions({true});
    platform_testing::ChooseRow(&temple->m_curePage, 1000, 0);
    platform_testing::ClickButton(&temple->m_curePage, IDOK);
    Pump();
    EXPECT_FALSE(roster.Record(kCompanion).Flags & CharFlagDead);
    EXPECT_FALSE(roster.HasItem(player, relic, 1));
    EXPECT_EQ(roster.CountPartyMembers(player), 2);
    EXPECT_EQ(Gold(), 100000 - 300 - 10000);
    EXPECT_EQ(temple->m_curePage.m_rows.count, 0);
    Close(temple);

    // The pass of the first nation not yet held.
    int passes[4];
    Game().m_pWorld->GetPasses(passes);
    int nation = 0;
    while (nation < 4 && passes[nation] == 1) ++nation;
    ASSERT_LT(nation, 4);
    CShopSheet* broker = Open(ID_INFORMATION_BROKER, 2);
    ASSERT_NE(broker, nullptr);
    platform_testing::ChooseRow(&broker->m_gTegPage, 1047, nation);
    platform_testing::ClickButton(&broker->m_gTegPage, IDOK);
    Pump();
    Game().m_pWorld->GetPasses(passes);
    EXPECT_EQ(passes[nation], 1);
    EXPECT_EQ(Gold(), 100000 - 300 - 10000 - 10000);

    // Where is the short sword sold? Only one town's weapon shop has it.
    const int seller = (town + 5) % 16;
    for (int t = 0; t < kTownTotal; ++t) {
        for (ShopBlock* shop : {&towns.Town(t).WeaponShop, &towns.Town(t).ItemShop, &towns.Town(t).Temple}) {
            for (int32_t& id : shop->Stock)
                if (id == kShortSword) id = -1;
            for (int32_t& id : shop->Extra)
                if (id == kShortSword) id = -1;
        }
    }
    for (int slot = 0; slot < 256; ++slot)
        for (int n = 0; n < 16 && roster.IsUsed(slot) && roster.HasItem(slot, kShortSword, 1); ++n)
            roster.RemoveItemById(slot, kShortSword, 1);
    for (int d = 0; d < kDungeonCount; ++d)
        for (DungeonTreasureBox& box : Game().m_pDungeon->GetState(d).Boxes)
            if (box.Content == kShortSword) box.Present = 0;
    towns.Town(seller).WeaponShop.Present = 1;
    towns.Town(seller).WeaponShop.Stock[0] = kShortSword;
    broker = Open(ID_INFORMATION_BROKER, 0);
    ASSERT_NE(broker, nullptr);
    platform_testing::TypeText(&broker->m_gInfPage, 1015, "短劍");
    AnswerQuestions({true});
    shown.clear();
    platform_testing::ClickButton(&broker->m_gInfPage, IDOK);
    Pump();
    CString nationName, townName;
    CWorld::GetNationName(nationName, towns.GetTownNation(seller));
    GetTownName(townName, seller);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "情報|費用是50G。",
                         "情報|短劍的話「" + std::string(nationName) + "國」的「" + std::string(townName) + "」有在賣。"}));
    EXPECT_EQ(Gold(), 100000 - 300 - 10000 - 10000 - 50);
    Close(broker);
    EXPECT_TRUE(questions.empty());
}

TEST_F(FacilityServicesTest, TrainingRevivalAPassAndTheBrokersAnswer) { Play(""); }

TEST_F(FacilityServicesTest, ScreenshotsOfTheTrainingPageAndTheBrokersAnswer)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    Play(folder);
}

}  // namespace
