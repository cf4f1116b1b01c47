// The first road of a new world as a new player walks it: a world of the
// middle sliders, a lone new adventurer of the class the player browses
// to, the first road out of town to the next one, every fight fought at
// the prompts through the attack button, and run from once worn down to a
// third. Three worlds for each of three classes: a lone newcomer arrives
// alive in at least two. A party of four crosses a road of danger 1 until
// it meets a fight, and what the fight cost is printed. And, when
// VG95_SCREENSHOTS names a folder, the frame in a robbers' fight, the
// brown bear's and a kobold hexer's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "adventure/ui/travel_dlg.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/encounter_groups.h"
#include "dialogs/char_type_dlg.h"
#include "dialogs/create_world_dlg.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "resources/encounter_table.h"
#include "resources/road_tables.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"
#include "tests/shell/program/road_battle_fixture.h"
#include "tests/support/recording_message_box.h"

namespace {

constexpr uint32_t kWorlds[] = {11, 12, 13};

class FirstRoadTest : public RoadBattleTest {
protected:
    // A new world of the middle sliders; the player browses the choice of
    // adventurers to the first of the class.
    void NewWorldAs(uint32_t seed, int cls)
    {
        answerFirst = [cls](CWnd* dialog) {
            if (auto* create = dynamic_cast<CCreateWorldDlg*>(dialog)) {
                platform_testing::ClickButton(create, 1039);
                platform_testing::ClickButton(create, platform::IDOK);
                return true;
            }
            if (auto* choice = dynamic_cast<CCharTypeDlg*>(dialog)) {
                const CCharRoster& roster = *GetGame()->m_pRoster;
                for (int n = 0; n < choice->CandidateCount &&
                                roster.Record(choice->Candidates[choice->Position].Index).FirstClass != cls;
                     ++n)
                    platform_testing::ClickButton(choice, 1064);
                platform_testing::ClickButton(choice, platform::IDOK);
                return true;
            }
            return false;
        };
        if (!m_started) {
            NewWorld(seed);
        } else {
            // Into the town reached, and the next world from the menu, the
            // last one thrown away.
            EnterATown();
            EXPECT_EQ(frame->m_nMode, ModeTown);
            testing_support::MessageBoxes().Reset();
            testing_support::MessageBoxes().answers.push_back(platform::IDYES);
            SeedRandom(seed);
            frame->SendMessage(platform::WM_COMMAND, ID_NEW_WORLD);
            Pump();
            EXPECT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
        }
        m_started = true;
        answerFirst = nullptr;
    }

    // At every prompt the attack button and the first enemy, or the flight
    // once the player is worn down to a third; true when the player stands.
    bool FightOrFlee(int player)
    {
        CBattle& battle = *GetGame()->m_pBattle;
        const CharRecord& me = GetGame()->m_pRoster->Record(player);
        for (int tick = 0; tick < 40000 && frame->m_nMode == ModeBattle; ++tick) {
            Tick();
            Pump();
            if (!battle.AwaitingCommand || Manager()->GetOpenWindow(WND_SELECT_ATTACK) ||
                Manager()->GetOpenWindow(WND_RUNAWAY))
                continue;
            const bool flee = me.HP * 3 < me.MaxHP;
            frame->SendMessage(platform::WM_COMMAND, flee ? 32870 : 32866);
            CWnd* dialog = Manager()->GetOpenWindow(flee ? WND_RUNAWAY : WND_SELECT_ATTACK);
            if (!dialog) continue;
            if (!flee) platform_testing::ChooseRow(dialog, 1065, 0);
            platform_testing::ClickButton(dialog, platform::IDOK);
            Pump();
        }
        return !(me.Flags & CharFlagDead);
    }

    // Into the town reached; one whose pass the party lacks sends it on
    // along the next road out, until a town lets it in.
    void EnterATown()
    {
        for (int row = 0; row < 5 && frame->m_nMode != ModeTown; ++row) {
            CTravelDlg* travel = Travel();
            if (!travel) return;
            platform_testing::ClickButton(travel, platform::IDOK);
            Pump();
            if (frame->m_nMode != ModeTown) Walk(row);
        }
    }

    struct Journey {
        bool arrived = false;
        int fights = 0;
        int hpBefore = 0, hpAfter = 0;
    };

