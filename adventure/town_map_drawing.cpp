// The town map: the plan's 30 x 30 cells drawn isometrically into the
// picture window's surface from the sheets of the nations, loaded on first
// use while composing and kept while the manager lives (at most the 36
// sheets there are), so that the next town is composed without a load.
#include "adventure/town_manager.h"
#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "resources/town_pictures.h"

namespace {

constexpr int kPlanSide = 30;
constexpr int kGroundSheets = 2;
constexpr int kBuildingSheet = 7;

void* LoadOnce(void*& image, unsigned id)
{
    if (!image) image = LoadDibFromSource(id, true);
    return image;
}

// The frames a sheet holds (8 to a row); 0 for a missing sheet.
int FrameCount(const void* sheet, int frameHeight)
{
    if (!sheet) return 0;
    const auto& h = *static_cast<const BITMAPINFOHEADER*>(sheet);
    if (h.biWidth <= 0 || h.biHeight <= 0) return 0;
    return (h.biWidth / resources::kTownFrameWidth) * (h.biHeight / frameHeight);
}

}  // namespace

void CTownManager::DrawTownMap(int town)
{
    if (town < 0 || town >= kFairyTown || !PictureSurface) return;
    const TownRecord& record = Town(town);
    const int nation = record.Castle ? record.Nation : GetLeadingNation(town);
    if (nation < 0 || nation > 3) return;
    CDibSurface& surface = *PictureSurface;
    surface.m_rcClip = {8, 8, 615, 327};
    int groundDrawn[kGroundSheets] = {0, 0};

    for (int y = 0; y < kPlanSide; ++y) {
        for (int x = 0; x < kPlanSide; ++x) {
            const int tile = record.Plan.Tiles[y * kPlanSide + x];
            const int sx = (x - y) * 24 + 288;
            const int sy = (x + y) * 12 - 196;
            void* sheet = nullptr;
            int frame = 0;
            if (tile == 1 || tile == 2) {
                void* ground = LoadOnce(NationImages[nation][tile - 1], resources::TownGroundSheetId(nation, tile - 1));
                const int frames = FrameCount(ground, resources::kGroundFrameHeight);
                // The running count of the code's cells, wrapped to the sheet.
                const int count = groundDrawn[tile - 1]++;
                if (frames > 0)
                    surface.DrawSheetFrame(count % frames, sx, (x + y) * 12 - 276, ground, resources::kTownFrameWidth,
                                           resources::kGroundFrameHeight, resources::kTownFramesPerRow);
                continue;
            }
            if (tile >= 32 && tile <= 95) {
                sheet = LoadOnce(NationImages[nation][kBuildingSheet], resources::TownBuildingSheetId(nation));
                frame = tile - 32;
            } else if (tile >= 256 && tile <= 895) {
                const int houseNation = (tile - 256) / 160;
                const int kind = (tile - 256) % 160 / 32;
                sheet = LoadOnce(NationImages[houseNation][kGroundSheets + kind],
                                 resources::TownHouseSheetId(houseNation, kind));
                frame = tile % 32;
            } else if (tile >= 896 && tile <= 1023) {
                const int group = (tile - 896) / 32;
                sheet = LoadOnce(SpecialImages[group], resources::TownSpecialSheetId(group));
                frame = tile % 32;
            }
            if (sheet)
                surface.DrawSheetFrame(frame, sx, sy, sheet, resources::kTownFrameWidth, resources::kTownFrameHeight,
                                       resources::kTownFramesPerRow);
        }
    }
}

void CTownManager::FreeTownImages()
{
    for (auto& nation : NationImages) {
        for (void*& image : nation) {
            FreeBlock(image);
            image = nullptr;
        }
    }
    for (void*& image : SpecialImages) {
        FreeBlock(image);
        image = nullptr;
    }
}
