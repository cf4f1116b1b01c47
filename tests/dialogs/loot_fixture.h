// The player (adventurer 20) in a town leading followers 30 to 34, every one
// alive and without a state bit, and a pool of won items filled by the test;
// a prize every member can use is found in the item table. Messages and
// questions go to the recording screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "dialogs/blackjack_game.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/game.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

class LootTest : public FacilityTest {
protected:
    explicit LootTest(int followers = 5)
    {
        MakePlayerIn(TownWith(FACILITY_INN));
        roster.Record(kPlayer).PartyLink = kPartyLeader;
        roster.Record(kPlayer).Flags &= ~(CharFlagDead | CharFlagStateBits);
        for (int i = 0; i < followers; ++i) {
            CharRecord& follower = roster.Record(kFollowers[i]);
            follower.PartyLink = kPlayer;
            follower.Flags &= ~(CharFlagDead | CharFlagStateBits);
            roster.ClearInventory(kFollowers[i]);
        }
        world.ClearWonItems();
        world.DivisionRequired = 0;
        prize = FindItem([&](int id) {
            if (!Usable(kPlayer, id)) return false;
            for (int i = 0; i < followers; ++i)
                if (!Usable(kFollowers[i], id)) return false;
            return true;
        });
        testing_support::CallLog().clear();
    }

    bool Usable(int member, int id) const { return roster.CanUseItem(member, id) == 1; }
    // The first item id (not a crown, relic or orb) that passes the test.
    template <typename Test> int FindItem(Test test) const
    {
        for (int id = 0; id < 300; ++id) {
            ItemRecord record;
            items.GetItemRecord(record, id);
            if (record.Id == id && id != 46 && id != 47 && test(id)) return id;
        }
        return -1;
    }
    void PutInPool(int id)
    {
        ItemRecord record;
        items.GetItemRecord(record, id);
        ASSERT_TRUE(world.AddWonItem(record));
    }
    int PoolCount() const
    {
        int count = 0;
        for (const ItemRecord& item : world.WonItemsPool) count += item.Id != -1;
        return count;
    }
    void FillBag(int member, int id)
    {
        while (roster.FindFreeItemSlot(member) != -1) roster.AddItemById(member, id, 0);
    }
    int Carried(int member) const
    {
        int count = 0;
        for (const ItemRecord& item : roster.Record(member).Items) count += item.Id != -1;
        return count;
    }
    std::string Message(const std::string& text) const { return "ShowMessage(確定|" + text + ")"; }
    std::string ItemName(int id) const
    {
        CString name;
        items.GetItemName(name, id);
        return name.GetString();
    }
    std::string Name(int member) const { return roster.GetName(member).GetString(); }
    static int Count(const std::string& entry)
    {
        int count = 0;
        for (const std::string& call : testing_support::CallLog()) count += call == entry;
        return count;
    }

    static constexpr int kFollowers[5] = {30, 31, 32, 33, 34};
    int prize = -1;
};

// The table's view as a test sees it: how often it was shown, and whether
// it was closed.
struct RecordingTable : BlackJackView {
    void ShowTable() override { ++shown; }
    void CloseTable() override { ++closed; }
    int shown = 0;
    int closed = 0;
};

// The game object's two item icon sheets, loaded from the current folder for
// the object's life, so that a window draws the prize's icon.
class ItemIconSheets {
public:
    explicit ItemIconSheets(CGame& game) : m_game(game)
    {
        for (int k = 0; k < 2; ++k) {
            m_sheets[k].LoadBitmap(CGame::kSurfacePictures[kFirst + k], true);
            m_game.m_pSurface[kFirst + k] = &m_sheets[k];
        }
    }
    ~ItemIconSheets()
    {
        for (int k = 0; k < 2; ++k) m_game.m_pSurface[kFirst + k] = nullptr;
    }
    ItemIconSheets(const ItemIconSheets&) = delete;
    ItemIconSheets& operator=(const ItemIconSheets&) = delete;
    // The sheet holding the id's icon.
    const CDibSurface& SheetOf(int id) const { return m_sheets[id >= 302 ? 1 : 0]; }

private:
    static constexpr int kFirst = 4;
    CGame& m_game;
    CDibSurface m_sheets[2];
};
