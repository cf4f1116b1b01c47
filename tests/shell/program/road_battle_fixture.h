// A new world's player out on the roads: the fixture of the fights met on
// the way. It leaves town on the most dangerous road until the day brings an
// encounter (closing a vendor's stall met on the way), tries the
// palette's buttons at a prompt and takes the frame's picture there.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "adventure/town_manager.h"
#include "adventure/ui/travel_dlg.h"
#include "battle/battle.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "resources/road_tables.h"
#include "shell/base_sheet.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "tests/shell/program/new_game_fixture.h"
#include "tests/support/recording_message_box.h"

class RoadBattleTest : public NewGameTest {
protected:
    // The player of a new world made from the seed, with fares for many
    // roads and the stamina to outlast any first fight.
    CharRecord& NewPlayerForTheRoad(uint32_t seed)
    {
        NewWorld(seed);
        CCharRoster& roster = *GetGame()->m_pRoster;
        CharRecord& me = roster.Record(roster.PlayerIndex);
        me.Gold = 200000;
        me.HP = me.MaxHP = 5000;
        return me;
    }

    CTravelDlg* Travel() { return static_cast<CTravelDlg*>(Manager()->GetOpenWindow(WND_TRAVEL)); }

    // The row of the most dangerous road out of the party's town.
    int MostDangerousRow(const CTravelDlg& travel) const
    {
        int best = 0;
        for (int row = 0; row < travel.m_nRowCount; ++row) {
            const int slot = travel.m_Rows[row];
            const int bestSlot = travel.m_Rows[best];
            if (slot < 0 || slot > 4) continue;
            if (resources::RoadDangerTable[resources::RoadTable[travel.m_nTown][slot]]
                > resources::RoadDangerTable[resources::RoadTable[travel.m_nTown][bestSlot]])
                best = row;
        }
        return best;
    }

    // A travelling vendor met on the road opens the stall when the player
    // agrees to look: he looks and leaves through its close button.
    void CloseAVendorsStall()
    {
        CWnd* stall = Manager()->GetOpenWindow(WND_TOWN_FACILITY);
        if (!stall) return;
        platform_testing::ClickButton(stall, ID_SHEET_CLOSE);
        Pump();
        EXPECT_EQ(Manager()->GetOpenWindow(WND_TOWN_FACILITY), nullptr);
    }

    // Leaves town and travels, from road to road, until a day brings a
    // battle; false when none came in the journeys allowed.
    bool TravelUntilABattle()
    {
        frame->SendMessage(platform::WM_COMMAND, ID_GO_TO_OTHER_TOWN);
        Pump();
        for (int journey = 0; journey < 40; ++journey) {
            CTravelDlg* travel = Travel();
            if (!travel) return false;
            platform_testing::ChooseRow(travel, 1000, MostDangerousRow(*travel));
            platform_testing::ClickButton(travel, 112);
            Pump();
            for (int tick = 0; tick < 2000 && frame->m_nMode == ModeTravelling; ++tick) {
                Tick();
                Pump();
                CloseAVendorsStall();
            }
            if (frame->m_nMode == ModeBattle) return true;
        }
        return false;
    }

    // The palette's magic, item and greeting buttons: a button whose window
    // can't open yet says so and leaves no command active, so the command
    // countdown goes on.
    void TryTheWaitingButtons(CBattle& battle)
    {
        const struct {
            platform::UINT id;
            int row;
        } buttons[] = {{32867, WND_MAGIC}, {32868, WND_ITEM}, {32871, WND_SHOUT}};
        for (const auto& button : buttons) {
            SCOPED_TRACE(button.id);
            testing_support::MessageBoxes().Reset();
            battle.ActiveMenuCommand = 0;
            frame->SendMessage(platform::WM_COMMAND, button.id);
            Pump();
            if (WindowTable[button.row].runtimeClass) {
                EXPECT_EQ(battle.ActiveMenuCommand, static_cast<int>(button.id));
                continue;
            }
            ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
            EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, "這個功能尚未完成。");
            EXPECT_EQ(battle.ActiveMenuCommand, 0);
        }
    }

    // Steps the battle until it waits for the player's command with the
    // player's line in its balloon (the tick after the battle begins to wait
    // shows it); false when no prompt came.
    bool StepToThePrompt(CBattle& battle)
    {
        const auto prompted = [&] { return battle.AwaitingCommand && Manager()->GetOpenWindow(WND_BATTLE_POPUP); };
        for (int tick = 0; tick < 2000 && !prompted(); ++tick) {
            Tick();
            Pump();
        }
        return prompted();
    }

    // Steps the battle to the prompt, then saves the frame's picture into
    // the file.
    testing::AssertionResult PictureAtThePrompt(CBattle& battle, const std::string& file)
    {
        if (!StepToThePrompt(battle)) return testing::AssertionFailure() << "no prompt with its balloon for " << file;
        ArrangeWindowsForAPicture();
        frame->ForceRepaint();
        if (!platform_testing::SaveMainWindowPicture(file)) return testing::AssertionFailure() << file << " not saved";
        return testing::AssertionSuccess();
    }

    static int Experience(const CharRecord& c)
    {
        int sum = 0;
        for (int32_t value : c.AbilityExperience) sum += value;
        return sum;
    }
};
