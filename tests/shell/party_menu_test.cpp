// The window menu's entries for the party members, as the player opens it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/char_enums.h"
#include "game/char_roster.h"
#include "platform/testing/frame_probe.h"
#include "tests/shell/frame_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// The items of the submenu at the position of "視窗(&W)" from the first
// party entry on (the submenu's own items come first).
Texts PartyEntries(int position, size_t own)
{
    const Texts items = platform_testing::OpenedMenuItems({6, position});
    return items.size() > own ? Texts(items.begin() + static_cast<long>(own), items.end()) : Texts();
}

TEST_F(FrameTest, TheWindowMenuListsThePartyMembersByName)
{
    Start();
    EnterTown();
    const size_t ownStatus = platform_testing::OpenedMenuItems({6, 3}).size();
    const size_t ownDetailed = platform_testing::OpenedMenuItems({6, 4}).size();
    ASSERT_GT(ownStatus, 0u);  // no adventurer chosen yet: only the submenus' own items

    CCharRoster& roster = *app->m_pGame->m_pRoster;
    const std::pair<int, const char*> members[] = {{5, "艾爾文"}, {7, "阿里"}, {9, "小龍"}};
    for (const auto& [index, name] : members) {
        roster.Record(index).Id = index;
        roster.Record(index).PartyLink = index == 5 ? kPartyLeader : 5;
        roster.SetName(index, name);
    }
    roster.PlayerIndex = 5;
    frame->RebuildPartyMenu();
    EXPECT_EQ(PartyEntries(3, ownStatus), (Texts{u8"艾爾文", u8"阿里", u8"小龍"}));
    EXPECT_EQ(PartyEntries(4, ownDetailed), (Texts{u8"艾爾文", u8"阿里", u8"小龍"}));

    roster.Record(7).PartyLink = -1;  // a member left: the old entries go
    frame->RebuildPartyMenu();
    EXPECT_EQ(PartyEntries(3, ownStatus), (Texts{u8"艾爾文", u8"小龍"}));
    EXPECT_EQ(PartyEntries(4, ownDetailed), (Texts{u8"艾爾文", u8"小龍"}));
}

}  // namespace
