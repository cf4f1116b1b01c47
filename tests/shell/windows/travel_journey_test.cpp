// The roads and the journey, headless in a created world: the road table
// against the towns' routes, a journey of every road's length, the fare on
// arrival, the same journey under the same seed, the wind orb's towns, and
// the tall woman's gift for a full bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "adventure/bandit_gangs.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "adventure/town_tables.h"
#include "adventure/traveling_vendors.h"
#include "adventure/ui/travel_dlg.h"
#include "adventure/ui/travel_figure.h"
#include "adventure/ui/wind_orb_dlg.h"
#include "base/dib_surface.h"
#include "base/random.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_styles.h"
#include "resources/road_paths.h"
#include "resources/road_tables.h"
#include "resources/vg95_dialogs.h"
#include "tests/game/game_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/counting_wait.h"

namespace {

TEST(Roads, EachSlotIsTheRoadOfItsRouteWithAPathADayLong)
{
    for (int town = 0; town < 16; ++town) {
        for (int slot = 0; slot < 7; ++slot) {
            const int road = resources::RoadTable[town][slot];
            const Route route = slot < 5 ? TownRouteTable[town][slot] : Route{-1, 0, 0};
            ASSERT_EQ(road < 0, route.Destination < 0) << town << " slot " << slot;
            if (road < 0) continue;
            const resources::RoadPath& path = resources::RoadPathTable[road];
            EXPECT_EQ(path.Lower, std::min(town, route.Destination)) << road;
            EXPECT_EQ(path.Higher, std::max(town, route.Destination)) << road;
            // Road 26 is listed with 15 days but walked in 14.
            EXPECT_EQ(resources::RoadPathLength(path), road == 26 ? 15 : route.Days + 1) << road;
        }
    }
    EXPECT_EQ(TownRouteTable[6][3].Price, 500);  // road 14
    EXPECT_EQ(TownRouteTable[6][3].Days, 8);
}

class JourneyTest : public testing::Test {
protected:
    explicit JourneyTest(uint32_t seed = 1) : test({}, seed)
    {
        test.game.m_pBattle = &battle;
        map.Create(624, 336);
        test.game.m_pVisualSurface = &map;
        test.MakePlayer(kPlayer);
        CharRecord& player = Player();
        player.Gold = 1000;
        player.Lifespan = 120;
        testing_support::CallLog().clear();
    }
    ~JourneyTest() override
    {
        test.game.m_pBattle = nullptr;
        test.game.m_pVisualSurface = nullptr;
    }

    CharRecord& Player() { return test.roster->Record(kPlayer); }

    // Leaves the town by the route slot and travels until the dialog is idle
    // again; a battle met on the way ends at once, unfought, and the party
    // says no to what the road asks once the test's answers are used up. The
    // days the journey took.
    int Travel(CTravelDlg& dialog, int town, int slot)
    {
        test.roster->SetCurrentTown(kPlayer, town);
        dialog.InitContents();
        dialog.m_nSelected = slot;
        dialog.m_pFigure->m_nDestination = CTownManager::GetRoute(town, slot).Destination;
        dialog.OnMove();
        EXPECT_EQ(test.screen.mode, ModeTravelling);
        int days = 0;
        for (int guard = 0; guard < 200 && dialog.m_nState != CTravelDlg::JOURNEY_IDLE; ++guard) {
            const int before = test.world->GetDay();
            if (test.screen.answers.empty()) test.screen.answers = {false};
            dialog.TravelStep();
            days += test.world->GetDay() != before;
            if (test.screen.mode == ModeBattle) {
                battle.IsRunning = 0;
                test.screen.mode = ModeTravelling;
            }
        }
        return days;
    }

