// The game's palettes: the four scene palettes of slots 0-3 (towns, world
// map, dungeons, battle) and the rules every one-off picture's own palette
// follows. resources/palettes.md describes the layout; this is its table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace datagen {

struct Rgb {
    uint8_t r, g, b;
};
using Palette = std::array<Rgb, 256>;

enum class Scene { City = 0, Map = 1, Dungeon = 2, Battle = 3 };

// The palette of a scene: the shared entries (system colours, gauge colours,
// interface ramps) and the scene's own ramps.
Palette ScenePalette(Scene scene);

// The indexes every palette holds alike: 0-15, the interface ramps 32-63,
// 96-127 and 192-207, and 246-255. Pictures that windows show under any
// palette (frames, backgrounds, icons) are drawn with these only.
const std::vector<int>& SharedIndexes();
// The indexes a scene (or a one-off picture) colours as it likes: 16-31,
// 64-95, 128-191 and 208-245.
const std::vector<int>& SceneIndexes();
bool IsSharedIndex(int index);

// A palette with the shared entries filled and the scene entries black, for
// one-off pictures that choose their own colours for the scene entries.
Palette SharedOnlyPalette();

// Gauge colours, indexes the gauge bars use directly.
enum GaugeIndex : uint8_t {
    kGaugeBar = 10,
    kGaugeWarning = 11,
    kGaugeRaised = 12,
    kGaugeLowered = 13,
    kGaugeOverLimit = 14,
    kGaugeEmpty = 15,
};

// The interface ramps, light to dark.
enum RampStart : uint8_t {
    kGreen = 32,      // 8 entries
    kRed = 40,        // 8
    kBlue = 48,       // 8
    kGold = 56,       // 8
    kParchment = 96,  // 16: parchment (96-103) into wood brown (104-111)
    kGrey = 112,      // 16: near white to near black
    kViolet = 192,    // 8
    kTeal = 200,      // 8
};

}  // namespace datagen
