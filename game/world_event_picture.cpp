// The full-screen event pictures: births, victories, heroes, endings. The
// picture is framed by the mesh on the picture window, under its own colours
// and effect, with the music paused until the player has read its text.
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/geometry.h"
#include "resources/data_file_ids.h"

namespace {

constexpr int kEventPaletteSlot = 5;
// The effects of pictures 0-11; the others play none.
constexpr int kPictureEffects[12] = {940, 966, 967, 968, 969, 940, 974, 941, 941, 941, 941, 965};

void DrawEventPicture(CDibSurface& target, const CDibSurface& picture, const CDibSurface& mesh)
{
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 19; ++i) {
            const platform::POINT at{8 + 32 * i, 8 + 32 * j};
            target.CopyFrom(mesh, &at);
        }
    }
    const platform::POINT at{14, 14};
    target.CopyFrom(picture, &at);
}

}  // namespace

void CWorld::ShowEventPicture(int picture, const char* text, const char* speaker)
{
    const bool known = picture >= 0 && picture <= 23;
    const bool hasEffect = picture >= 0 && picture <= 11;
    CGraphicsManager* graphics = CGraphicsManager::Instance();
    HideSheetWindows();
    Screen().RedrawFrame();
    if (known) {
        const unsigned pictureId = IDS_IV_00 + static_cast<unsigned>(picture);
        const CDibSurface image(pictureId, graphics, nullptr, true);
        const CDibSurface mesh(IDS_S_MESH, graphics, nullptr, true);
        if (graphics) {
            graphics->LoadPalette(pictureId, kEventPaletteSlot, true);
            graphics->SetCurrentPalette(kEventPaletteSlot);
        }
        CGame* game = GetGame();
        if (game && game->m_pVisualSurface)
            DrawEventPicture(*game->m_pVisualSurface, image, mesh);
    }
    const int track = Screen().GetCurrentCdTrack();
    Screen().StopCdMusic(0);
    if (hasEffect)
        Screen().PlayEffect(kPictureEffects[picture], 0);
    Screen().RedrawFrame();
    ShowMessage(text, speaker);

    if (graphics)
        graphics->SetCurrentPalette(0);
    if (hasEffect)
        Screen().StopEffects();
    if (track != 0)
        Screen().PlayCdTrack(track, 1);
    if (picture >= 8 && picture <= 11)
        EndingShown = 1;
    ShowSheetWindows();
}

void CWorld::HideSheetWindows() { Screen().HideSheetWindows(); }

void CWorld::ShowSheetWindows() { Screen().ShowSheetWindows(); }
