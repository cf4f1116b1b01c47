// The player owns a house in town 0: hand-made residents, a spouse and
// children, and the house's sheet opened through its row with its eight
// pages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/call_log.h"

class HouseTest : public FacilityTest {
protected:
    enum Tab { kStorage, kExhibit, kMembers, kGold, kPropose, kRest, kExtend, kEducation };

    // The player, alone in town 0 with the gold, owns a house of the size.
    int MakeOwner(int size = 0, int gold = 200000)
    {
        const int player = MakePlayerIn(kTown, gold + CCharRoster::GetHousePrice(size));
        roster.Record(player).House.State = -1;  // none yet
        EXPECT_EQ(roster.BuyHouse(kTown, player, size), 1);
        testing_support::CallLog().clear();
        return player;
    }
    // A living adult (or child) of the sex in town 0, lodging as asked, in
    // no party and idle.
    CharRecord& Person(int index, int sex, int age = 25, int lodging = LodgingPlayerHouse)
    {
        CharRecord& c = MakeAdventurer(roster, index, age);
        c.Sex = sex;
        c.Lodging = lodging;
        c.CurrentTown = kTown;
        c.Whereabouts = WhereaboutsTown;
        return c;
    }
    void Wed(int spouse)
    {
        roster.Record(kPlayer).Spouse = spouse;
        roster.Record(spouse).Spouse = kPlayer;
    }
    // A child of the player and the spouse (-1 none) at the family home.
    CharRecord& Child(int index, int sex, int age, int spouse = -1)
    {
        CharRecord& c = Person(index, sex, age, LodgingFamilyHome);
        (roster.Record(kPlayer).Sex == 0 ? c.Father : c.Mother) = kPlayer;
        if (spouse >= 0) (roster.Record(spouse).Sex == 0 ? c.Father : c.Mother) = spouse;
        return c;
    }
    // Follows the player in the party.
    void Follow(int index)
    {
        roster.SetPartyLink(index, kPlayer);
        roster.SetPartyLink(kPlayer, 999);
    }

    CShopSheet* OpenHouse()
    {
        CShopSheet* sheet = OpenFacility(33107);
        EXPECT_NE(sheet, nullptr);
        return sheet;
    }
    // The sheet's page of the tab, clicked.
    template <typename Page>
    Page& ShowTab(CShopSheet* sheet, Tab tab, Page& page)
    {
        platform_testing::ClickTab(sheet, tab);
        EXPECT_EQ(sheet->GetActiveIndex(), static_cast<int>(tab));
        return page;
    }
    static std::string Text(CDialog& page, int id) { return platform_testing::ControlText(&page, id); }
    static CListBox& List(CDialog& page, int id) { return *static_cast<CListBox*>(page.GetDlgItem(id)); }
    static std::vector<std::string> Rows(CDialog& page, int id)
    {
        std::vector<std::string> rows;
        CListBox& list = List(page, id);
        for (int row = 0; row < list.GetCount(); ++row) {
            CString text;
            list.GetText(row, text);
            rows.emplace_back(static_cast<const char*>(text));
        }
        return rows;
    }
    // The call log's entries that start with the prefix, in order.
    static std::vector<std::string> Calls(const std::string& prefix)
    {
        std::vector<std::string> calls;
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind(prefix, 0) == 0) calls.push_back(call);
        return calls;
    }
    std::string NameOf(int index) const { return static_cast<const char*>(roster.GetName(index)); }
    std::string ItemName(int id) const
    {
        CString name;
        items.GetItemName(name, id);
        return static_cast<const char*>(name);
    }

    static constexpr int kTown = 0;
};
