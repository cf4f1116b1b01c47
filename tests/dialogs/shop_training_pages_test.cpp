// The training house's four ability pages: fee, value and status, a pass of
// two weeks and what it raises, and the festivals those weeks skip.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/robber_bands.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "battle/battle.h"
#include "dialogs/facility_page.h"
#include "dialogs/shop_sheet.h"
#include "dialogs/shop_training_pages.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/call_log.h"

namespace {

using testing_support::CallLog;

// Works the training sheet as a player would, by clicking tabs and buttons, then checks the page's
// controls, the call log, the roster and the world's date. A pass of training is tested in a fixed
// order: put the player in a town with gold, set the ability, open the page, queue the answers to
// the questions, click. The record is written before the sheet opens, so the page starts from
// those values.
class TrainingPagesTest : public FacilityTest {
protected:
    CShopSheet& OpenTraining(int page)
    {
        CShopSheet* sheet = OpenFacility(33104);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and don't
        // compile in a method that returns a reference.
        EXPECT_NE(sheet, nullptr);
        platform_testing::ClickTab(sheet, page);
        EXPECT_EQ(sheet->GetActiveIndex(), page);
        return *sheet;
    }
    // The default aptitude of 100 is not below any value used here, so it matters only where a
    // test passes a lower one, such as 30 against a value of 40.
    void SetAbility(int ability, int value, int limit, int maximum, int aptitude = 100)
    {
        CharRecord& r = roster.Record(kPlayer);
        r.Ability[ability] = value;
        r.AbilityLimit[ability] = limit;
        r.AbilityMaximum[ability] = maximum;
        r.AbilityAptitude[ability] = aptitude;
    }
    static std::string Text(CWnd& page, int id) { return platform_testing::ControlText(&page, id); }
};

TEST_F(TrainingPagesTest, EachPageShowsTheFeeTheValueAndWhetherTrainingCanRaiseIt)
{
    // The fee is five times the value plus 100: 40 gives 300, 60 gives 400, 90 gives 550 and 100
    // gives 600, but a value of 0 costs nothing. Below the limit training works; at the limit but
    // below the maximum (60, 60, 90) more experience is asked for; at the maximum (90, 90, 90)
    // nothing more can be gained. The agility text ends in a comma where the other pages have a
    // full stop, and the comparison is exact.
    const struct {
        int tab, ability, value, limit, maximum;
        const char *fee, *status;
        bool usable;
    } cases[] = {
        {0, AbilityStrength, 40, 60, 90, "300", "訓練可提高能力。", true},
        {0, AbilityStrength, 0, 60, 90, "0", "訓練可提高能力。", true},
        {0, AbilityStrength, 60, 60, 90, "400", "須要更多經驗，", false},
        {0, AbilityStrength, 90, 90, 90, "550", "已經到達極限了。", false},
        {1, AbilityIntelligence, 90, 90, 90, "550", "已經到達極限了。", false},
        {2, AbilityAgility, 90, 90, 90, "550", "已經到達極限了，", false},
        {3, AbilityCharisma, 100, 100, 100, "600", "已經到達極限了。", false},
    };
    const char* const captions[4] = {"臂力  ", "智力  ", "敏捷  ", "魅力  "};
    for (const auto& c : cases) {
        MakePlayerIn(TownWith(FACILITY_TRAINING_HALL), 4321);
        SetAbility(c.ability, c.value, c.limit, c.maximum);
        CShopSheet& sheet = OpenTraining(c.tab);
        CWnd& page = *sheet.GetActivePage();
        EXPECT_EQ(std::string(sheet.GetPage(c.tab)->GetTabCaption()), captions[c.tab]);
        EXPECT_EQ(Text(page, 1003), "4321");
        EXPECT_EQ(Text(page, 1007), c.fee) << c.value;
        EXPECT_EQ(Text(page, 1044), std::to_string(c.value));
        EXPECT_EQ(Text(page, 1024), c.status) << c.tab << " " << c.value;
        EXPECT_EQ(platform_testing::IsControlEnabled(&page, 1), c.usable) << c.tab << " " << c.value;
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

TEST_F(TrainingPagesTest, TwoWeeksOfTrainingCostTheFeeAndRaiseTheAbility)
{
    const int town = TownWith(FACILITY_TRAINING_HALL);
    // The rows reach a gain of one point by different roads: 40 against a limit of 41 has room for
    // just one, and an aptitude of 30 gives one although the limit of 90 is far off. Both start at
    // 40, so the fee is 300 and 1000 gold becomes 700.
    const struct {
        int value, limit, aptitude;
        const char* told;
        int raised;
    } cases[] = {
        {40, 41, 100, "ShowMessage(訓練結果|上升1點數了！)", 41},  // one point below the limit
        {40, 90, 30, "ShowMessage(訓練結果|上升1點數了！)", 41},   // aptitude below the value
    };
    for (const auto& c : cases) {
        MakePlayerIn(town, 1000);
        SetAbility(AbilityStrength, c.value, c.limit, 90, c.aptitude);
        CShopStrengthPage& page = OpenTraining(0).m_strengthPage;
        const int day = world.Date.DayCount;
        int trainingDays = 0;
        // The hook sees calls as they are logged, so it can catch TrainingInProgress while the
        // weeks run; after the click the flag is back at 0. It refers to trainingDays, a local of
        // this pass of the loop, so it must be unset before the pass ends.
        testing_support::CallHook() = [&trainingDays](const std::string& call) {
            if (call == "RefreshWindows(4096)" && TrainingInProgress == 1) ++trainingDays;
        };
        // The first answer agrees to the training; the second declines, should another question
        // follow.
        test.screen.answers = {true, false};
        // Cleared right before the click, so that entries 0 and 1 are the click's own first calls.
        CallLog().clear();
        platform_testing::ClickButton(&page, 1);
        testing_support::CallHook() = nullptr;
        ASSERT_GE(CallLog().size(), 2u);
        EXPECT_EQ(CallLog()[0], "ShowMessage(確定|訓練大約要花二個禮拜。)");
        EXPECT_EQ(CallLog()[1], "AskYesNo(要訓練嗎？)");
        EXPECT_TRUE(Logged(c.told));
        EXPECT_EQ(roster.Record(kPlayer).Ability[AbilityStrength], c.raised);
        EXPECT_EQ(roster.GetGold(kPlayer), 700);
        EXPECT_EQ(world.Date.DayCount, day + 14);
        EXPECT_GT(trainingDays, 0);
        EXPECT_EQ(TrainingInProgress, 0);
        EXPECT_EQ(towns.TownViewOn, 1);
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

TEST_F(TrainingPagesTest, APlayerWhoDiesDuringTheWeeksTrainsNothingAndTheTownIsShownAgain)
{
    MakePlayerIn(TownWith(FACILITY_TRAINING_HALL), 1000);
    test.SetDate(980, 3, 10);
    CharRecord& me = roster.Record(kPlayer);
    // Age already equals Lifespan, and the birthday on the 12th comes two days after the start on
    // 10 March, so the player is expected to die early in the pass.
    me.Age = me.Lifespan = 60;
    me.BirthMonth = 3;
    me.BirthDay = 12;
    SetAbility(AbilityStrength, 40, 60, 90);
    CShopStrengthPage& page = OpenTraining(0).m_strengthPage;
    test.screen.answers = {true};
    CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    EXPECT_TRUE(me.Flags & CharFlagDead);
    // Month and day as one number: 3 * 100 + 12 = 312. The days stop at the death instead of
    // running on for all fourteen.
    EXPECT_EQ(world.Date.Month * 100 + world.Date.Day, 312);
    EXPECT_EQ(me.Ability[AbilityStrength], 40);
    EXPECT_FALSE(Logged("ShowMessage(訓練結果|上升1點數了！)"));
    EXPECT_EQ(TrainingInProgress, 0);
    EXPECT_EQ(towns.TownViewOn, 1);
}

TEST_F(TrainingPagesTest, NoDayPassesWhenThePlayerDeclinesOrCantPay)
{
    // At strength 40 the fee is 300. With 299 the answer is yes, so only the purse can stop the
    // training; 300 is just enough, so there only the refusal does.
    const struct {
        int gold;
        bool yes;
        const char* last;
    } cases[] = {{299, true, "ShowNotEnoughMoney"}, {300, false, "AskYesNo(要訓練嗎？)"}};
    for (const auto& c : cases) {
        MakePlayerIn(TownWith(FACILITY_TRAINING_HALL), c.gold);
        SetAbility(AbilityStrength, 40, 60, 90);
        CShopStrengthPage& page = OpenTraining(0).m_strengthPage;
        const int day = world.Date.DayCount;
        CallLog().clear();
        test.screen.answers = {c.yes};
        platform_testing::ClickButton(&page, 1);
        ASSERT_FALSE(CallLog().empty());
        // Comparing the last entry also shows that nothing was logged after the refusal.
        EXPECT_EQ(CallLog().back(), c.last);
        EXPECT_EQ(world.Date.DayCount, day);
        EXPECT_EQ(roster.GetGold(kPlayer), c.gold);
        EXPECT_EQ(roster.Record(kPlayer).Ability[AbilityStrength], 40);
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

TEST_F(TrainingPagesTest, TrainingStrengthSkipsTheFestivalsOfItsTwoWeeks)
{
    // The lottery comes to the castle town of nation 2 on 23 October.
    const int town = towns.FindCastleTown(2);
    ASSERT_NE(town, -1);
    // Strength (tab 0) must pass the lottery by, intelligence (tab 1) must meet it. Strength goes
    // first, as the loop searches the whole log and doesn't clear it itself.
    for (const int tab : {0, 1}) {
        MakePlayerIn(town, 100000);
        // Three days before the lottery, which therefore falls inside the fourteen days.
        test.SetDate(973, 10, 20);
        SetAbility(AbilityStrength, 40, 60, 90);
        SetAbility(AbilityIntelligence, 40, 60, 90);
        CShopSheet& sheet = OpenTraining(tab);
        // The first answer starts the training; the others turn down what may be asked on the way.
        test.screen.answers = {true, false, false, false, false};
        platform_testing::ClickButton(sheet.GetActivePage(), 1);
        bool festival = false;
        for (const std::string& call : CallLog()) festival = festival || call.find("彩券行的老人") != std::string::npos;
        EXPECT_EQ(festival, tab == 1) << tab;
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

// The draws of two weeks of training that end with the challenge of an
// adventurer at hand (about one seed in ten does; when the world's days
// change their draws, take another that does).
constexpr uint32_t kDojoSeed = 3;

TEST_F(TrainingPagesTest, FollowersWhoCanPayTrainTooAndAChallengerMayCallAtTheEnd)
{
    const int town = TownWith(FACILITY_TRAINING_HALL);
    MakePlayerIn(town, 1000);
    SetAbility(AbilityStrength, 40, 90, 90);
    constexpr int kKeen = 200;
    constexpr int kPoor = 201;
    for (int follower : {kKeen, kPoor}) {
        CharRecord& c = MakeAdventurer(roster, follower, 25);
        c.FirstClass = c.SecondClass = ClassWarrior;
        c.CurrentTown = town;
        c.Whereabouts = WhereaboutsTown;
        c.Lodging = LodgingTown;
        for (int k = 0; k < 4; ++k) {
            c.Ability[k] = 40;
            // At 40 with 90 everywhere else there is ample room to gain, so the follower's purse
            // decides whether he trains.
            c.AbilityLimit[k] = c.AbilityMaximum[k] = c.AbilityAptitude[k] = 90;
        }
        c.Gold = follower == kKeen ? 5300 : 5299;  // the fee of 300 and 5000 to spare
        roster.SetPartyLink(follower, kPlayer);
    }
    roster.SetPartyLink(kPlayer, 999);
    // An idle adventurer about the town once the weeks are over, in
    // nobody's request.
    int challenger = 202;
    while (test.scenarios.IsCharacterInvolved(challenger)) ++challenger;
    // The challenger is made when a training result is told, not before the click, so the days of
    // training can't move him or change his state. With position 0, rfind tests whether the call
    // begins with the text.
    testing_support::CallHook() = [&](const std::string& call) {
        if (call.rfind("ShowMessage(訓練結果|", 0) != 0) return;
        CharRecord& c = MakeAdventurer(roster, challenger, 30);
        c.CurrentTown = town;
        c.Whereabouts = WhereaboutsTown;
        c.Lodging = LodgingTown;
        ASSERT_FALSE(test.scenarios.IsCharacterInvolved(challenger));
    };
    CBattle battle;
    // The game gets a pointer to a local object, so it is taken out again after the click; the
    // checks below read the battle directly.
    test.game.m_pBattle = &battle;
    CShopStrengthPage& page = OpenTraining(0).m_strengthPage;
    // Seeded after the setup and the opening of the sheet, so that draws made there can't shift
    // the sequence the seed was picked for.
    SeedRandom(kDojoSeed);
    test.screen.answers = {true, true};
    CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    test.game.m_pBattle = nullptr;
    testing_support::CallHook() = nullptr;

    EXPECT_EQ(roster.GetGold(kKeen), 5000);
    EXPECT_GT(roster.Record(kKeen).Ability[AbilityStrength], 40);
    EXPECT_EQ(roster.Record(kPoor).Ability[AbilityStrength], 40);
    EXPECT_GT(roster.Record(kPlayer).Ability[AbilityStrength], 40);
    // The challenger comes once the player's training is told.
    const std::vector<std::string>& log = CallLog();
    // Gives the index of the first entry that begins with the prefix, or -1, so the order of calls
    // can be compared as numbers.
    const auto at = [&log](const std::string& prefix) {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    const int told = at("ShowMessage(訓練結果|");
    const int challenge = at("ShowMessage(道場師傅代理人|有人來踢館了，有誰要站出來接受挑戰的。)");
    ASSERT_NE(told, -1);
    // told is at least 0 here, so this also fails when no challenge was logged and challenge is
    // -1.
    ASSERT_GT(challenge, told);
    EXPECT_EQ(at("AskYesNo(要比賽嗎？)"), challenge + 1);
    EXPECT_EQ(battle.BattleKind, 4);
    EXPECT_EQ(test.bands.Formation[1], challenger);
    EXPECT_EQ(test.bands.TownFightPending, TOWN_FIGHT_DOJO);
    windows->CloseWindow(WND_TOWN_FACILITY);
}

}  // namespace
