// The item explanation popup: the value cells of a table of items, and the
// popup opened through the catalogue, placed, drawn from the generated art
// and waiting for the player's click, for an item and for an empty slot.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wnd.h"
#include "resources/data_file_ids.h"
#include "shell/explanation_wnd.h"
#include "shell/wnd_layout.h"
#include "tests/shell/frame_fixture.h"

using namespace platform;

namespace {

TEST(ExplanationCells, FromTheItemsValues)
{
    CItemCatalog catalog;
    const struct {
        const char* what;
        int id;
        int attack, defence, wordC, strengthening;
        int enhancement[4];
        int cells[8];
    } cases[] = {
        {"a dagger of attack 5", 0, 5, 0, 10, 0, {0, 0, 0, 0}, {1, 0, 8, 8, 0, 0, 0, 0}},
        {"an armour of defence 28", 21, 0, 28, 0, 0, {0, 0, 0, 0}, {0, 5, 0, 0, 0, 0, 0, 0}},
        {"enhancements beyond 9 and below 0", 21, 0, 28, 0, 0, {12, -3, 4, 0}, {0, 5, 0, 0, 9, 0, 4, 0}},
        {"a heavy axe: weight 120 held at 100", 7, 72, 0, 120, 0, {0, 0, 0, 0}, {7, 0, 1, 6, 0, 0, 0, 0}},
        {"a strengthened spear: 34 + 2 x 5", 5, 34, 0, 0, 2, {0, 0, 0, 0}, {4, 0, 9, 3, 0, 0, 0, 0}},
        {"a bow", 11, 25, 0, 30, 0, {0, 0, 0, 0}, {2, 0, 6, 6, 0, 0, 0, 0}},
        {"powers beyond 100", 4, 250, 130, 0, 0, {0, 0, 0, 0}, {9, 9, 9, 6, 0, 0, 0, 0}},
        {"a shield with an attack", 13, 10, 5, 0, 0, {0, 0, 0, 0}, {1, 1, 9, 8, 0, 0, 0, 0}},
        {"a negative attack", 0, -20, 0, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 8, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ItemRecord record;
        catalog.GetItemRecord(record, c.id);
        record.AttackPower = c.attack;
        record.DefencePower = c.defence;
        record.BattleWordC = c.wordC;
        record.StrengthenLevel = c.strengthening;
        record.Category = CategorySmallWeapon;  // the catalogue's category counts, not the copy's
        for (int k = 0; k < 4; ++k) record.Enhancement[k] = c.enhancement[k];
        int cells[8];
        CExplanationWnd::ValueCells(catalog, record, cells);
        EXPECT_EQ(std::vector<int>(cells, cells + 8), std::vector<int>(c.cells, c.cells + 8)) << c.what;
    }
}

// The frame's window manager here opens nothing (a recording double): the
// popup is made as the window manager makes it, on the frame and the world.
class ExplanationPopupTest : public FrameTest {
protected:
    void SetUp() override
    {
        LinkGameData();  // the palettes too
        Start();
        EnterTown();
        ASSERT_TRUE(background.LoadBitmap(IDS_WI_STAB, true));
        ASSERT_TRUE(levelCells.LoadBitmap(IDS_WP_LTILE, true));
        waits.onWait = [this] {
            for (CWnd* window : platform_testing::VisibleTopLevelWindows()) {
                auto* popup = dynamic_cast<CExplanationWnd*>(window);
                if (!popup) continue;
                ++shown;
                caption = platform_testing::CaptionText(popup);
                popup->GetWindowRect(&rect);
                pixels.assign(CExplanationWnd::kWidth * CExplanationWnd::kHeight, 0);
                for (int y = 0; y < CExplanationWnd::kHeight; ++y)
                    for (int x = 0; x < CExplanationWnd::kWidth; ++x)
                        pixels[y * CExplanationWnd::kWidth + x] = popup->GetSurface()->GetPixel(x, y);
            }
        };
    }

    // Opens the popup on the layout; 1 when it was made.
    int Explain(CWndLayout* layout)
    {
        auto* popup = new CExplanationWnd;
        popup->m_nRow = WND_EXPLANATION;
        const int made = popup->CreateFromLayout(layout);
        delete popup;
        return made;
    }
    int Explain(const ItemRecord& record)
    {
        CWndLayout layout;
        layout.Pointer = const_cast<ItemRecord*>(&record);
        layout.Id = record.Id;
        return Explain(&layout);
    }

    CItemCatalog& Items() { return *app->m_pGame->m_pItems; }
    int Pixel(int x, int y) const { return pixels[y * CExplanationWnd::kWidth + x]; }
    // Pixels of the rectangle that differ between the popup and a picture.
    int Differing(const CDibSurface& picture, const RECT& r) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += Pixel(x, y) != picture.GetPixel(x, y);
        return n;
    }

    CDibSurface background;
    CDibSurface levelCells;
    int shown = 0;
    std::string caption;
    RECT rect{0, 0, 0, 0};
    std::vector<int> pixels;
};

TEST_F(ExplanationPopupTest, AnItemIsExplainedUntilTheClick)
{
    ItemRecord sword;
    Items().GetItemRecord(sword, 2);
    sword.StrengthenLevel = 2;
    sword.Enhancement[0] = 3;
    ASSERT_EQ(Explain(sword), 1);

    ASSERT_EQ(shown, 1);  // shown once, while the program waited for the click
    EXPECT_EQ(waits.durations.back(), 0u);
    EXPECT_EQ(caption, "說明");
    const RECT client = CMDIChildWnd::GetClientAreaRect(frame);
    EXPECT_EQ(rect.left, client.left + 8);
    EXPECT_EQ(rect.top, client.top + 8);

    // The value badges: the background with the level cells of the values.
    int cells[8];
    CExplanationWnd::ValueCells(Items(), sword, cells);
    EXPECT_EQ(cells[0], 2);  // 13 + 2 x 5 = 23
    EXPECT_EQ(cells[4], 3);
    CDibSurface expected;
    ASSERT_TRUE(expected.LoadBitmap(IDS_WI_STAB, true));
    for (int i = 0; i < 8; ++i)
        BlitIconCell(expected, levelCells, POINT{52 + 64 * (i % 4), 78 + 24 * (i / 4)}, cells[i], 8);
    EXPECT_EQ(Differing(expected, RECT{8, 78, 276, 134}), 0);
    // The icon, the name, the kind and hands words and the description.
    EXPECT_GT(Differing(background, RECT{8, 8, 40, 40}), 20);
    EXPECT_GT(Differing(background, RECT{56, 21, 200, 37}), 20);
    EXPECT_GT(Differing(background, RECT{52, 59, 160, 73}), 20);
    EXPECT_GT(Differing(background, RECT{216, 59, 272, 73}), 20);
    EXPECT_GT(Differing(background, RECT{12, 140, 266, 200}), 20);
    // Nothing beyond the description's rectangle.
    EXPECT_EQ(Differing(background, RECT{8, 200, 272, 204}), 0);
}

TEST_F(ExplanationPopupTest, AnEmptySlotShowsTheBareCardAndStillWaits)
{
    ItemRecord empty;
    Items().GetItemRecord(empty, -1);
    ASSERT_EQ(empty.Id, -1);
    ASSERT_EQ(Explain(empty), 1);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(Differing(background, RECT{0, 0, CExplanationWnd::kWidth, CExplanationWnd::kHeight}), 0);

    // No layout, or a layout without a record: the same.
    CWndLayout layout;
    for (CWndLayout* l : {static_cast<CWndLayout*>(nullptr), &layout}) {
        shown = 0;
        ASSERT_EQ(Explain(l), 1);
        ASSERT_EQ(shown, 1);
        EXPECT_EQ(Differing(background, RECT{0, 0, CExplanationWnd::kWidth, CExplanationWnd::kHeight}), 0);
    }
}

}  // namespace
