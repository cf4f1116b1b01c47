// The loot card game's window on the run folder's card art and item icons:
// its caption and frame, the hit test of the cards and the skip button,
// clicks that play, the prize's icon, the card set by the leader's town, the
// seat drawn in red past 10, and a golden picture of the table.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/random.h"
#include "dialogs/blackjack_wnd.h"
#include "game/blackjack_state.h"
#include "game/screen.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_styles.h"
#include "resources/data_file_ids.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/loot_fixture.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/run_data.h"
#include "tests/support/surface_digest.h"

namespace {

using namespace platform;
using namespace platform_testing;

// When the table's drawing or the card art changes on purpose, look at the
// card table tools/take_screenshots.sh writes (loot_cards.png), then put the
// digest this test prints here. Last put when the card art's edges changed
// with the generator's exact straight colour.
constexpr char kGoldenTable[] = "3b8316b242077d9df5bf6aabb15fd88ec23474350690f3d436b9f738b08cfac5";

class BlackJackWindowTest : public LootTest {
protected:
    BlackJackWindowTest()
    {
        graphics.LoadPalette(IDS_PLT_CITY, 0, true);
        graphics.SetCurrentPalette(0);
    }
    ~BlackJackWindowTest() override { windows->CloseWindow(WND_BLACKJACK); }

    CBlackJack* Open(uint32_t seed)
    {
        roster.SetBlackJackPrize(prize);
        PutInPool(prize);
        SeedRandom(seed);
        return dynamic_cast<CBlackJack*>(windows->OpenWindow(WND_BLACKJACK, nullptr));
    }
    BlackJackState State() const
    {
        BlackJackState state;
        roster.GetBlackJackState(state);
        return state;
    }
    // The pixels of the palette index in a rectangle of the table.
    static int CountIndex(const CDibSurface& surface, const RECT& rect, int index)
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) count += surface.GetPixel(x, y) == index;
        return count;
    }

    // Whether the cell of the sheet is drawn at the place of the table: every
    // pixel of the cell but its transparent colour 0 is there; false as well
    // for a cell of nothing but colour 0.
    static bool ShowsCell(const CDibSurface& table, POINT at, const CDibSurface& sheet, const RECT& cell)
    {
        int drawn = 0;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x) {
                const int pixel = sheet.GetPixel(x, y);
                if (pixel == 0) continue;
                if (table.GetPixel(at.x + x - cell.left, at.y + y - cell.top) != pixel) return false;
                ++drawn;
            }
        return drawn > 0;
    }

    testing_support::InRunFolder runFolder;
    CGraphicsManager graphics;
    ItemIconSheets icons{test.game};
};

TEST(BlackJackHitTest, CardsAndTheSkipButtonAnswerTheirAreasOnly)
{
    const struct {
        int x, y, hit;
    } cases[] = {
        {38, 52, 0},   {86, 116, 0},  {87, 60, CBlackJack::kNoHit}, {122, 52, 1},  {506, 116, 5},
        {38, 124, 6},  {506, 188, 11}, {60, 117, CBlackJack::kNoHit}, {60, 189, CBlackJack::kNoHit},
        {444, 192, -1}, {516, 216, -1}, {517, 200, CBlackJack::kNoHit}, {480, 217, CBlackJack::kNoHit},
        {20, 20, CBlackJack::kNoHit},
    };
    for (const auto& c : cases) EXPECT_EQ(CBlackJack::HitTest(POINT{c.x, c.y}), c.hit) << c.x << "," << c.y;
}

TEST_F(BlackJackWindowTest, APopupWithACaptionAndNoCloseBoxThatPlaysByClicks)
{
    CBlackJack* table = Open(3);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CaptionText(table), "分配道具");
    EXPECT_TRUE(table->GetStyle() & WS_CAPTION);
    EXPECT_FALSE(table->GetStyle() & WS_SYSMENU);
    RECT client;
    table->GetClientRect(&client);
    EXPECT_EQ(client.right - client.left, 544);
    EXPECT_EQ(client.bottom - client.top, 320);
    EXPECT_TRUE(Logged(Message("遊戲開始")));

    const BlackJackState before = State();
    ClickClient(table, 300, 20);  // outside every area
    EXPECT_EQ(State().DealtCount, before.DealtCount);
    EXPECT_EQ(State().Round, 0);

    int faceDown = 0;
    while (before.TableFaces[faceDown] != 0) ++faceDown;
    ClickClient(table, 38 + 84 * (faceDown % 6) + 10, (faceDown < 6 ? 52 : 124) + 10);
    EXPECT_NE(State().TableFaces[faceDown], 0);
    EXPECT_GE(State().Round, 1);
    const BlackJackState after = State();
    ClickClient(table, 38 + 84 * (faceDown % 6) + 10, (faceDown < 6 ? 52 : 124) + 10);  // turned up: nothing
    EXPECT_EQ(State().DealtCount, after.DealtCount);
}