    static constexpr int kPlayer = 20;
    testing_support::TestGame test;
    testing_support::CountingWait waits;
    CBattle battle;
    CDibSurface map;
};

TEST_F(JourneyTest, EveryRoadArrivesOnItsLastDayWithTheFarePaid)
{
    for (int town = 0; town < 16; ++town) {
        for (int slot = 0; slot < 5; ++slot) {
            const Route route = CTownManager::GetRoute(town, slot);
            if (route.Destination < 0 || route.Destination < town) continue;
            CTravelDlg dialog;
            CharRecord& player = Player();
            player.Gold = 1000;
            player.HP = 1;
            player.MP = 0;
            const int days = Travel(dialog, town, slot);
            const int road = resources::RoadTable[town][slot];
            EXPECT_EQ(days, road == 26 ? 14 : route.Days) << "road " << road;
            EXPECT_EQ(player.CurrentTown, route.Destination) << "road " << road;
            EXPECT_EQ(player.Gold, 1000 - route.Price) << "road " << road;
            EXPECT_EQ(player.HP, std::min(player.MaxHP, 1 + 30 * days)) << "road " << road;
            EXPECT_EQ(player.MP, std::min(player.MaxMP, 20 * days)) << "road " << road;
            EXPECT_EQ(test.screen.mode, ModeOutsideTown);
            EXPECT_EQ(test.world->SuppressRedraw, 0);
        }
    }
}

TEST_F(JourneyTest, WithoutTheFareTheJourneyCostsHealth)
{
    CTravelDlg dialog;
    CharRecord& player = Player();
    player.Gold = 10;
    player.HP = player.MaxHP = 2000;
    test.screen.answers = {true};
    Travel(dialog, 6, 3);  // road 14: 500 gold, 8 days
    EXPECT_EQ(player.CurrentTown, 15);
    EXPECT_EQ(player.Gold, 10);
    EXPECT_GE(player.HP, 2000 - 260);
    EXPECT_LE(player.HP, 2000 - 250);
    const auto& log = testing_support::CallLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "ShowNotEnoughMoney"), log.end());
}

TEST_F(JourneyTest, DecliningTheWarningStaysInTown)
{
    CTravelDlg dialog;
    Player().Gold = 10;
    test.roster->SetCurrentTown(kPlayer, 6);
    dialog.InitContents();
    dialog.m_nSelected = 3;
    test.screen.answers = {false};
    dialog.OnMove();
    EXPECT_TRUE(test.screen.answers.empty());
    EXPECT_EQ(dialog.m_nState, CTravelDlg::JOURNEY_IDLE);
    EXPECT_NE(test.screen.mode, ModeTravelling);
}

// A scripted journey: town 0 by its first road to town 1, twice under the
// same seed, says and does the same.
std::vector<std::string> ScriptedJourney()
{
    class Run : public JourneyTest {
    public:
        Run() : JourneyTest(7) {}
        void TestBody() override {}
        std::vector<std::string> Go()
        {
            CTravelDlg dialog;
            Travel(dialog, 0, 0);
            std::vector<std::string> log = testing_support::CallLog();
            log.push_back("town " + std::to_string(Player().CurrentTown) + " gold " + std::to_string(Player().Gold) +
                          " day " + std::to_string(test.world->GetDay()));
            return log;
        }
    };
    Run run;
    return run.Go();
}

TEST(ScriptedJourney, TheSameSeedTravelsTheSameWay)
{
    const std::vector<std::string> first = ScriptedJourney();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.back().find("town 1 "), std::string::npos) << first.back();
    EXPECT_EQ(ScriptedJourney(), first);
}

TEST_F(JourneyTest, TheWindOrbListsCastleTownsOnlyWithTheirPass)
{
    for (int32_t& pass : test.world->Passes) pass = 0;
    CWindOrbDlg none;
    none.FillRows();
    std::vector<int> expected;
    for (int town = 0; town < 16; ++town)
        if (!test.towns.HasCastle(town)) expected.push_back(town);
    EXPECT_EQ(std::vector<int>(none.m_RowTowns, none.m_RowTowns + none.m_nRowCount), expected);
    EXPECT_EQ(none.GetRowTown(none.m_nRowCount), -1);

    for (int32_t& pass : test.world->Passes) pass = 1;
    CWindOrbDlg all;
    all.FillRows();
    EXPECT_EQ(all.m_nRowCount, 16);
    for (int row = 0; row < 16; ++row) EXPECT_EQ(all.GetRowTown(row), row);
}

}  // namespace

