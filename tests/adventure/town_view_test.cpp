// The town view: the composed picture, its overlays, its cache, showing and
// hiding it, and which facility picture each facility shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "game/char_record.h"
#include "resources/data_file_ids.h"
#include "resources/town_pictures.h"
#include "tests/adventure/town_fixture.h"
#include "tests/adventure/town_scene.h"
#include "tests/support/recording_message_box.h"

using namespace testing_support;

namespace {

// Checks the town view pixel by pixel against pictures the tests compose themselves on a second
// surface of 624 x 336. Expected builds such a picture layer by layer and returns its rows as one
// string, which is compared with Pixels of the surface the town manager drew on. Each test calls
// Enter for its town before it draws, and they share the fixture's towns, surface and recorded
// calls. The composed picture is kept between redraws, so a changed map shows only after the kept
// picture is dropped.
constexpr int kTown = 4;

// The picture composed by hand in the documented order.
std::string Expected(CTownManager& towns, CDibSurface& work, int town, int overlay)
{
    work.FillRect({0, 0, 624, 336}, 0);
    work.DrawBitmapKeyed(0, 0, resources::TownBackgroundId(town), -1, true);
    if (town < 16) {
        // DrawTownMap paints on whatever PictureSurface points to. Pointing it at work puts the
        // map into the picture being built, and the old pointer must be back before the manager
        // draws again.
        CDibSurface* saved = towns.PictureSurface;
        towns.PictureSurface = &work;
        towns.DrawTownMap(town);
        towns.FreeTownImages();
        towns.PictureSurface = saved;
    }
    if (overlay) work.DrawBitmapKeyed(0, 0, static_cast<unsigned>(overlay), 0, true);
    // The frame goes on last, over map and overlay; drawn earlier, it would be covered by them.
    work.DrawBitmapKeyed(0, 0, IDS_WI_VMAIN, 0, true);
    std::string pixels;
    for (int y = 0; y < work.Height(); ++y) pixels.append(reinterpret_cast<const char*>(work.Row(y)), work.Width());
    return pixels;
}

}  // namespace

TEST_F(TownSceneTest, TheFairyKingdomsOverlayWinsOverALair)
{
    struct Case {
        bool fairy, lair;
        int overlay;
    };
    const Case cases[] = {
        {false, false, 0},
        {false, true, resources::IDS_TOWN_LAIR_OVERLAY},
        {true, false, resources::IDS_TOWN_FAIRY_OVERLAY},
        {true, true, resources::IDS_TOWN_FAIRY_OVERLAY},
    };
    CDibSurface work(624, 336, nullptr, nullptr);
    for (const Case& c : cases) {
        Enter(kTown);
        // Both conditions are written in every round, so nothing carries over from the case
        // before, and the last round has both at once.
        towns.FairyKingdomTown = c.fairy ? kTown : -1;
        towns.TownDungeonTable[kTown][5] = c.lair ? 54 : -1;
        towns.RedrawTownView(0);
        EXPECT_EQ(Pixels(surface), Expected(towns, work, kTown, c.overlay)) << c.fairy << c.lair;
    }
    EXPECT_TRUE(MessageBoxes().boxes.empty());
}

TEST_F(TownSceneTest, TheFairyLandShowsItsBackgroundAndFrameAndOnlyItsInn)
{
    CDibSurface work(624, 336, nullptr, nullptr);
    Enter(16);
    towns.RedrawTownView(0);
    const std::string street = Pixels(surface);
    EXPECT_EQ(street, Expected(towns, work, 16, 0));
    for (int kind : {FACILITY_WEAPON_SHOP, FACILITY_HOUSE, FACILITY_CASTLE_PRISON}) {
        towns.DrawFacilityPicture(16, kind, 0);
        EXPECT_EQ(Pixels(surface), street) << kind;
    }
    work.CopyFrom(surface, nullptr);
    work.DrawBitmapKeyed(16, 20, 428, 0, true);
    towns.DrawFacilityPicture(16, FACILITY_INN, 0);
    EXPECT_EQ(Pixels(surface), Pixels(work));
    // Without this the comparison above would also hold if neither side had drawn the inn.
    EXPECT_NE(Pixels(surface), street);
}

TEST_F(TownSceneTest, TheComposedPictureIsKeptUntilDropped)
{
    Enter(kTown);
    towns.RedrawTownView(0);
    const std::string first = Pixels(surface);
    // Row 15, column 15 of a plan 30 cells wide, index 465.
    towns.Town(kTown).Plan.Tiles[15 * 30 + 15] = 0;  // the plan changes ...
    // Cleared so that a match can only come from a new drawing, not from pixels still standing
    // there.
    surface.FillRect({0, 0, 624, 336}, 0);
    towns.RedrawTownView(0);
    EXPECT_EQ(Pixels(surface), first);  // ... the kept picture is shown
    towns.DropTownPicture();
    towns.RedrawTownView(0);
    EXPECT_NE(Pixels(surface), first);

    towns.TownViewOn = 0;
    surface.FillRect({0, 0, 624, 336}, 0);
    towns.RedrawTownView(0);
    EXPECT_EQ(surface.GetPixel(300, 150), 0);  // nothing while the view is off
}

