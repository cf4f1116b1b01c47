// What the townsfolk say when there is no news: 104 sayings about the
// world, its towns, roads, dungeons, nations and customs, each under its
// speaker, and the ten sayings of the fairy land.
#pragma once

namespace resources {

// A speaker of at most 15 bytes and a text of at most 127 (code page 950).
struct Rumour {
    const char* Speaker;
    const char* Text;
};

constexpr int kTownRumourCount = 104;
constexpr int kFairyRumourCount = 10;

extern const Rumour kTownRumours[kTownRumourCount];
extern const Rumour kFairyRumours[kFairyRumourCount];

}  // namespace resources