    // Takes the road of the row to its end: the fights on the way, and
    // whether the player arrived alive.
    Journey Walk(int row)
    {
        CCharRoster& roster = *GetGame()->m_pRoster;
        const int player = roster.PlayerIndex;
        const int town = roster.Record(player).CurrentTown;
        Journey journey;
        journey.hpBefore = roster.Record(player).HP;
        frame->SendMessage(platform::WM_COMMAND, ID_GO_TO_OTHER_TOWN);
        Pump();
        CTravelDlg* travel = Travel();
        if (!travel) return journey;
        platform_testing::ChooseRow(travel, 1000, row);
        platform_testing::ClickButton(travel, 112);
        Pump();
        bool alive = true;
        for (int tick = 0; tick < 5000 && alive && GetGame(); ++tick) {
            if (frame->m_nMode == ModeBattle) {
                ++journey.fights;
                alive = FightOrFlee(player);
                continue;
            }
            if (frame->m_nMode != ModeTravelling) break;
            Tick();
            Pump();
            CloseAVendorsStall();
        }
        journey.arrived = alive && GetGame() && roster.Record(player).CurrentTown != town;
        journey.hpAfter = alive ? static_cast<int>(roster.Record(player).HP) : 0;
        return journey;
    }

private:
    bool m_started = false;
};

TEST_F(FirstRoadTest, ALoneNewcomerOfThreeClassesWalksTheFirstRoadToTheNextTown)
{
    for (int cls : {int(ClassWarrior), int(ClassMagic), int(ClassPriest)}) {
        int arrived = 0;
        for (uint32_t seed : kWorlds) {
            NewWorldAs(seed, cls);
            ASSERT_NE(GetGame(), nullptr);
            CCharRoster& roster = *GetGame()->m_pRoster;
            const CharRecord& me = roster.Record(roster.PlayerIndex);
            EXPECT_EQ(GetGame()->m_pWorld->GetDangerLevel(), 1);
            EXPECT_EQ(me.FirstClass, cls);
            EXPECT_EQ(roster.CountPartyMembers(roster.PlayerIndex), 1);
            const int maxHP = me.MaxHP;
            const Journey journey = Walk(0);
            std::printf("world %u, class %d (%d HP): %d fights, %s with %d HP\n", seed, cls, maxHP, journey.fights,
                        journey.arrived ? "arrived" : "did not arrive", journey.hpAfter);
            arrived += journey.arrived;
        }
        EXPECT_GE(arrived, 2) << "class " << cls;
    }
}

TEST_F(FirstRoadTest, APartyOfFourCrossesARoadOfDangerOne)
{
    NewWorldAs(kWorlds[0], ClassWarrior);
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int player = roster.PlayerIndex;
    CharRecord& me = roster.Record(player);
    me.Gold = 200000;  // the fares
    for (int i = 0; i < kRosterSize && roster.CountPartyMembers(player) < 4; ++i) {
        const CharRecord& other = roster.Record(i);
        if (i == player || other.CurrentTown != me.CurrentTown || other.PartyLink != -1 ||
            (other.Flags & (CharFlagDead | CharFlagStateBits)))
            continue;
        roster.RecruitToParty({player, i, 1});
    }
    ASSERT_EQ(roster.CountPartyMembers(player), 4);
    // The party's hit points, or its full hit points.
    const auto partyHP = [&](bool full) {
        PartyRecord party{};
        roster.GetPlayerParty(party);
        int hp = 0;
        for (int m : party.Members)
            if (m >= 0) hp += full ? roster.Record(m).MaxHP : roster.Record(m).HP;
        return hp;
    };
    // There and back on the road of danger 1 nearest to hand, until a
    // fight comes.
    int fights = 0;
    for (int journey = 0; journey < 20 && fights == 0; ++journey) {
        if (!Travel()) {
            frame->SendMessage(platform::WM_COMMAND, ID_GO_TO_OTHER_TOWN);
            Pump();
        }
        CTravelDlg* travel = Travel();
        ASSERT_NE(travel, nullptr);
        int row = 0;
        for (int r = 0; r < travel->m_nRowCount; ++r) {
            const int slot = travel->m_Rows[r];
            if (slot >= 0 && slot <= 4 && resources::RoadDangerTable[resources::RoadTable[travel->m_nTown][slot]] == 1)
                row = r;
        }
        platform_testing::ChooseRow(travel, 1000, row);
        platform_testing::ClickButton(travel, 112);
        Pump();
        for (int tick = 0; tick < 5000 && frame->m_nMode != ModeOutsideTown; ++tick) {
            if (frame->m_nMode == ModeBattle) {
                const int before = partyHP(false);
                const int full = partyHP(true);
                EXPECT_TRUE(FightOrFlee(player));
                ++fights;
                std::printf("the party's fight: %d of %d HP before, %d after (%d %% of its full HP)\n", before, full,
                            partyHP(false), full ? (before - partyHP(false)) * 100 / full : 0);
                continue;
            }
            Tick();
            Pump();
            CloseAVendorsStall();
        }
    }
    EXPECT_GT(fights, 0);
    EXPECT_EQ(roster.CountPartyMembers(player), 4);
}

// The frame in a fight with the western robbers (group 171), with the
// brown bear alone and with a kobold hexer (group 33), each started as the
// frame's test battle starts one, on the ground of the road's most common
// terrain.
TEST_F(FirstRoadTest, ScreenshotsOfARobbersFightTheBrownBearAndAHexer)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewWorldAs(kWorlds[0], ClassMagic);
    CGame& game = *GetGame();
    CBattle& battle = *game.m_pBattle;
    constexpr int kBear = -1;
    for (const auto& [group, name] : {std::pair{171, "road_robbers_fight"}, std::pair{kBear, "road_brown_bear"},
                                      std::pair{33, "road_kobold_hexer"}}) {
        EncounterGroup encounter;
        GetEncounterGroup(encounter, group);
        if (group == kBear) encounter.Formation[1] = 1014;
        CharRecord& me = game.m_pRoster->Record(game.m_pRoster->PlayerIndex);
        me.Flags &= ~CharFlagDead;
        me.HP = me.MaxHP;  // each fight from the start
        Manager()->ClosePartyCommandWindows();
        battle.StartBattle(encounter.Formation, resources::RoadTerrainTable[5], 0, 0, 0);
        ASSERT_TRUE(PictureAtThePrompt(battle, std::string(folder) + "/" + name + ".png"));
        FightOrFlee(game.m_pRoster->PlayerIndex);
        ASSERT_FALSE(battle.IsRunning);
    }
}

}  // namespace
