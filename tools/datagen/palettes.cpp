/*
 * Builds 256-colour tables from short lists of three-colour ramps. Shared lays down the entries
 * that all palettes have in common, and ScenePalette fills one scene's ramps into a copy of them.
 * IsSharedIndex draws the line between the two groups, and both index lists are derived from it on
 * first use. The ramp tables have to respect that same line, because Fill writes wherever a ramp
 * tells it to and a stray start or count would overwrite shared entries.
 */
#include "tools/datagen/palettes.h"

#include <algorithm>

namespace datagen {

namespace {

// A run of entries shading from its first colour through its middle colour to
// its last, evenly.
struct Ramp {
    int start;
    int count;
    Rgb first, middle, last;
};

// Goes num / den of the way from a to b, rounded to the nearest whole number by the added den / 2.
// From 206 to 72 at 1 of 3 it gives (412 + 72 + 1) / 3 = 161. den must be above zero, and num must
// lie within 0 to den for the result to stay between a and b.
uint8_t Mix(uint8_t a, uint8_t b, int num, int den)
{
    return static_cast<uint8_t>((a * (den - num) + b * num + den / 2) / den);
}

void Fill(Palette& p, const Ramp& ramp)
{
    // The entry at half takes the middle colour exactly. With 8 entries half is 3: entries 0-3 run
    // from first to middle in three steps, 4-7 from middle to last in four. An even count
    // therefore has one more step in its second part.
    const int half = (ramp.count - 1) / 2;
    for (int i = 0; i < ramp.count; ++i) {
        Rgb from = ramp.first, to = ramp.middle;
        // For a run of one or two entries half is 0, and the lower bound of 1 prevents a division
        // by zero. Entry 0 then takes the first colour, and a second entry takes the last.
        int num = i, den = std::max(half, 1);
        if (i > half) {
            from = ramp.middle;
            to = ramp.last;
            num = i - half;
            den = ramp.count - 1 - half;
        }
        // The index isn't checked, so start + count must not pass 256.
        p[ramp.start + i] = {Mix(from.r, to.r, num, den), Mix(from.g, to.g, num, den), Mix(from.b, to.b, num, den)};
    }
}

// The Windows static colours at both ends, the gauge colours and the
// interface ramps.
const Ramp kSharedRamps[] = {
    {kGreen, 8, {206, 240, 168}, {72, 168, 64}, {14, 52, 22}},
    {kRed, 8, {255, 196, 172}, {208, 48, 36}, {60, 6, 8}},
    {kBlue, 8, {196, 220, 255}, {64, 112, 216}, {14, 20, 76}},
    {kGold, 8, {255, 248, 190}, {232, 176, 48}, {92, 56, 8}},
    {kParchment, 16, {252, 246, 224}, {214, 182, 128}, {44, 26, 14}},
    {kGrey, 16, {248, 248, 246}, {128, 128, 130}, {8, 8, 10}},
    {kViolet, 8, {240, 206, 255}, {150, 72, 200}, {36, 8, 52}},
    {kTeal, 8, {196, 250, 236}, {40, 168, 150}, {6, 50, 48}},
};

Palette Shared()
{
    // Starts all black, which is what the scene entries remain until a caller fills them.
    Palette p{};
    const Rgb low[10] = {{0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                         {128, 0, 128}, {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240}};
    const Rgb high[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
                          {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
    std::copy(low, low + 10, p.begin());
    // Ten entries from 246 reach exactly to 255, the end of the table.
    std::copy(high, high + 10, p.begin() + 246);
    // The gauge indexes 10-15 follow directly on the ten low colours, so neither group overwrites
    // the other.
    p[kGaugeBar] = {56, 184, 80};
    p[kGaugeWarning] = {224, 48, 40};
    p[kGaugeRaised] = {104, 184, 240};
    p[kGaugeLowered] = {208, 120, 48};
    p[kGaugeOverLimit] = {244, 204, 64};
    p[kGaugeEmpty] = {40, 34, 30};
    for (const Ramp& r : kSharedRamps) Fill(p, r);
    return p;
}

// Each scene's own entries: 16-31, 64-95 (four ramps of 8), 128-191 (four
// ramps of 16) and 208-245.
const Ramp kCity[] = {
    {16, 16, {232, 244, 255}, {132, 184, 236}, {38, 74, 150}},      // sky
    {64, 8, {214, 240, 150}, {112, 176, 64}, {30, 72, 24}},          // lawn
    {72, 8, {250, 190, 150}, {196, 86, 48}, {84, 28, 18}},           // roof tiles
    {80, 8, {190, 236, 240}, {64, 150, 184}, {16, 50, 84}},          // water
    {88, 8, {150, 200, 110}, {52, 118, 56}, {10, 40, 24}},           // foliage
    {128, 16, {252, 248, 236}, {186, 176, 160}, {56, 50, 46}},       // plaster and stone
    {144, 16, {236, 200, 150}, {150, 96, 50}, {40, 22, 10}},         // timber
    {160, 16, {226, 236, 170}, {126, 168, 78}, {28, 58, 24}},        // fields
    {176, 16, {244, 226, 190}, {178, 146, 100}, {62, 46, 30}},       // roads and earth
    {208, 8, {200, 210, 230}, {104, 118, 150}, {30, 36, 56}},        // slate
    {216, 8, {240, 170, 140}, {168, 70, 50}, {64, 20, 16}},          // brick
    {224, 8, {200, 210, 255}, {70, 90, 200}, {20, 20, 80}},          // banners
    {232, 8, {255, 220, 140}, {226, 130, 40}, {96, 40, 10}},         // autumn leaves
    {240, 6, {255, 252, 210}, {255, 214, 100}, {200, 120, 30}},      // lantern light
};
// Splits 128-143 into two ramps of 8 and joins 208-239 into two of 16, unlike the city and dungeon
// tables. It still covers the same 150 entries.
const Ramp kMap[] = {
    {16, 16, {150, 220, 230}, {48, 120, 190}, {10, 30, 84}},         // sea, shallows to deep
    {64, 8, {210, 236, 150}, {124, 180, 80}, {48, 100, 40}},         // plains
    {72, 8, {150, 196, 110}, {50, 120, 60}, {12, 46, 26}},           // forest
    {80, 8, {252, 236, 190}, {222, 190, 120}, {140, 100, 50}},       // desert
    {88, 8, {255, 255, 255}, {214, 226, 240}, {140, 160, 190}},      // snow
    {128, 8, {170, 230, 230}, {100, 180, 210}, {40, 110, 170}},      // coastal sea
    {136, 8, {250, 236, 200}, {220, 200, 150}, {160, 140, 100}},     // beaches
    {144, 16, {236, 226, 210}, {150, 130, 110}, {50, 40, 34}},       // mountains
    {160, 16, {220, 232, 160}, {140, 170, 80}, {50, 80, 30}},        // hills
    {176, 16, {248, 236, 206}, {196, 160, 110}, {76, 50, 26}},       // map parchment and roads
    {208, 16, {130, 200, 230}, {40, 100, 180}, {8, 26, 80}},         // open sea
    {224, 16, {120, 190, 200}, {36, 110, 140}, {6, 34, 56}},         // sea in shadow
    {240, 6, {240, 250, 255}, {200, 230, 245}, {150, 200, 230}},     // foam
};
// Uses the same starts and counts as kCity, so only the colours differ between the two.
const Ramp kDungeon[] = {
    {16, 16, {120, 124, 150}, {46, 48, 70}, {4, 4, 10}},             // darkness
    {64, 8, {190, 220, 130}, {90, 140, 60}, {20, 44, 20}},           // moss
    {72, 8, {255, 250, 190}, {250, 160, 40}, {120, 30, 6}},          // torch fire
    {80, 8, {150, 210, 210}, {40, 110, 120}, {6, 30, 40}},           // cave water
    {88, 8, {255, 160, 110}, {200, 40, 20}, {60, 6, 6}},             // lava and blood
    {128, 16, {210, 214, 224}, {112, 118, 136}, {22, 24, 32}},       // cold stone
    {144, 16, {230, 200, 170}, {140, 100, 80}, {34, 22, 18}},        // brick
    {160, 16, {210, 190, 150}, {120, 98, 66}, {30, 22, 14}},         // earth
    {176, 16, {230, 190, 130}, {130, 84, 40}, {30, 16, 6}},          // old wood
    {208, 8, {240, 200, 255}, {150, 80, 220}, {40, 10, 70}},         // crystal
    {216, 8, {255, 250, 230}, {220, 206, 170}, {120, 106, 80}},      // bone
    {224, 8, {230, 170, 120}, {160, 80, 40}, {60, 26, 12}},          // rust
    {232, 8, {210, 255, 150}, {110, 200, 60}, {30, 70, 10}},         // slime
    {240, 6, {255, 255, 230}, {200, 240, 255}, {120, 200, 255}},     // glow
};
// Covers one entry fewer than the other scenes: its first ramp starts at 17, and ScenePalette sets
// entry 16 by itself.
const Ramp kBattle[] = {
    {17, 15, {160, 160, 190}, {88, 88, 116}, {24, 24, 40}},          // shadow ramp (16 is the dark fill)
    {64, 8, {214, 240, 150}, {104, 168, 64}, {24, 60, 20}},          // grass
    {72, 8, {252, 236, 190}, {214, 176, 110}, {110, 76, 36}},        // sand
    {80, 8, {255, 255, 255}, {190, 214, 240}, {80, 110, 160}},       // snow and ice
    {88, 8, {255, 224, 196}, {220, 160, 120}, {100, 56, 36}},        // skin
    {128, 16, {230, 206, 170}, {140, 104, 70}, {36, 24, 14}},        // earth
    {144, 16, {255, 250, 180}, {226, 196, 60}, {90, 70, 10}},        // light and sparks
    {160, 16, {210, 214, 224}, {112, 118, 136}, {22, 24, 32}},       // stone
    {176, 16, {210, 255, 170}, {110, 190, 60}, {24, 60, 20}},        // venom
    {208, 16, {230, 244, 255}, {120, 170, 230}, {30, 50, 110}},      // sky
    {224, 8, {255, 240, 160}, {250, 120, 30}, {120, 20, 6}},         // fire
    {232, 8, {190, 236, 250}, {60, 140, 200}, {10, 40, 80}},         // water
    {240, 6, {255, 230, 255}, {230, 160, 255}, {140, 70, 200}},      // magic light
};

// The indexes come out in ascending order, 106 of them for shared and 150 for the scene.
// WithOwnPalette relies on the second count as its number of colours.
std::vector<int> Collect(bool shared)
{
    std::vector<int> out;
    for (int i = 0; i < 256; ++i)
        if (IsSharedIndex(i) == shared) out.push_back(i);
    return out;
}

}  // namespace

// Meant for 0-255. Numbers outside that range also answer true, since the first and last tests are
// open-ended.
bool IsSharedIndex(int i)
{
    return i < 16 || (i >= 32 && i < 64) || (i >= 96 && i < 128) || (i >= 192 && i < 208) || i >= 246;
}

// The list is built once, on the first call, and lives until the program ends, so callers may keep
// the reference or a pointer to it.
const std::vector<int>& SharedIndexes()
{
    static const std::vector<int> indexes = Collect(true);
    return indexes;
}

// Built once like SharedIndexes, and its exact complement within 0-255.
const std::vector<int>& SceneIndexes()
{
    static const std::vector<int> indexes = Collect(false);
    return indexes;
}

// Returned by value, so the caller may overwrite the scene entries without touching another
// palette.
Palette SharedOnlyPalette()
{
    return Shared();
}

// The shared entries go in first and the scene's ramps land beside them, because no ramp table
// reaches a shared index.
Palette ScenePalette(Scene scene)
{
    Palette p = Shared();
    switch (scene) {
    case Scene::City:
        for (const Ramp& r : kCity) Fill(p, r);
        break;
    case Scene::Map:
        for (const Ramp& r : kMap) Fill(p, r);
        break;
    case Scene::Dungeon:
        for (const Ramp& r : kDungeon) Fill(p, r);
        break;
    case Scene::Battle:
        // The battle ramps leave this entry out, so without this line it would stay pure black.
        p[16] = {10, 8, 18};
        for (const Ramp& r : kBattle) Fill(p, r);
        break;
    }
    return p;
}

}  // namespace datagen
