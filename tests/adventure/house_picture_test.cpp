// The player's house drawn with the icons of its storage or exhibit, packed
// sixteen a row over the picture of its size.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/dib_surface.h"
#include "game/char_record.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "platform/geometry.h"
#include "tests/adventure/town_fixture.h"
#include "tests/adventure/town_scene.h"

namespace {

class HousePictureTest : public TownSceneTest {
protected:
    HousePictureTest() { test.game.m_pSurface[4] = &m_icons; }
    ~HousePictureTest() override { test.game.m_pSurface[4] = nullptr; }

    // The picture of the size and the records' icons in order, as the
    // player should see them.
    std::string Expected(int size, const std::vector<ItemRecord>& shown)
    {
        CDibSurface work(624, 336, nullptr, nullptr);
        work.FillRect({0, 0, 624, 336}, 0);
        const platform::POINT corner{16, 152};
        work.DrawBitmap(static_cast<unsigned>(435 + size), &corner, false, true);
        for (size_t n = 0; n < shown.size(); ++n) {
            const platform::POINT at{static_cast<int>(n % 16) * 36 + 26, static_cast<int>(n / 16) * 36 + 164};
            items.DrawRecordIconChecked(work, at, shown[n], kPlayer);
        }
        return Pixels(work);
    }
    ItemRecord Item(int id) const
    {
        ItemRecord record;
        items.GetItemRecord(record, id);
        return record;
    }

private:
    CDibSurface m_icons{383, nullptr, nullptr, true};
};

TEST_F(HousePictureTest, TheIconsArePackedSixteenARowWithinTheHousesCapacity)
{
    Enter(0);
    CharRecord& player = roster.Record(kPlayer);
    player.House = {0, 0, 0, 1, 48, 4, 0, 0};
    roster.Storage[0] = Item(3);
    roster.Storage[5] = Item(20);
    roster.Storage[47] = Item(70);
    roster.Storage[48] = Item(90);  // beyond a size-1 house's 48 slots
    std::vector<ItemRecord> shelf;
    for (int n = 0; n < 17; ++n) {
        roster.Exhibit[2 * n] = Item(100 + n);
        shelf.push_back(roster.Exhibit[2 * n]);
    }
    const struct {
        int which;
        std::vector<ItemRecord> shown;
    } cases[] = {{0, {Item(3), Item(20), Item(70)}}, {1, shelf}};
    for (const auto& c : cases) {
        surface.FillRect({0, 0, 624, 336}, 0);
        roster.DrawHouseItems(c.which);
        EXPECT_EQ(Pixels(surface), Expected(1, c.shown)) << c.which;
    }
    ASSERT_NE(Pixels(surface), Expected(1, {}));
}

}  // namespace