TEST_F(BlackJackWindowTest, ASeatPastTenIsDrawnInRedAndOneAtTenInBlack)
{
    CBlackJack* table = Open(3);
    ASSERT_NE(table, nullptr);
    for (int seat = 0; seat < 6; ++seat) roster.SetBlackJackHandTotal(seat, 0);
    roster.SetBlackJackPlayer(0, kPlayer);
    roster.SetBlackJackPlayer(1, 30);
    roster.SetBlackJackPlayerCount(2);
    roster.SetBlackJackHandTotal(0, 11);
    roster.SetBlackJackHandTotal(1, 10);
    ASSERT_EQ(table->Refresh(), 1);
    constexpr int kRed = 249;  // the shared palette's pure red
    const RECT seat0{10, 232, 270, 250};
    const RECT seat1{10, 262, 270, 280};
    EXPECT_GT(CountIndex(*table->m_pSurface, seat0, kRed), 20);
    EXPECT_EQ(CountIndex(*table->m_pSurface, seat1, kRed), 0);
    EXPECT_GT(CountIndex(*table->m_pSurface, seat1, 0), 20);  // black
}

TEST_F(BlackJackWindowTest, ThePrizesIconStandsInTheTablesCorner)
{
    CBlackJack* table = Open(3);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Refresh(), 1);
    ASSERT_LT(prize, 302);
    const RECT cell{prize % 16 * 32, prize / 16 * 32, prize % 16 * 32 + 32, prize / 16 * 32 + 32};
    EXPECT_TRUE(ShowsCell(*table->m_pSurface, POINT{8, 8}, icons.SheetOf(prize), cell));
}

// The table's cards are the set of the nation of the town the party's leader
// is in; the fairy realm's nation 4 has none of its own and uses the first.
TEST_F(BlackJackWindowTest, TheCardsAreTheSetOfTheLeadersTownsNation)
{
    CBlackJack* table = Open(3);
    ASSERT_NE(table, nullptr);
    CDibSurface cards;
    ASSERT_TRUE(cards.LoadBitmap(IDS_WP_CARD, true));
    const BlackJackState state = State();
    int faceDown = 0;
    while (state.TableFaces[faceDown] != 0) ++faceDown;
    const POINT at{38 + 84 * (faceDown % 6), faceDown < 6 ? 52 : 124};
    auto back = [](int set) { return RECT{0, 128 * set, 48, 128 * set + 64}; };
    std::set<int> used;
    bool fairy = false;
    for (int town = 0; town <= 16; ++town) {
        roster.Record(kPlayer).CurrentTown = town;
        const int nation = towns.GetTownNation(town);
        const int set = nation == 4 ? 0 : nation;
        EXPECT_EQ(table->CardSet(), set) << "town " << town;
        ASSERT_EQ(table->Refresh(), 1);
        EXPECT_TRUE(ShowsCell(*table->m_pSurface, at, cards, back(set))) << "town " << town;
        EXPECT_FALSE(ShowsCell(*table->m_pSurface, at, cards, back((set + 1) % 4))) << "town " << town;
        used.insert(set);
        fairy = fairy || nation == 4;
    }
    EXPECT_TRUE(fairy);
    EXPECT_EQ(used.size(), 4u);
}

TEST_F(BlackJackWindowTest, TheTableAtASeededStateMatchesItsGoldenPicture)
{
    testing_support::RequireGameFont();  // the picture holds texts in the game's font
    // A picture of the table that could not be read shows a box, and the
    // table would be drawn without it.
    const std::vector<testing_support::RecordedBox>& boxes = testing_support::MessageBoxes().boxes;
    const size_t before = boxes.size();
    CBlackJack* table = Open(11);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(boxes.size(), before) << platform::Cp950ToUtf8(boxes.back().text);
    ClickClient(table, 38 + 10, 52 + 10);
    ASSERT_EQ(table->Refresh(), 1);
    const std::string digest = testing_support::SurfaceDigest(*table->m_pSurface);
    EXPECT_EQ(digest, kGoldenTable) << "the table's digest: " << digest;
}

}  // namespace
