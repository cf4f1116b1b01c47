// A created, peopled world with the real managers (made from the town plans
// alone), adventurer 20 the player in a town with gold to spend, and a shown
// main frame with the game's window manager, so that the facility and party
// sheets open through their rows of the window table. The player is reached
// through the recording screen (messages, questions and effects are
// recorded, nothing waits).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "adventure/town_manager.h"
#include "dialogs/equip_sheet.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/codepage.h"
#include "platform/frame_wnd.h"
#include "platform/property_sheet.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/win_app.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"
#include "tests/game/game_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"

class FacilityTest : public testing::Test {
protected:
    FacilityTest()
    {
        // A plan file that could not be read shows a box; the world would be
        // another one.
        for (const testing_support::RecordedBox& box : testing_support::MessageBoxes().boxes)
            ADD_FAILURE() << "the world made without its data: " << platform::Cp950ToUtf8(box.text);
        frame.LoadFrame(1);
        app.m_pMainWnd = &frame;
        frame.ShowWindow(platform::SW_SHOW);
        windows = new CWindowManager(&test.game);
        test.game.m_pWindowManager = windows;
        testing_support::CallLog().clear();
    }
    ~FacilityTest() override
    {
        platform_testing::ClearModalAnswers();
        delete windows;
        test.game.m_pWindowManager = nullptr;
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        PumpPendingMessages();
    }

    // Adventurer 20 becomes the player, alone, in the town, with gold and
    // an empty bag.
    int MakePlayerIn(int town, int gold = 100000)
    {
        test.MakePlayer(kPlayer);
        CharRecord& player = roster.Record(kPlayer);
        player.CurrentTown = town;
        player.Whereabouts = WhereaboutsTown;
        player.Gold = gold;
        player.Lifespan = 120;
        roster.ClearInventory(kPlayer);
        testing_support::CallLog().clear();
        return kPlayer;
    }

    // The facility sheet of the id, opened as the frame's commands open it.
    CShopSheet* OpenFacility(int facilityId)
    {
        CWndLayout layout;
        layout.Id = facilityId;
        return dynamic_cast<CShopSheet*>(windows->OpenWindow(WND_TOWN_FACILITY, &layout));
    }
    CEquipSheet* OpenEquipment()
    {
        CWndLayout layout;
        layout.Id = 33105;
        return dynamic_cast<CEquipSheet*>(windows->OpenWindow(WND_EQUIP, &layout));
    }
    // The tab captions of a sheet, in order.
    static std::string Tabs(CPropertySheet& sheet)
    {
        std::string tabs;
        for (int i = 0; i < sheet.GetPageCount(); ++i) tabs += "[" + std::string(sheet.GetPage(i)->GetTabCaption()) + "]";
        return tabs;
    }
    static bool Logged(const std::string& entry)
    {
        for (const std::string& call : testing_support::CallLog())
            if (call == entry) return true;
        return false;
    }
    // The first town 0-15 with the facility.
    int TownWith(int facility) const
    {
        for (int town = 0; town < 16; ++town)
            if (towns.HasFacility(town, facility)) return town;
        return -1;
    }

    static constexpr int kPlayer = 20;
    testing_support::TestGame test;
    CWinApp app;
    CMDIFrameWnd frame;
    CWindowManager* windows = nullptr;
    CTownManager& towns = test.towns;
    CCharRoster& roster = *test.roster;
    CWorld& world = *test.world;
    CItemCatalog& items = test.items;
};
