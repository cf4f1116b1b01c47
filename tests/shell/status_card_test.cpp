// The status card of a party member, drawn from the generated art of the
// run folder: gauges, levels, pictures, the caption when minimised, and the
// golden digest of a whole card.
//
// When the card's drawing or its art changes on purpose, look at the card
// (tools/take_screenshots.sh), then put the digest this test prints into
// kGoldenCard.
#include <gtest/gtest.h>

#include <string>

#include "base/dib_surface.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "platform/mdi_child.h"
#include "resources/data_file_ids.h"
#include "shell/status_wnd.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/run_data.h"
#include "tests/support/surface_digest.h"

using namespace platform;

namespace {

const char kGoldenCard[] = "d03c0da3bddea3a00b09c3c28b677bc24172766765f830e921bda3665d7c3499";

class StatusCardTest : public FrameTest {
protected:
    void SetUp() override
    {
        LinkGameData();  // the palettes too
        Start();
        EnterTown();
        CCharRoster& roster = *app->m_pGame->m_pRoster;
        CharRecord& c = roster.Record(5);
        c.Id = 5;
        c.Flags = CharFlagAlive;
        c.PartyLink = kPartyLeader;
        c.Age = 24;
        c.Sex = 1;
        c.Symbol = 13;
        c.HP = 45;
        c.MaxHP = 60;
        c.MP = 3;
        c.MaxMP = 40;
        roster.SetName(5, "艾琳");
        roster.PlayerIndex = 5;
        card = new CStatusWnd;
        card->m_nRow = WND_STATUS_FIRST;
        card->m_nResourceId = 133;
        ASSERT_EQ(card->CreateFromLayout(nullptr), 1);
    }
    void TearDown() override
    {
        delete card;
        FrameTest::TearDown();
    }

    CharRecord& Member() { return app->m_pGame->m_pRoster->Record(5); }

    // The gauge's filled length on its middle row, and its colour.
    int GaugeLength(int y, int* colour = nullptr)
    {
        const CDibSurface& s = *card->GetSurface();
        int length = 0;
        for (int x = 104; x < 184; ++x) {
            const int pixel = s.GetPixel(x, y);
            if (pixel == 10 || pixel == 11) {
                ++length;
                if (colour) *colour = pixel;
            }
        }
        return length;
    }

    CStatusWnd* card = nullptr;
};

TEST_F(StatusCardTest, GaugesAreAsLongAsThePointsLeft)
{
    const struct {
        int hp, maxHp;
        int length;
        int colour;
    } cases[] = {
        {60, 60, 80, 10}, {30, 60, 40, 10}, {1, 60, 0, 0}, {0, 60, 0, 0},
        {45, 60, 60, 10}, {10, 60, 12, 11},  // 70 - 60 / 2 = 40 %: 10 of 60 warns
        {120, 60, 80, 10},                   // beyond the maximum: kept full
        {5, 0, 0, 0},                        // no maximum: an empty trough
    };
    for (const auto& c : cases) {
        Member().HP = c.hp;
        Member().MaxHP = c.maxHp;
        card->Refresh();
        int colour = 0;
        EXPECT_EQ(GaugeLength(56, &colour), c.length) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(colour, c.colour) << c.hp << "/" << c.maxHp;
    }
    int colour = 0;
    EXPECT_EQ(GaugeLength(80, &colour), 5);  // 3 of 40 magic points, in the warning colour
    EXPECT_EQ(colour, 11);
}

TEST(StatusCard, LevelsAndPictures)
{
    EXPECT_EQ(CStatusWnd::PowerLevel(10), 0);
    EXPECT_EQ(CStatusWnd::PowerLevel(11), 1);
    EXPECT_EQ(CStatusWnd::PowerLevel(101), 9);
    EXPECT_EQ(CStatusWnd::PowerLevel(500), 9);
    EXPECT_EQ(CStatusWnd::PowerLevel(-5), 0);
    EXPECT_EQ(CStatusWnd::EvasionLevel(10), 0);
    EXPECT_EQ(CStatusWnd::EvasionLevel(13), 1);
    EXPECT_EQ(CStatusWnd::EvasionLevel(40), 9);
    EXPECT_EQ(CStatusWnd::PortraitOf(0, 15, 1, 20), IDS_WP_CCW);  // a girl of 15, whatever her symbol
    EXPECT_EQ(CStatusWnd::PortraitOf(0, 15, 0, 20), IDS_WP_CCM);
    EXPECT_EQ(CStatusWnd::PortraitOf(0, 16, 1, 20), IDS_WP_PORTRAIT + 20u);
    EXPECT_EQ(CStatusWnd::PortraitOf(1, 30, 0, 20), IDS_WP_CDIE);
    // Order kinds (attack, magic, item, defend, order, flee, skill, turn, 9)
    // to their icons; no order has its own.
    const int cells[11] = {6, 0, 2, 3, 1, 7, 4, 8, 9, 5, 6};
    for (int kind = 0; kind <= 10; ++kind) EXPECT_EQ(CStatusWnd::OrderIconCell(kind), cells[kind]) << kind;
}

TEST_F(StatusCardTest, InBattleTheOrderBeingCarriedOutShowsAtTheTopRight)
{
    CDibSurface orders;
    ASSERT_TRUE(orders.LoadBitmap(IDS_WP_BOICO, true));
    app->m_pGame->m_pRoster->FighterStateOf(5).Command = 6;  // fleeing: cell 4
    auto shows = [&](int cell) {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int icon = orders.GetPixel(cell % 10 * 32 + x, cell / 10 * 32 + y);
                if (icon != 0 && card->GetSurface()->GetPixel(164 + x, y) != icon) return false;
            }
        return true;
    };
    card->Refresh();
    EXPECT_FALSE(shows(4));  // only in battle
    frame->m_nMode = ModeBattle;
    card->Refresh();
    EXPECT_TRUE(shows(4));
}

TEST_F(StatusCardTest, TheDeadAreNamedInDarkRedUnderTheirGrave)
{
    auto countRed = [&] {
        int n = 0;
        for (int y = 9; y < 25; ++y)
            for (int x = 12; x < 60; ++x) n += card->GetSurface()->GetPixel(x, y) == 1;
        return n;
    };
    EXPECT_EQ(countRed(), 0);
    Member().Flags |= CharFlagDead;
    card->Refresh();
    EXPECT_GT(countRed(), 10);
}

TEST_F(StatusCardTest, AMinimisedCardIsLabelledWithTheMembersName)
{
    card->OnSize(SIZE_MINIMIZED, 0, 0);
    EXPECT_EQ(std::string(static_cast<const char*>(card->GetWindowText())), "艾琳");
    card->OnSize(SIZE_RESTORED, 200, 120);
    EXPECT_TRUE(card->GetWindowText().IsEmpty());
}

TEST_F(StatusCardTest, GoldenCard)
{
    testing_support::RequireGameFont();  // the picture holds texts in the game's font
    Member().Flags |= CondPoison | CondAgilityUp;
    card->Refresh();
    const CDibSurface& s = *card->GetSurface();
    const std::string digest = testing_support::SurfaceDigest(s);
    EXPECT_EQ(digest, kGoldenCard) << "the card's digest now: " << digest;
}

}  // namespace