namespace {

// The tall woman's gift for a full bag (the wanted item is taken from an
// earlier holder, so the player's bag stays full): the player sorts the bag,
// throwing an item away in the sorting dialog, and receives the gift; or
// declines to sort and the gift is given up.
TEST_F(JourneyTest, TheTallWomansGiftForAFullBagWaitsForTheSorting)
{
    constexpr int kGift = 439;
    const int wanted = CWorld::TrackedUniqueItems[0];
    int holder = 0;
    while (!test.roster->IsUsed(holder)) ++holder;
    ASSERT_LT(holder, kPlayer);
    resources::InstallVg95Dialogs();
    std::string gift;
    {
        CString name;
        test.items.GetItemName(name, kGift);
        gift = name.GetString();
    }
    for (bool sort : {true, false}) {
        SCOPED_TRACE(sort ? "sorted" : "declined");
        CTravelDlg dialog;
        test.roster->SetCurrentTown(kPlayer, 0);
        dialog.InitContents();
        test.roster->ClearInventory(holder);
        test.roster->AddItemById(holder, wanted, 0);
        test.roster->ClearInventory(kPlayer);
        test.roster->AddItemById(kPlayer, wanted, 0);
        for (int slot = 1; slot < 16; ++slot) test.roster->AddItemById(kPlayer, 0, 0);
        ASSERT_LT(test.roster->FindFreeItemSlot(kPlayer), 0);
        // Hand the item over; sort the bag (or not); throw the first item away.
        test.screen.answers = sort ? std::deque<bool>{true, true, true} : std::deque<bool>{true, false};
        if (sort) {
            platform_testing::AnswerNextModal([](CWnd* sorting) {
                platform_testing::ChooseRow(sorting, 1031, 0);
                platform_testing::ClickButton(sorting, 1033);
                platform_testing::ClickButton(sorting, platform::IDOK);
            });
        }
        testing_support::CallLog().clear();
        dialog.MeetTallWoman(wanted);
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
        const auto logged = [](const std::string& entry) {
            const auto& log = testing_support::CallLog();
            return std::count(log.begin(), log.end(), entry);
        };
        EXPECT_EQ(logged("ShowMessage(|道具有一堆)"), 1);
        EXPECT_EQ(logged("AskYesNo(要整理道具嗎?)"), 1);
        EXPECT_EQ(test.roster->HasItem(kPlayer, kGift, 1), sort);
        EXPECT_EQ(logged("ShowMessage(|放棄" + gift + "。)"), sort ? 0 : 1);
    }
}

// A day on a land point of road 0 with every vendor on the road, a gang
// waiting there for the player's sword and a band there too: a vendor met
// comes first, else the gang; the band never acts while the gang does, and
// only the one that fights stays acting.
TEST_F(JourneyTest, TheDaysEncountersComeInOrder)
{
    Player().Items[2].Id = 187;
    Player().Gold = 5000;
    int vendorDays = 0;
    int gangDays = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        CTravelDlg dialog;
        test.roster->SetCurrentTown(kPlayer, 0);
        dialog.InitContents();
        dialog.m_nSelected = 0;
        dialog.m_pFigure->m_nDestination = 1;
        dialog.m_pFigure->MoveAlongRoad(0, CTravelFigure::MOVE_START);
        dialog.m_nState = CTravelDlg::JOURNEY_WALK;
        dialog.m_nStep = 1;
        dialog.m_nDestination = 1;
        for (VendorRecord& v : test.vendors.Vendors) {
            v.State = 1;
            v.Road = 0;
        }
        for (BanditGangEntry& g : test.gangs.Gangs) g.State = GangResting;
        test.gangs.Gangs[0].State = GangWaiting;
        test.gangs.Gangs[0].TargetRoad = 0;
        test.gangs.Gangs[0].DayTimer = 30;  // still waiting after the day
        for (RobberBandEntry& b : test.bands.Bands) b.State = BandResting;
        test.bands.Bands[1].State = BandWaiting;
        test.bands.Bands[1].Road = 0;
        test.bands.Bands[1].Aggression = 120;
        SeedRandom(seed);
        testing_support::CallLog().clear();
        test.screen.answers = {false};  // no to the vendor's greeting or the gang's demand
        dialog.TravelStep();
        if (test.screen.mode == ModeBattle) {
            battle.IsRunning = 0;
            test.screen.mode = ModeTravelling;
        }
        int greetings = 0;
        int demands = 0;
        for (const std::string& call : testing_support::CallLog()) {
            greetings += call.find("要去看看嗎？") != std::string::npos;
            demands += call.find("要聽從嗎？") != std::string::npos;
        }
        if (dialog.m_nVendor >= 0) {
            ++vendorDays;
            EXPECT_EQ(greetings, 1) << seed;
            EXPECT_EQ(demands, 0) << seed;
            EXPECT_EQ(test.gangs.ActingGang, -1) << seed;
        } else if (dialog.m_Encounter.Ambush != 1) {
            ++gangDays;
            EXPECT_EQ(dialog.m_nGang, 0) << seed;
            EXPECT_EQ(demands, 1) << seed;  // the gang's; the band's never comes
            EXPECT_EQ(test.gangs.ActingGang, 0) << seed;  // it fights: the party said no
        }
        EXPECT_EQ(test.bands.SelectedBand, -1) << seed;
    }
    EXPECT_GT(vendorDays, 0);
    EXPECT_GT(gangDays, 0);
}

}  // namespace

