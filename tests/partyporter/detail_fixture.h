// A roster with two hand-made adventurers, the item catalogue as the tool's
// game object holds it, a plain popup as the owner (its client area at
// 100, 80 of the screen) and a detail popup that records the labels of its
// last paint.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "partyporter/char_detail_wnd.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/popup_wnd.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/win_types.h"
#include "platform/wnd.h"
#include "resources/vg95_art.h"
#include "tests/support/run_data.h"

namespace partyporter_tests {

struct DrawnLabel {
    int x;
    int y;
    std::string text;
    bool emphasis;
    bool operator<(const DrawnLabel& o) const { return std::tie(y, x, text, emphasis) < std::tie(o.y, o.x, o.text, o.emphasis); }
    bool operator==(const DrawnLabel& o) const { return x == o.x && y == o.y && text == o.text && emphasis == o.emphasis; }
};

inline std::ostream& operator<<(std::ostream& out, const DrawnLabel& l)
{
    return out << "(" << l.x << ", " << l.y << ", \"" << l.text << "\"" << (l.emphasis ? ", emphasis)" : ")");
}

class RecordingDetailWnd : public CCharDetailWnd {
public:
    std::vector<DrawnLabel> labels;  // of the last paint
    int paints = 0;

protected:
    void OnPaint(platform::CDC& dc) override
    {
        labels.clear();
        ++paints;
        CCharDetailWnd::OnPaint(dc);
    }
    void DrawLabel(platform::CDC& dc, int x, int y, int right, int bottom, const char* text,
                   platform::BOOL emphasis) override
    {
        labels.push_back(DrawnLabel{x, y, text, emphasis != 0});
        CCharDetailWnd::DrawLabel(dc, x, y, right, bottom, text, emphasis);
    }
};

class DetailWndTest : public testing::Test {
protected:
    static constexpr int kFirst = 12;
    static constexpr int kSecond = 40;

    DetailWndTest()
    {
        // The popup's caption and labels are drawn in the game's font, and
        // its frame follows them.
        testing_support::RequireGameFont();
        resources::InstallVg95Art();
        game.m_pItems = &items;
        SetGame(&game);
        owner.CreatePopup(nullptr, platform::POINT{100, 80}, platform::SIZE{480, 400});
        owner.ShowWindow(platform::SW_SHOW);
        CharRecord& first = Make(kFirst, "流浪的", "艾莉絲");
        first.Sex = 1;
        first.Age = 23;
        first.MaxHP = 145;
        first.MaxMP = 38;
        const int abilities[4] = {62, 55, 71, 80};  // strength, intelligence, agility, charisma
        for (int a = 0; a < 4; ++a) first.Ability[a] = abilities[a];
        first.EquipmentBonus[AbilityAgility] = 4;
        first.AttackPower = 91;
        first.DefencePower = 45;
        first.Gold = 123456;
        const int alignment[4] = {70, 30, 35, 65};
        const int magicDefence[4] = {40, 20, 60, 10};
        for (int a = 0; a < 4; ++a) first.Alignment[a] = alignment[a], first.MagicDefence[a] = magicDefence[a];
        CharRecord& second = Make(kSecond, "鐵匠之子", "大衛");
        second.Sex = 0;
        second.Age = 41;
    }

    ~DetailWndTest() override
    {
        popup.Close();
        owner.DestroyWindow();
        SetGame(nullptr);
        game.m_pItems = nullptr;
    }

    CharRecord& Make(int slot, const char* title, const char* name)
    {
        CharRecord& c = roster.Record(slot);
        c.Id = slot;
        c.Flags = CharFlagAlive;
        roster.SetTitle(slot, title);
        roster.SetName(slot, name);
        for (int a = 0; a < 4; ++a) c.Alignment[a] = 50;
        for (ItemRecord& item : c.Items) item.Id = -1;
        return c;
    }

    // The catalogue's first count items that have a record, in the slot's bag.
    std::vector<std::string> GiveItems(int slot, int count)
    {
        std::vector<std::string> names;
        for (int id = 0; static_cast<int>(names.size()) < count && id < 446; ++id) {
            ItemRecord& item = roster.Record(slot).Items[names.size()];
            items.GetItemRecord(item, id);
            if (item.Id == -1) continue;
            if (names.size() == 8) item.StrengthenLevel = 3;  // the ninth is strengthened
            CString name;
            items.FormatItemName(name, item);
            names.emplace_back(name.GetString());
        }
        return names;
    }

    // The page whose button is disabled: 0-2, or -1 when none is or the
    // window is closed.
    int PageShown()
    {
        int page = -1;
        for (int p = 0; p < 3; ++p) {
            if (!platform_testing::IsControlEnabled(&popup, CCharDetailWnd::IDC_STATUS_PAGE + p)) page = page < 0 ? p : 99;
        }
        return popup.IsOpen() ? page : -1;
    }

    // Shows the slot and lets the popup paint what it shows.
    void Open(int slot)
    {
        popup.Show(&owner, slot, &roster);
        PumpPendingMessages();
    }

    // Presses a button and lets the popup paint what it shows.
    void Press(int id)
    {
        platform_testing::ClickButton(&popup, id);
        PumpPendingMessages();
    }

    const DrawnLabel* Find(const std::string& text) const
    {
        for (const DrawnLabel& l : popup.labels)
            if (l.text == text) return &l;
        return nullptr;
    }

    CItemCatalog items;
    CCharRoster roster;
    CGame game;
    CPopupWnd owner;
    RecordingDetailWnd popup;
};

}  // namespace partyporter_tests
