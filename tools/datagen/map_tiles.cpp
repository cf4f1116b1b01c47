/*
 * Paints a 128 x 32 sheet of 256 small tiles directly in palette indices and writes it as one
 * picture. MapTiles goes through the base tiles by class, then gives the upper half a common mark,
 * and last paints over the first few of those with their own signs. Fill, Dot and Mark turn a tile
 * number into sheet pixels, so callers work in tile coordinates from 0 to 3.
 */
#include "tools/datagen/map_tiles.h"

#include <cstdint>

#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

// Tiles in a row of the sheet: tile 130 is in column 2 of row 4, so its corner is at pixel (8,
// 16).
constexpr int kPerRow = 32;

void Fill(IndexedImage& sheet, int tile, uint8_t index)
{
    const int left = (tile % kPerRow) * 4, top = (tile / kPerRow) * 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) sheet.At(left + x, top + y) = index;
}

void Dot(IndexedImage& sheet, int tile, int x, int y, uint8_t index)
{
    sheet.At((tile % kPerRow) * 4 + x, (tile / kPerRow) * 4 + y) = index;
}

// A 2 x 2 mark in the middle of a tile on a floor.
void Mark(IndexedImage& sheet, int tile, uint8_t index)
{
    // The whole tile is repainted, so a mark also erases what the tile held.
    Fill(sheet, tile, Paper(2));
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) Dot(sheet, tile, x, y, index);
}

IndexedImage MapTiles()
{
    IndexedImage sheet(kPerRow * 4, 256 / kPerRow * 4, Paper(2));
    // Tiles 64 to 127 aren't visited and keep the sheet's background.
    for (int tile = 0; tile < 64; ++tile) {
        switch (resources::TileClassOf(tile)) {
        case TileClassWall: Fill(sheet, tile, Paper(14)); break;
        case TileClassRoom: Fill(sheet, tile, Paper(4)); break;
        case TileClassClosedDoor:
            Fill(sheet, tile, Paper(2));
            // The closed door's bar fills the two middle rows; the open door below has its gold on
            // the left and right columns.
            for (int i = 0; i < 4; ++i) Dot(sheet, tile, i, 1, GoldIx(6)), Dot(sheet, tile, i, 2, GoldIx(6));
            break;
        case TileClassOpenDoor:
            Fill(sheet, tile, Paper(2));
            for (int i = 0; i < 4; ++i) Dot(sheet, tile, 0, i, GoldIx(4)), Dot(sheet, tile, 3, i, GoldIx(4));
            break;
        case TileClassStairsBack:
        case TileClassStairsOn:
            Fill(sheet, tile, static_cast<uint8_t>(kBlue + 2));
            for (int i = 0; i < 4; ++i) Dot(sheet, tile, i, 1, static_cast<uint8_t>(kBlue + 5)), Dot(sheet, tile, i, 3, static_cast<uint8_t>(kBlue + 5));
            break;
        case TileClassSightBlocker: Fill(sheet, tile, Grey(9)); break;
        default: Fill(sheet, tile, Paper(2)); break;
        }
    }
    // This must come before the special markers, which replace tiles 128 to 132 of this range.
    for (int overlay = 0; overlay < 128; ++overlay) Mark(sheet, 128 + overlay, Grey(10));
    Mark(sheet, 128, GoldIx(2));  // a closed box
    // Dot changes single pixels, so the grey mark has to be cleared before the rim is drawn.
    Fill(sheet, 129, Paper(2));   // an opened box: its rim only
    for (int i = 0; i < 4; ++i) Dot(sheet, 129, i, 0, GoldIx(5)), Dot(sheet, 129, i, 3, GoldIx(5));
    Mark(sheet, 130, static_cast<uint8_t>(kRed + 2));  // a group
    Fill(sheet, 131, static_cast<uint8_t>(kGreen + 6));  // the party, with a bright heart
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) Dot(sheet, 131, x, y, static_cast<uint8_t>(kGreen + 1));
    Fill(sheet, 132, Paper(2));  // a trap: a cross
    // Both diagonals at once: row 0 gets x 0 and 3, row 1 gets x 1 and 2.
    for (int i = 0; i < 4; ++i) Dot(sheet, 132, i, i, static_cast<uint8_t>(kViolet + 3)), Dot(sheet, 132, 3 - i, i, static_cast<uint8_t>(kViolet + 3));
    return sheet;
}

}  // namespace

void WriteMapTiles(Output& out) { out.WritePicture(IDS_WP_MDICO, MapTiles(), ScenePalette(Scene::City)); }

}  // namespace datagen