TEST_F(TownSceneTest, ShowingDissolvesToTheTownAndHidingFadesToTheFrame)
{
    Enter(kTown);
    surface.FillRect({0, 0, 624, 336}, 7);
    towns.TownViewOn = 0;
    towns.ShowTownView(1);
    EXPECT_EQ(towns.TownViewOn, 1);
    EXPECT_EQ(Count("DissolveTo"), 1);
    EXPECT_EQ(surface.GetPixel(300, 150), 7);  // the window's own surface is left to the dissolve
    ASSERT_NE(towns.TownPicture, nullptr);
    // With 0 the view is shown without a dissolve, so the count stays at 1.
    towns.ShowTownView(0);
    EXPECT_EQ(Count("DissolveTo"), 1);
    towns.HideTownView();
    EXPECT_EQ(towns.TownViewOn, 0);
    EXPECT_EQ(Count("FadeToFrame"), 1);
}

TEST_F(TownSceneTest, EachFacilityShowsItsPicture)
{
    Enter(kTown);
    TownRecord& record = towns.Town(kTown);
    record.Nation = 2;
    CharRecord& player = roster.Record(kPlayer);
    struct Case {
        int kind;
        int houseOwner;  // 0 none, 1 the player, 2 the spouse
        int picture;     // 0: none
    };
    // The house pictures fit 416 + 3 * nation + size: 416 + 9 + 1 = 426 for the player's, 416 + 0
    // + 2 = 418 for the spouse's.
    const Case cases[] = {
        {FACILITY_INN, 0, 402},          {FACILITY_WEAPON_SHOP, 0, 403}, {FACILITY_ITEM_SHOP, 0, 404},
        {FACILITY_TEMPLE, 0, 405},       {FACILITY_TRAINING_HALL, 0, 406}, {FACILITY_INFORMATION_BROKER, 0, 407},
        {FACILITY_HOUSE, 0, 416},        // no house: entry 6, nation 0's smallest
        {FACILITY_HOUSE, 1, 426},        // the player's size 1 house of nation 3
        {FACILITY_HOUSE, 2, 418},        // the spouse's size 2 house of nation 0
        {FACILITY_CASTLE_PRISON, 0, 220}, {8, 0, 0},
    };
    CDibSurface blank(624, 336, nullptr, nullptr);
    CDibSurface work(624, 336, nullptr, nullptr);
    const int spouse = player.Spouse;
    for (const Case& c : cases) {
        // State 0 gives the player a house and -1 takes it away, so in the spouse's case only the
        // spouse's house is left to find.
        player.House.State = c.houseOwner == 1 ? 0 : -1;
        player.House.Size = 1;
        player.House.Nation = 3;
        if (c.houseOwner == 2) {
            player.Spouse = kPlayer + 1;
            roster.Record(kPlayer + 1).House = {kTown, 0, 0, 2, 0, 0, 0, 0};
        } else {
            player.Spouse = spouse;
        }
        blank.FillRect({0, 0, 624, 336}, 0);
        test.game.m_pVisualSurface = &blank;
        towns.DrawFacilityPicture(kTown, c.kind, 0);
        work.FillRect({0, 0, 624, 336}, 0);
        // Kind 8 has no picture: work stays at 0, so the facility must draw nothing.
        if (c.picture) work.DrawBitmapKeyed(16, 20, static_cast<unsigned>(c.picture), 0, true);
        EXPECT_EQ(Pixels(blank), Pixels(work)) << "kind " << c.kind << " owner " << c.houseOwner;
    }
    // blank ends with this test, so the game must point at the fixture's surface again.
    test.game.m_pVisualSurface = &surface;
    player.Spouse = spouse;
}

TEST_F(TownSceneTest, GroundCellsBeyondTheSheetsFramesAreStillDrawn)
{
    Enter(kTown);
    TownPlan& plan = towns.Town(kTown).Plan;
    // With 1 everywhere each cell counts as a street cell, and 14 * 30 + 14 = 434 of them come
    // before cell (14, 14).
    std::fill(std::begin(plan.Tiles), std::end(plan.Tiles), uint16_t{1});
    surface.FillRect({0, 0, 624, 336}, 0);
    towns.PictureSurface = &surface;
    towns.DrawTownMap(kTown);
    towns.FreeTownImages();
    // Cell (14, 14) is the 435th street cell drawn, far beyond the sheet's 128 frames.
    EXPECT_NE(surface.GetPixel(312, 192), 0);
}