namespace {

// Today's encounter on the road, by what it is.
enum class Met { None, Ambush, Special, Monsters, People };

class EncounterOrderTest : public JourneyTest {
protected:
    // The dialog on the road out of the town by the slot, at the step.
    void PutOnRoad(CTravelDlg& dialog, int town, int road, int step)
    {
        int slot = 0;
        while (slot < 5 && resources::RoadTable[town][slot] != road) ++slot;
        ASSERT_LT(slot, 5);
        test.roster->SetCurrentTown(kPlayer, town);
        dialog.InitContents();
        dialog.m_nSelected = slot;
        dialog.m_pFigure->m_nDestination = CTownManager::GetRoute(town, slot).Destination;
        dialog.m_pFigure->MoveAlongRoad(0, CTravelFigure::MOVE_START);
        dialog.m_nStep = step;
    }
    // A hunter of the player's with a request in action against him.
    void AddHunter()
    {
        CScenarioManager& scenarios = *test.game.m_pScenarios;
        const int i = scenarios.FindFreeRecord();
        ScenarioRecord& r = *scenarios.Records[i];
        std::memset(&r, 0, sizeof r);
        r.ScenarioId = i;
        r.Kind = 1;
        r.Type = 40;
        r.State = ScenarioInAction;
        r.Client = r.Item = r.Destination = r.Opponent = -1;
        r.Taker = kPlayer + 1;
        r.Target = kPlayer;
        test.roster->Record(kPlayer + 1).Flags = CharFlagAlive;
        scenarios.IndexRecord(i);
    }
    // How often each kind comes, by the roads' rules in their order: a
    // hunter's ambush is pending three days in four and falls on one of the
    // first four points (none on the sea); else the tall woman's messenger
    // comes one day in eleven while a tracked item is held; else monsters by
    // the road's danger and the point's terrain (of 1001); else people by
    // the party's renown (of 1001), never at sea.
    std::vector<double> Rates(const CTravelDlg& dialog, int road, int step, bool hunted, bool tracked)
    {
        const auto kind = [&](int at) { return dialog.m_pFigure->GetPointKind(at); };
        std::vector<double> rates(5, 0.0);
        double rest = 1.0;
        if (hunted) {
            int land = 0;
            for (int at = 0; at < 4; ++at) land += kind(at) != resources::PATH_SEA;
            rates[static_cast<int>(Met::Ambush)] = 0.75 * land / 4;
            rates[static_cast<int>(Met::None)] += 0.75 * (4 - land) / 4;
            rest = 0.25;
        }
        if (tracked) {
            rates[static_cast<int>(Met::Special)] = rest / 11;
            rest -= rest / 11;
        }
        const int here = kind(step);
        const double monsters = std::min(1.0, (10.0 * resources::RoadDangerTable[road] + 5.0 * here) / 1001);
        rates[static_cast<int>(Met::Monsters)] = rest * monsters;
        rest -= rest * monsters;
        const double people =
            here == resources::PATH_SEA ? 0.0 : std::min(1.0, test.roster->GetEncounterChance() / 1001.0);
        rates[static_cast<int>(Met::People)] = rest * people;
        rates[static_cast<int>(Met::None)] += rest - rest * people;
        return rates;
    }
    // At sea every kind of group may come as the monsters' draw.
    static Met Found(const RoadEncounter& e, bool sea)
    {
        if (e.Ambush == 1) return Met::Ambush;
        if (e.Step == -1) return Met::None;
        if (e.BattleKind == 3) return Met::Special;
        return e.Group.Mask2 & 1 && !sea ? Met::People : Met::Monsters;
    }
};

TEST_F(EncounterOrderTest, AnAmbushComesFirstThenTheMessengerThenMonstersThenPeople)
{
    // Road 3 from town 1 crosses the sea from its third point to its ninth.
    const struct {
        bool hunted, tracked;
        int road, town, step;
        std::vector<Met> seen;  // each must come on some seed
    } cases[] = {
        {true, true, 0, 0, 2, {Met::Ambush, Met::Special, Met::Monsters}},
        {false, true, 0, 0, 2, {Met::Special, Met::Monsters, Met::People, Met::None}},
        {false, false, 0, 0, 5, {Met::Monsters, Met::People, Met::None}},
        {true, false, 3, 1, 5, {Met::Ambush, Met::Monsters, Met::None}},  // ambushes on the sea fail
        {false, false, 3, 1, 5, {Met::Monsters, Met::None}},              // no people at sea
    };
    ASSERT_EQ(resources::RoadPathTable[3].Terrain[5], resources::PATH_SEA);
    Player().Gold = 600000;  // renown enough for people to be met
    for (const auto& c : cases) {
        CTravelDlg dialog;
        PutOnRoad(dialog, c.town, c.road, c.step);
        test.world->TrackedState[0] = c.tracked ? 2 : -1;
        test.roster->ClearInventory(kPlayer);
        if (c.tracked) test.roster->AddItemById(kPlayer, CWorld::TrackedUniqueItems[0], 0);
        for (ScenarioRecord* r : test.game.m_pScenarios->Records) r->Kind = -1;
        if (c.hunted) AddHunter();
        constexpr int kSeeds = 2000;
        int counts[5] = {};
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SeedRandom(seed);
            dialog.RollRoadEncounter();
            const RoadEncounter& e = dialog.m_Encounter;
            const bool sea = dialog.m_pFigure->GetPointKind(c.step) == resources::PATH_SEA;
            const Met found = Found(e, sea);
            ++counts[static_cast<int>(found)];
            if (found == Met::Ambush) {
                EXPECT_GE(e.Step, 0);
                EXPECT_LE(e.Step, 3);
                EXPECT_EQ(e.Terrain, dialog.m_pFigure->GetPointKind(e.Step));
                EXPECT_NE(e.Terrain, resources::PATH_SEA) << "an ambush on the sea";
            } else if (found != Met::None) {
                EXPECT_EQ(e.Step, c.step);
                EXPECT_EQ(e.Terrain, dialog.m_pFigure->GetPointKind(c.step));
                EXPECT_EQ(e.Nation, test.towns.GetTownNation(c.step <= 1 ? resources::RoadPathTable[c.road].Lower
                                                                          : resources::RoadPathTable[c.road].Higher));
            }
            if (found == Met::Special) {
                EXPECT_EQ(e.Group.Formation[4], 1110);
                EXPECT_EQ(std::count(std::begin(e.Group.Formation), std::end(e.Group.Formation), -1), 8);
            }
            if (found == Met::Monsters && !sea) {
                EXPECT_NE(e.Group.Mask2 & 6, 0) << seed;
            }
        }
        const std::vector<double> rates = Rates(dialog, c.road, c.step, c.hunted, c.tracked);
        const char* names[] = {"nothing", "ambushes", "messengers", "monsters", "people"};
        for (int m = 0; m < 5; ++m) {
            // Four standard deviations of the count, and one more; never
            // once what the rules rule out.
            const double expected = kSeeds * rates[m];
            const double spread = rates[m] == 0 ? 0 : 4 * std::sqrt(expected * (1 - rates[m])) + 1;
            EXPECT_NEAR(counts[m], expected, spread) << "road " << c.road << ", step " << c.step << ": " << names[m];
        }
        for (Met m : c.seen) EXPECT_GT(counts[static_cast<int>(m)], 0) << "road " << c.road << " never met " << names[static_cast<int>(m)];
    }
}

}  // namespace
