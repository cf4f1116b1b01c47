// The frame's dress as the party changes place in the whole program: the
// entry of a dungeon (its picture and the lamp's "點燃照明。") shows under the
// dungeon's menus and palette, never the town's; and a player fallen in a
// dungeon and rescued by a companion wakes in a town under the town's menus,
// bars, palette and music.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/wnd.h"
#include "shell/message_popup_wnd.h"
#include "tests/shell/program/new_game_fixture.h"

namespace {

using namespace platform_testing;

constexpr uint32_t kSeed = 7;

// What the player sees of the frame.
struct Dress {
    int mode = -1;
    int menuVariant = -1;
    int palette = -1;
    bool paletteShown = false;
    std::string menus;  // '1' for each enabled top-level menu
};

class PlaceChangesTest : public NewGameTest {
protected:
    CCharRoster& Roster() { return *GetGame()->m_pRoster; }
    int Player() { return Roster().PlayerIndex; }

    Dress DressNow() const
    {
        Dress dress{frame->m_nMode, frame->m_nMenuVariant, frame->m_nPaletteIndex,
                    frame->m_wndToolPalette.IsWindowVisible(), ""};
        for (const TopMenu& menu : MainMenuBar()) dress.menus += menu.enabled ? '1' : '0';
        return dress;
    }

    // The message on screen, as "speaker|text"; empty when none.
    static std::string MessageShown()
    {
        for (CWnd* window : VisibleTopLevelWindows()) {
            if (auto* popup = dynamic_cast<CMessagePopupWnd*>(window))
                return CaptionText(popup) + "|" + std::string(popup->m_strText);
        }
        return "";
    }

    // An adventurer of the player's town, alive and free, follows him.
    int ACompanionJoins()
    {
        CCharRoster& roster = Roster();
        CharRecord& me = roster.Record(Player());
        for (int i = 4; i < 246; ++i) {
            CharRecord& other = roster.Record(i);
            if (i == Player() || other.Id != i || other.CurrentTown != me.CurrentTown || other.PartyLink != -1 ||
                (other.Flags & (CharFlagDead | CharFlagStateBits)))
                continue;
            other.PartyLink = Player();
            me.PartyLink = kPartyLeader;
            return i;
        }
        return -1;
    }
};

TEST_F(PlaceChangesTest, TheDungeonsEntryShowsUnderTheDungeonsMenusAndPalette)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    // A lamp in the bag, lit at the entry.
    CGame& game = *GetGame();
    int lamp = -1;
    for (int id = 0; id < 446 && lamp < 0; ++id) {
        ItemRecord record;
        game.m_pItems->GetItemRecord(record, id);
        if (record.Id == id && record.Category == CategoryLamp) lamp = id;
    }
    ASSERT_GE(lamp, 0);
    ASSERT_GE(Roster().AddItemById(Player(), lamp, 0), 0);

    // The frame at every wait once the party is below ground: the entry's
    // picture dissolving, the lamp's message.
    std::vector<Dress> seen;
    std::string lampMessage;
    waits.onWait = [&] {
        if (Roster().GetWhereabouts(Player()) != WhereaboutsDungeon) return;
        seen.push_back(DressNow());
        const std::string message = MessageShown();
        if (message.find("點燃照明。") != std::string::npos) lampMessage = message;
    };
    EnterTheTownsDungeon();
    waits.onWait = nullptr;
    ASSERT_EQ(frame->m_nMode, ModeDungeon);
    EXPECT_EQ(lampMessage, "確定|點燃照明。");
    ASSERT_FALSE(seen.empty());
    for (size_t i = 0; i < seen.size(); ++i) {
        const Dress& dress = seen[i];
        SCOPED_TRACE("wait " + std::to_string(i) + " of " + std::to_string(seen.size()));
        EXPECT_EQ(dress.mode, ModeDungeon);
        EXPECT_EQ(dress.menuVariant, 2);
        EXPECT_EQ(dress.palette, 3);  // the dungeon's moves
        EXPECT_TRUE(dress.paletteShown);
        EXPECT_EQ(dress.menus, "11010111");  // 伙伴 and 洞窟, not 城鎮 nor 戰鬥
        if (HasFailure()) break;
    }
}

TEST_F(PlaceChangesTest, APlayerRescuedFromADungeonWakesInTownUnderTheTownsDress)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    const int rescuer = ACompanionJoins();
    ASSERT_GE(rescuer, 0);
    CharRecord& friendRecord = Roster().Record(rescuer);
    friendRecord.Gold = 50000;
    friendRecord.Affinity[Player()] = 99;
    EnterTheTownsDungeon();
    ASSERT_EQ(frame->m_nMode, ModeDungeon);

    // The player falls; the next step finds him.
    CharRecord& me = Roster().Record(Player());
    me.HP = 0;
    me.Flags |= CharFlagDead;
    std::vector<std::string> said;
    waits.onWait = [&] {
        const std::string message = MessageShown();
        if (!message.empty() && (said.empty() || said.back() != message)) said.push_back(message);
    };
    Tick();
    Pump();
    waits.onWait = nullptr;

    ASSERT_FALSE(me.Flags & CharFlagDead);
    EXPECT_LT(friendRecord.Gold, 50000);  // the rescuer paid for the healing
    EXPECT_EQ(Roster().GetWhereabouts(Player()), WhereaboutsTown);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said.front().substr(0, said.front().find('|')), std::string(Roster().GetName(rescuer)));
    const Dress dress = DressNow();
    EXPECT_EQ(dress.mode, ModeTown);
    EXPECT_EQ(frame->m_nMenuId, 129);
    EXPECT_EQ(dress.menuVariant, 1);
    EXPECT_EQ(dress.palette, 2);  // the town's facilities
    EXPECT_TRUE(dress.paletteShown);
    EXPECT_EQ(dress.menus, "11100111");  // 伙伴 and 城鎮
    static const int kTownTracks[5] = {4, 5, 6, 7, 17};
    const int nation = GetGame()->m_pTowns->GetPlayerTownNation();
    ASSERT_TRUE(nation >= 0 && nation <= 4) << nation;
    EXPECT_EQ(Screen().GetCurrentCdTrack(), kTownTracks[nation]);
}

}  // namespace
