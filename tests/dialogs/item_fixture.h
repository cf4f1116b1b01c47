// The player (adventurer 20) leading followers 30 and 31, their bags empty,
// their abilities 60 and their affinity towards the player 50, with a battle
// object in place (items work through the battle's item code, in the field
// too): what the tests of the item, magic and give sheets share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/wait.h"
#include "shell/wnd_layout.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/party_fixture.h"
#include "tests/support/call_log.h"

class ItemSheetTest : public PartyTest {
protected:
    static constexpr int kFollower = 30;
    static constexpr int kOther = 31;

    ItemSheetTest()
    {
        MakeParty({kFollower, kOther});
        for (int member : {kPlayer, kFollower, kOther}) {
            CharRecord& record = roster.Record(member);
            roster.ClearInventory(member);
            for (int32_t& ability : record.Ability) ability = 60;
            record.Affinity[kPlayer] = 50;
        }
        battle->Roster = &roster;
        test.game.m_pBattle = battle.get();
        testing_support::CallLog().clear();
    }
    ~ItemSheetTest() override
    {
        windows->CloseAll();
        PumpPendingMessages();
        test.game.m_pBattle = nullptr;
    }

    // The slot the item went into.
    int Give(int member, int id)
    {
        roster.AddItemById(member, id, 0);
        return SlotOf(member, id);
    }
    int SlotOf(int member, int id) const
    {
        for (int slot = 0; slot < 16; ++slot)
            if (roster.Record(member).Items[slot].Id == id) return slot;
        return -1;
    }
    int Count(int member, int id) const
    {
        int count = 0;
        for (const ItemRecord& item : roster.Record(member).Items) count += item.Id == id;
        return count;
    }
    // What the player was shown and asked, the refreshes left out.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind("Refresh", 0) != 0) shown.push_back(call);
        return shown;
    }
    // A sheet opened as the frame's command opens it.
    template <typename Sheet> Sheet* Open(int row, int caption)
    {
        CWndLayout layout;
        layout.Id = caption;
        auto* sheet = dynamic_cast<Sheet*>(windows->OpenWindow(row, &layout));
        PumpPendingMessages();
        return sheet;
    }
    void Close(int row)
    {
        windows->CloseWindow(row);
        PumpPendingMessages();
    }
    static std::vector<std::string> Rows(CWnd* page, int id)
    {
        std::vector<std::string> rows;
        auto* list = static_cast<CListBox*>(static_cast<CDialog*>(page)->GetDlgItem(id));
        for (int i = 0; i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            rows.emplace_back(text);
        }
        return rows;
    }
    std::string ItemName(int id) const
    {
        CString name;
        items.GetItemName(name, id);
        return name.GetString();
    }
    std::string Name(int member) const { return roster.GetName(member).GetString(); }

    std::unique_ptr<CBattle> battle = std::make_unique<CBattle>();
};
