// The dungeons' static tables (names, tile sets, tile attributes, tile
// classes) and the layout of a dungeon map file, shared by the game and the
// data generator that writes the maps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kDungeonCount = 70;
constexpr int kDungeonFloors = 5;
constexpr int kDungeonSide = 64;

// Whether the cell lies on one of the floors' maps.
inline bool InsideMap(int floor, int x, int y)
{
    return floor >= 0 && floor < kDungeonFloors && x >= 0 && x < kDungeonSide && y >= 0 && y < kDungeonSide;
}
constexpr int kFloorCells = kDungeonSide * kDungeonSide;
constexpr int kDungeonCells = kDungeonFloors * kFloorCells;
constexpr int kDungeonGroups = 32;
constexpr int kDungeonBoxes = 16;
constexpr int kDungeonTraps = 16;
constexpr int kBaseTileValues = 64;
constexpr int kOverlayTileValues = 128;
constexpr int kOverlayNothing = 40;
constexpr int kOverlayRemains = 11;

// A place of a trap, box or group in a map file.
struct DungeonPlace {
    int32_t Floor;
    int32_t X;
    int32_t Y;
};

// A dungeon map file as it lies on disk (little-endian).
struct DungeonMapFile {
    int32_t EntranceFloor;
    int32_t ArrivalFloor;
    int32_t EntranceX;
    int32_t EntranceY;
    int32_t SpecialFloor;
    int32_t SpecialX;
    int32_t SpecialY;
    int32_t EntranceFacing;
    int32_t Reserved;
    int32_t SizeClass;
    DungeonPlace TrapPlaces[kDungeonTraps];
    DungeonPlace BoxPlaces[kDungeonBoxes];
    DungeonPlace GroupPlaces[kDungeonGroups];
    uint8_t Base[kDungeonFloors][kFloorCells];
    uint8_t Overlay[kDungeonFloors][kFloorCells];
    uint8_t Flags[kDungeonFloors][kFloorCells];
};

static_assert(sizeof(DungeonMapFile) == 62248, "DungeonMapFile is a file format");
static_assert(offsetof(DungeonMapFile, SizeClass) == 36);
static_assert(offsetof(DungeonMapFile, TrapPlaces) == 40);
static_assert(offsetof(DungeonMapFile, BoxPlaces) == 232);
static_assert(offsetof(DungeonMapFile, GroupPlaces) == 424);
static_assert(offsetof(DungeonMapFile, Base) == 808);
static_assert(offsetof(DungeonMapFile, Overlay) == 21288);
static_assert(offsetof(DungeonMapFile, Flags) == 41768);

// The cell flags of the map the party is in.
enum DungeonCellFlags : uint8_t {
    CellVisible = 0x01,
    CellBlocksSight = 0x02,
    CellBlocksMovement = 0x04,
    CellSolid = 0x08,
    CellExaminable = 0x10,
    CellLocked = 0x20,
    CellExplored = 0x80,
};

// The classes of base tile values.
enum TileClass : int {
    TileClassFloor = 0,
    TileClassWall = 1,
    TileClassRoom = 3,
    TileClassClosedDoor = 4,
    TileClassOpenDoor = 5,
    TileClassStairsBack = 6,
    TileClassStairsOn = 7,
    TileClassSightBlocker = 8,
};

// A tile value's attributes.
struct TileAttributes {
    int32_t BlocksMovement;
    int32_t BlocksSight;
    int32_t Damage;
};

namespace resources {

// The dungeon names, code page 950, each fitting a 16-byte field.
extern const char* const kDungeonNameTable[kDungeonCount];
// The base tile set (0-23) of each dungeon's five floors.
extern const uint8_t kDungeonTileSetTable[kDungeonCount][kDungeonFloors];
// The base plane's attributes, and the overlay plane's six tables (frames
// 0-2 of the nations' sets, then frames 0-2 of the set of dungeons 52-57).
extern const TileAttributes kBaseTileAttributes[kBaseTileValues];
extern const std::array<std::array<TileAttributes, kOverlayTileValues>, 6> kOverlayTileAttributes;

// The class of a base tile value.
int TileClassOf(int value);

}  // namespace resources
