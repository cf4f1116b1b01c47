// The facility fixture with the request engine emptied and hand-made
// requests of one step, offered on the board of the player's town.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "dialogs/facility_table.h"
#include "dialogs/mission_dlg.h"
#include "dialogs/scenario_details_dlg.h"
#include "dialogs/shop_mission_page.h"
#include "dialogs/shop_sheet.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/step_record.h"

class RequestDialogTest : public FacilityTest {
protected:
    RequestDialogTest()
    {
        scenarios.Reset();
        for (int i = 0; i < 256; ++i) roster.Record(i).RequestLink[0] = -1;
        // Castle towns ask for no pass.
        for (int& pass : world.Passes) pass = 1;
    }

    // A town with a dark guild and an information broker, whose sheet then
    // shows the guild's pages to a member.
    int DarkGuildTown() const
    {
        for (int town = 0; town < 16; ++town)
            if (towns.HasDarkGuild(town) && towns.HasFacility(town, FACILITY_INFORMATION_BROKER)) return town;
        return -1;
    }

    // An offered request of its own scenario in the town, shown on its board.
    int AddRequest(int type, int town, int reward = 500, int item = -1)
    {
        const int i = scenarios.FindFreeRecord();
        ScenarioRecord& r = *scenarios.Records[i];
        testing_support::MakeNeutralStep(r, i, 1, 0, type, ScenarioOffered, town);
        r.Destination = town;
        r.Client = ClientMerchant;
        r.Item = item;
        r.Reward = reward;
        r.ShownOnBoard = 1;
        StoreTextField(r.Label, sizeof r.Label, 4, "送貨");
        StoreTextField(r.Description, sizeof r.Description, 500, "請把貨物送到鎮上的道具店。");
        scenarios.IndexRecord(i);
        return i;
    }

    // The ids behind a list page's rows.
    template <typename Rows>
    static std::vector<int> Listed(const Rows& rows)
    {
        return std::vector<int>(rows.ids, rows.ids + rows.count);
    }
    static std::string RowText(CDialog* dialog, int list, int row)
    {
        CString text;
        static_cast<CListBox*>(dialog->GetDlgItem(list))->GetText(row, text);
        return std::string(text);
    }
    static bool Enabled(CDialog* dialog, int id) { return dialog->GetDlgItem(id)->IsWindowEnabled() != 0; }
    // The messages shown since the log was cleared, as "speaker|text".
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> shown;
        for (const std::string& call : testing_support::CallLog()) {
            if (call.rfind("ShowMessage(", 0) == 0) shown.push_back(call.substr(12, call.size() - 13));
        }
        return shown;
    }
    CScenarioDetailsDlg* Details() const
    {
        return dynamic_cast<CScenarioDetailsDlg*>(windows->m_windows[WND_SCENARIO_DETAILS]);
    }
    // The inn's sheet on its request board.
    CShopMissionPage& InnBoard()
    {
        CShopSheet* inn = OpenFacility(FACILITY_ID_INN);
        EXPECT_NE(inn, nullptr);
        EXPECT_TRUE(inn->SetActivePage(&inn->m_missionPage));
        return inn->m_missionPage;
    }

    CScenarioManager& scenarios = test.scenarios;
};
