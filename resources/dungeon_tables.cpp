// The dungeons' static tables.
#include "resources/dungeon_tables.h"

namespace resources {

// Holds what is looked up by dungeon number or tile value: names, base tile sets, and what a tile
// blocks, how much it hurts and what class it has. The overlay attributes are not written out:
// MakeOverlayTables fills them from OverlayEntry while compiling, and TileClassOf sorts base
// values by range. Nothing here changes at run time, so no setup call is needed. The names are not
// unique: dungeons 66-69 share one, so only the index identifies a dungeon. The longest names have
// seven characters, 14 bytes in code page 950 plus the null.
const char* const kDungeonNameTable[kDungeonCount] = {
    "王族宮廷的遺跡", "熊穴的巢跡", "岩盤的裂縫", "陷沒洞窟",
    "信徒的墓場", "礦坑遺跡", "地下墓地", "採掘場遺跡",
    "勇者之墓", "迷走森林", "裁判的洞窟", "大洞窟",
    "巨大螞蟻的巢", "王家之墓", "處刑地遺跡", "黑暗的洞窟",
    "巨大斷層", "惡魔之腹", "供品的洞穴", "深深的廢礦坑",
    "貴族之館", "黑暗教會", "無人收容所", "謎之屋",
    "愚者的拘留場", "王之舊館", "儀式的迷宮", "先人之砦",
    "競技場遺跡", "魔術師之塔", "背德城遺跡", "盜賊的隱居",
    "狂者之村", "前世的宮殿", "命運之塔", "鐘乳洞",
    "前王的城跡", "水裂洞窟", "深水的洞穴", "深紅的峽谷",
    "炎之洞窟", "灼熱地獄", "湖上之祠", "水沒之都",
    "幻影的遺跡", "地下神殿", "無歸還的迷宮", "紅蓮的迷宮",
    "秩序的迷宮", "混沌的迷宮", "善的迷宮", "惡的迷宮",
    "虛神的洞窟", "魔神的洞窟", "死神的洞窟", "邪神的洞窟",
    "惡魔入口", "破滅的迷宮", "雷鳴的峽谷", "炎之龍穴",
    "瘟神之谷", "龍之巢穴", "臂力之塔", "智力之塔",
    "敏捷之塔", "山頂的廣場", "城堡的地下牢房", "城堡的地下牢房",
    "城堡的地下牢房", "城堡的地下牢房",
};

// The row is the dungeon, the column the floor. A row left out would be filled with zeros without
// a compile error and read as tile set 0.
const uint8_t kDungeonTileSetTable[kDungeonCount][kDungeonFloors] = {
    {20, 20, 20, 20, 20}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4},
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {21, 21, 21, 21, 21}, {0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2},
    {10, 10, 10, 10, 10}, {11, 11, 11, 11, 11}, {10, 10, 10, 10, 10}, {9, 9, 9, 9, 9}, {5, 5, 5, 5, 5},
    {22, 22, 22, 22, 22}, {8, 8, 8, 8, 8}, {10, 10, 10, 10, 10}, {12, 12, 12, 12, 12}, {11, 11, 11, 11, 11},
    {5, 5, 5, 5, 5}, {7, 7, 7, 7, 7}, {6, 6, 6, 6, 6}, {9, 9, 9, 9, 9}, {6, 6, 6, 6, 6},
    {1, 1, 1, 1, 1}, {23, 23, 23, 23, 23}, {1, 1, 1, 1, 1}, {12, 12, 12, 12, 12}, {2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {12, 12, 12, 12, 12}, {12, 12, 12, 12, 12}, {9, 9, 9, 9, 9},
    {12, 12, 12, 12, 12}, {13, 13, 13, 13, 13}, {8, 8, 8, 8, 8}, {15, 15, 15, 15, 15}, {16, 16, 16, 16, 16},
    {17, 17, 17, 17, 17}, {18, 18, 18, 18, 18}, {14, 14, 14, 14, 14}, {14, 14, 14, 14, 14}, {14, 14, 14, 14, 14},
    {14, 14, 14, 14, 14}, {14, 14, 14, 14, 14}, {14, 14, 14, 14, 14}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2},
    {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {19, 19, 19, 19, 19}, {19, 19, 19, 19, 19}, {19, 19, 19, 19, 19},
    {4, 4, 4, 4, 4}, {15, 15, 15, 15, 15}, {16, 16, 16, 16, 16}, {17, 17, 17, 17, 17}, {18, 18, 18, 18, 18},
};

namespace {

constexpr TileAttributes Both{1, 1, 0};
// The fields run movement, sight, damage, so this one stops a step but can be seen past.
constexpr TileAttributes Moves{1, 0, 0};
constexpr TileAttributes Sight{0, 1, 0};
constexpr TileAttributes Open{0, 0, 0};

// A hurting tile blocks neither movement nor sight, so it can be entered and seen past.
constexpr TileAttributes Hurts(int damage) { return TileAttributes{0, 0, damage}; }

}  // namespace

// Walls 0-4 and 8-12, pillars 16-19 and closed doors block both; barriers
// 5, 6, 13, 14 and the low obstacle 23 only movement; curtains 7 and 15 only
// sight; 20-22 hurt.
const TileAttributes kBaseTileAttributes[kBaseTileValues] = {
    Both, Both, Both, Both, Both, Moves, Moves, Sight,  // 0-7
    Both, Both, Both, Both, Both, Moves, Moves, Sight,  // 8-15
    Both, Both, Both, Both, Hurts(1), Hurts(1), Hurts(10), Moves,  // 16-23
    Open, Open, Open, Open, Open, Open, Open, Open,  // 24-31
    Open, Open, Open, Open, Open, Open, Open, Open,  // 32-39
    Both, Open, Both, Open, Both, Open, Both, Open,  // 40-47
    Open, Open, Open, Open, Open, Open, Open, Open,  // 48-55
    Open, Open, Open, Open, Open, Open, Open, Open,  // 56-63
};

namespace {

// Boxes and objects block movement; the wall-like objects 64-87 also block
// sight in the set of dungeons 52-57; the hazards 16-35 hurt only in their
// own animation frame (frame = table mod 3), 38 and 39 in every frame.
constexpr TileAttributes OverlayEntry(int table, int v)
{
    // Tables 3-5 repeat frames 0-2 for the second set, so table 4 is frame 1.
    const int frame = table % 3;
    // 11 (kOverlayRemains), 40 (kOverlayNothing) and 59 fall between these ranges and end as Open.
    if ((v >= 0 && v <= 10) || (v >= 12 && v <= 15) || v == 36 || v == 37 || (v >= 41 && v <= 58)
        || (v >= 60 && v <= 63) || (v >= 92 && v <= 111))
        return Moves;
    if (v >= 64 && v <= 87) return table >= 3 ? Both : Moves;
    if (v == 38 || v == 39) return Hurts(10);
    constexpr int kTripleDamage[7] = {8, 5, 12, 99, 10, 5, 5};
    // Each run of three values shares one damage, with one value for each frame. Value 26 gives 10
    // % 3 = 1 and 10 / 3 = 3, so it does 99 in frame 1 and is Open in frames 0 and 2. Value 34
    // starts the last run: index 6, damage 5, frame 0.
    if (v >= 16 && v <= 34 && (v - 16) % 3 == frame) return Hurts(kTripleDamage[(v - 16) / 3]);
    // 35 needs a line of its own: the formula above would place it in frame (35 - 16) % 3 = 1, but
    // it hurts in frame 2.
    if (v == 35 && frame == 2) return Hurts(5);
    return Open;
}

constexpr std::array<std::array<TileAttributes, kOverlayTileValues>, 6> MakeOverlayTables()
{
    // The empty braces zero the entries; before C++20 a constexpr function may not leave them
    // uninitialized.
    std::array<std::array<TileAttributes, kOverlayTileValues>, 6> tables{};
    for (int t = 0; t < 6; ++t)
        for (int v = 0; v < kOverlayTileValues; ++v) tables[t][v] = OverlayEntry(t, v);
    return tables;
}

}  // namespace

const std::array<std::array<TileAttributes, kOverlayTileValues>, 6> kOverlayTileAttributes = MakeOverlayTables();

// Values outside the ranges below, negative ones included, count as floor. The class does not tell
// whether a tile can be entered: pillars 16-19 block movement and sight in kBaseTileAttributes but
// are floor here.
int TileClassOf(int value)
{
    // This test has to come first, since 7 also lies in the wall range of the next line.
    if (value == 7 || value == 15) return TileClassSightBlocker;
    if (value >= 0 && value <= 14) return TileClassWall;
    if (value >= 32 && value <= 39) return TileClassRoom;
    // Even values are closed and odd ones open, in step with kBaseTileAttributes: 42 blocks
    // movement and sight, 43 nothing.
    if (value >= 40 && value <= 47) return value % 2 == 0 ? TileClassClosedDoor : TileClassOpenDoor;
    if (value >= 48 && value <= 51) return TileClassStairsBack;
    if (value >= 52 && value <= 55) return TileClassStairsOn;
    return TileClassFloor;
}

}  // namespace resources
