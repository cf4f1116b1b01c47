// The house's twin item pages: CHouseStragePage ("保管  ") moves items
// between the player's bag and the house's storage, CHouseExhibitPage
// ("陳列  ") between the bag and the display shelves. Both draw the house
// and its kept items into the picture window whenever they are shown; the
// storage page's first showing after a facility sheet was made also runs
// the homecoming (the spouse who may leave, the burglars' news, the
// household's greeting).
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

struct ItemRecord;
class CCharRoster;

// The house slot 0-63 behind each row of the house list; the carried slot
// 0-15 behind each row of the bag list.
using HouseSlotTable = RowIdTable<64>;
using CarriedSlotTable = RowIdTable<16>;

// What the two pages share; the side they serve is the derived page's.
class CHouseItemsPage : public CFacilityPage {
public:
    platform::BOOL OnSetActive() override;

    HouseSlotTable m_houseSlots;
    CarriedSlotTable m_carriedSlots;

protected:
    // The template, the two lists and the two buttons.
    struct Controls {
        platform::UINT templateId;
        int houseList, bagList, putIn, takeOut;
    };
    explicit CHouseItemsPage(const Controls& controls);

    // The side's picture (0 storage, 1 exhibit), its item by slot and the
    // roster's moves; a move refused returns false.
    virtual int Side() const = 0;
    virtual void GetHouseItem(const CCharRoster& roster, ItemRecord& out, int slot) const = 0;
    virtual bool PutIn(CCharRoster& roster, int player, int carriedSlot) = 0;
    virtual bool TakeOut(CCharRoster& roster, int player, int houseSlot) = 0;
    // Run between the picture and the lists on activation.
    virtual void OnShown() {}

    // The chosen bag item into the house; the chosen house item into the bag.
    void PutChosenIn();
    void TakeChosenOut();

    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void FillHouseList();
    void FillBagList();
    void DrawHouse();

    Controls m_ids;
    CListBox m_wndHouse;
    CListBox m_wndBag;
};

class CHouseStragePage : public CHouseItemsPage {
public:
    // Re-arms the homecoming: a facility sheet makes every page object anew.
    CHouseStragePage();

    void OnStore() { PutChosenIn(); }
    void OnTakeOut() { TakeChosenOut(); }

    // The homecoming: 1 when the neglected spouse left; 1 when the
    // stolen-item log holds anything, told or not; a member of the household
    // says welcome.
    int RunSpouseDeparture();
    int RunBurglaryNews();
    void RunFamilyGreeting();

protected:
    int Side() const override { return 0; }
    void GetHouseItem(const CCharRoster& roster, ItemRecord& out, int slot) const override;
    bool PutIn(CCharRoster& roster, int player, int carriedSlot) override;
    bool TakeOut(CCharRoster& roster, int player, int houseSlot) override;
    void OnShown() override;
};

class CHouseExhibitPage : public CHouseItemsPage {
public:
    CHouseExhibitPage();

    void OnExhibit() { PutChosenIn(); }
    void OnTakeBack() { TakeChosenOut(); }

protected:
    int Side() const override { return 1; }
    void GetHouseItem(const CCharRoster& roster, ItemRecord& out, int slot) const override;
    bool PutIn(CCharRoster& roster, int player, int carriedSlot) override;
    bool TakeOut(CCharRoster& roster, int player, int houseSlot) override;
};
