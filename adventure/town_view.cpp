// The town picture in the picture window: background, town map, overlay and
// frame composed once and kept, and the facility's picture over it.
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "base/dib_surface.h"
#include "base/repaint_target.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "resources/data_file_ids.h"
#include "resources/town_pictures.h"

using namespace towns_detail;

namespace {

// Composes the town picture and puts the picture of the current facility over it. RedrawTownView
// draws into whatever surface the game holds as its visual surface, and ShowTownView uses this to
// build the picture off screen first. The composed town is kept in TownPicture without the
// facility, so later redraws copy it and add only the facility. TownViewOn gates all drawing:
// while it is 0, RedrawTownView and DrawFacilityPicture return at once.
constexpr int kPictureWidth = 624;
constexpr int kPictureHeight = 336;

void Repaint(RepaintTarget* window)
{
    if (!window) return;
    window->Invalidate(false);
    window->UpdateWindow();
}

}  // namespace

void CTownManager::ShowTownView(int dissolve)
{
    // Has to be set before RedrawTownView is called, which otherwise draws nothing.
    TownViewOn = 1;
    CGame* game = GetGame();
    if (!game) return;
    CDibSurface composed(kPictureWidth, kPictureHeight, nullptr, nullptr);
    // If RedrawTownView finds no valid town, this is all that the dissolve shows.
    composed.DrawBitmapKeyed(0, 0, IDS_WI_VMAIN, -1, true);
    CDibSurface* own = game->m_pVisualSurface;
    // The game's surface is lent out only for this one redraw and put back right after it.
    game->m_pVisualSurface = &composed;
    RedrawTownView(0);
    game->m_pVisualSurface = own;
    // RedrawTownView left PictureSurface pointing at the local surface, which is gone when this
    // method returns.
    PictureSurface = own;
    if (dissolve == 1) Screen().DissolveTo(composed, 0);
}

void CTownManager::HideTownView()
{
    TownViewOn = 0;
    Screen().FadeToFrame();
}

void CTownManager::RedrawTownView(int repaint)
{
    if (!TownViewOn) return;
    CGame* game = GetGame();
    PictureWindow = Screen().GetPictureWindow();
    PictureSurface = game ? game->m_pVisualSurface : nullptr;
    const int town = game && game->m_pRoster ? PlayerTown() : -1;
    if (!PictureSurface || !IsTown(town)) return;
    CDibSurface& surface = *PictureSurface;

    // The kept picture is copied without a check of which town it shows, so it holds only while
    // the town and its overlay stay the same.
    if (TownPicture) {
        surface.CopyFrom(*TownPicture, nullptr);
    } else {
        Screen().BeginWaitCursor();
        surface.DrawBitmapKeyed(0, 0, resources::TownBackgroundId(town), -1, true);
        if (town < kFairyTown) {
            DrawTownMap(town);
            const int lair = TownDungeonTable[town][5];
            // The fairy overlay goes before the lair overlay, and a town gets at most one of them.
            if (town == FairyKingdomTown)
                surface.DrawBitmapKeyed(0, 0, resources::IDS_TOWN_FAIRY_OVERLAY, 0, true);
            else if (lair >= 52 && lair <= 56)
                surface.DrawBitmapKeyed(0, 0, resources::IDS_TOWN_LAIR_OVERLAY, 0, true);
        }
        surface.DrawBitmapKeyed(0, 0, IDS_WI_VMAIN, 0, true);
        // Copied before the facility is drawn, so that the kept picture can serve every facility.
        TownPicture = new CDibSurface(surface.Width(), surface.Height(), nullptr, nullptr);
        TownPicture->CopyFrom(surface, nullptr);
        Screen().EndWaitCursor();
    }

    if (CurrentFacility != FACILITY_NONE) DrawFacilityPicture(town, CurrentFacility, repaint);
    if (repaint) Repaint(PictureWindow);
}

// Picks an entry of FacilityPictureTable, where each nation has a block of ten and entry 40 is the
// fairy town's inn. Nation 2 with kind 3 gives 2 * 10 + 3 - 1 = 22, and the prison of nation 3
// gives 39. An entry left at -1 draws nothing.
void CTownManager::DrawFacilityPicture(int town, int kind, int repaint)
{
    if (!TownViewOn || !IsTown(town)) return;
    CGame* game = GetGame();
    CDibSurface* surface = game ? game->m_pVisualSurface : nullptr;
    if (!surface) return;
    int entry = -1;
    const int nation = Town(town).Nation;
    if (town == kFairyTown) {
        if (kind == FACILITY_INN) entry = 40;
    } else if (nation < 0 || nation > 3) {
        return;
    } else if (kind >= FACILITY_INN && kind <= FACILITY_INFORMATION_BROKER) {
        entry = nation * 10 + kind - 1;
    } else if (kind == FACILITY_HOUSE) {
        // Stays in use when neither the player nor the spouse has a house, or when size or nation
        // is out of range.
        entry = 6;
        const CCharRoster& roster = Roster();
        const int player = Player();
        int owner = -1;
        if (player >= 0 && roster.HasHouse(player))
            owner = player;
        else if (player >= 0 && roster.IsUsed(roster.Record(player).Spouse) && roster.HasHouse(roster.Record(player).Spouse))
            owner = roster.Record(player).Spouse;
        // The nation is that of the house, not of the town. Size 2 and nation 3 give 2 + 30 + 6 =
        // 38.
        if (owner >= 0) {
            const int size = roster.GetHouseSize(owner);
            const int houseNation = roster.GetHouseNation(owner);
            if (size >= 0 && size <= 2 && houseNation >= 0 && houseNation <= 3) entry = size + houseNation * 10 + 6;
        }
    } else if (kind == FACILITY_CASTLE_PRISON) {
        // The prison of the town's castle, whether or not the player owns a house.
        entry = 9 + 10 * nation;
    }
    if (entry < 0) return;
    surface->DrawBitmapKeyed(16, 20, static_cast<unsigned>(resources::FacilityPictureTable[entry]), 0, true);
    if (repaint) Repaint(Screen().GetPictureWindow());
}
