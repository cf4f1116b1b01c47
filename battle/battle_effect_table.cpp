// The table of the effect animations shown on one fighter.
#include "battle/battle_effects.h"

namespace {

using F = EffectFinal;
using O = EffectOffset;

// Geometry shared by the tall sheets, with seven frames to a row in two rows. Picture 0 is a
// filler that Sheet() replaces, so this constant is not meant to stand in a row by itself.
constexpr EffectSheet kTall7{0, 96, 352, 7, 2};

// Takes the size and layout from geometry and ignores its Picture. Being constexpr, it lets rows
// that differ in the picture alone stay part of a compile-time table.
constexpr EffectSheet Sheet(int picture, const EffectSheet& geometry)
{
    return {picture, geometry.Width, geometry.Height, geometry.PerRow, geometry.Rows};
}

// Steps count down: the row of type 39 starts at step 9, plays sound 20 at step 8, strikes the
// fighter at step 5 and shows its last frame at step 1. First has to agree with the step that the
// event handlers queue for the same type, so change both together. Event names a single event even
// where two lead to a type: type 68 lists 89, yet event 43 starts it as well. Short Flash and
// Final lists are filled with zeros, which mean no flash and EffectFinal::None.
constexpr EffectAnimation kEffects[] = {
    // type, event, first, last, underlay, sheet, second, mode, colour, offset, sound, at, hit, flash, final
    {3, 41, 15, 2, 0, Sheet(8195, kTall7), 0, 2, 255, O::Centred, 29, 14, HitAtEnd, {}, {F::ModeReset}},
    {4, 42, 15, 2, 0, Sheet(8196, kTall7), 0, 2, 255, O::Centred, 13, 14, HitAtEnd, {}, {F::ModeReset}},
    {52, 71, 15, 2, 0, Sheet(8195, kTall7), 0, 2, 255, O::Centred, 29, 14, HitChainStart, {}, {F::ModeReset}},
    {39, 57, 9, 1, 0, {8300, 96, 304, 9, 1}, 0, 0, 255, O::Centred, 20, 8, 5, {}, {}},
    {45, 61, 15, 2, 0, Sheet(8301, kTall7), 0, 9, 255, O::Centred, 21, 14, 4, {}, {F::ModeReset}},
    {40, 58, 11, 2, 0, {8302, 52, 100, 4, 3}, 0, 2, 255, O::Lifted1, 24, 10, HitNone, {118, 122, 126},
     {F::OffsetReset, F::FlashReset, F::ModeReset, F::FrameZero, F::Report102Or105, F::Windows}},
    {41, 59, 11, 2, 0, {8303, 52, 100, 4, 3}, 0, 2, 255, O::Lifted2, 23, 10, HitNone, {},
     {F::OffsetReset, F::ModeReset, F::FrameZero, F::Report107, F::Windows}},
    {47, 66, 11, 2, 0, {8421, 96, 176, 4, 3}, 0, 0, 255, O::Lifted3, 26, 10, HitNone, {43, 45, 47},
     {F::FlashReset, F::OffsetReset, F::Report102Or105, F::Windows}},
    {48, 67, 11, 2, 0, {8420, 52, 100, 4, 3}, 0, 2, 255, O::Lifted2, 27, 10, HitNone, {},
     {F::OffsetReset, F::ModeReset, F::FrameZero, F::Report107, F::Windows}},
    {55, 78, 20, 2, 0, {8501, 96, 144, 5, 2}, 0, 0, 255, O::Lifted1, 32, 19, HitNone, {},
     {F::OffsetReset, F::OwnNumber, F::Report107}},
    {56, 79, 20, 2, 0, {8501, 96, 144, 5, 2}, 0, 1, 106, O::Lifted1, 34, 19, HitNone, {},
     {F::OffsetReset, F::Report107, F::ModeReset}},
    {62, 85, 11, 2, 0, {8600, 112, 112, 4, 3}, 0, 0, 255, O::ByClass, 40, 10, HitNone, {},
     {F::ModeReset, F::OffsetReset, F::Report102, F::Windows}},
    {63, 86, 15, 2, 0, Sheet(8601, kTall7), 0, 9, 255, O::Centred, 37, 14, HitNone, {184, 187, 190},
     {F::FlashReset, F::Windows, F::Report102Or105}},
    {64, 87, 15, 2, 0, Sheet(8602, kTall7), 0, 9, 255, O::Centred, 38, 14, HitNone, {152, 155, 158},
     {F::FlashReset, F::Windows, F::Report102Or105}},
    {68, 89, 30, 4, 0, {8604, 112, 112, 9, 3}, 0, 3, 255, O::Lifted1, 41, 28, 7, {},
     {F::OffsetReset, F::Windows, F::NumberOfCause}},
    {69, 90, 11, 2, 0, {8605, 224, 256, 4, 2}, 8606, 0, 255, O::Centred, 42, 10, HitWhenTookHold, {},
     {F::ReleasePictures, F::ModeReset, F::OffsetReset}},
    {50, 76, 25, 2, 0, {8705, 96, 176, 8, 3}, 0, -1, 255, O::Centred, 29, 24, HitAtEnd, {}, {F::ModeReset}},
    {51, 77, 25, 2, 0, {8705, 96, 176, 8, 3}, 0, -1, 255, O::Centred, 29, 24, HitChainStart, {}, {F::ModeReset}},
    {42, 65, 33, 2, 0, {8706, 96, 144, 8, 4}, 0, -1, 255, O::Centred, 43, 32, HitAtEnd, {}, {F::ModeReset}},
    {5, 46, 41, 2, 0, {8707, 96, 352, 10, 2}, 8708, 0, 255, O::Centred, -1, 0, 4, {},
     {F::ReleasePictures, F::ModeReset}},
    {7, 48, 6, 1, 0, {8230, 160, 160, 5, 2}, 0, 0, 255, O::Centred, 18, 5, 2, {}, {F::ModeReset}},
    {6, 47, 22, 3, 0, {8733, 96, 352, 10, 2}, 0, 0, 255, O::Centred, 34, 18, HitNone, {}, {F::NewDecision}},
    {65, 92, 33, 1, 0, {8715, 112, 152, 8, 4}, 8716, 0, 255, O::Lifted4, 39, 32, HitNone, {},
     {F::Windows, F::Report102}},
    {66, 88, 23, 2, 0, {8603, 112, 112, 4, 3}, 0, 2, 255, O::Lifted4, 39, 22, 4, {},
     {F::ModeReset, F::OffsetReset, F::Windows, F::NumberOfCause}},
    {58, 81, 17, 2, 0, {0, 0, 0, 0, 0}, 0, 2, 255, O::Circling, 36, 16, HitAtEnd, {},
     {F::ModeReset, F::OffsetReset}},
    {57, 80, 9, 2, 1, {8500, 96, 128, 4, 2}, 0, 3, 255, O::Barrier, 35, 8, HitNone, {},
     {F::Report107, F::ModeReset, F::OffsetReset, F::MagicDefenseUp, F::Windows}},
    {89, 55, 25, 2, 1, {8731, 96, 128, 8, 3}, 8732, 0, 255, O::Centred, 46, 21, HitNone, {}, {F::Report105}},
    {104, 121, 15, 9, 0, {8700, 96, 184, 7, 1}, 0, 2, 255, O::Centred, 47, 14, HitNone, {},
     {F::Report107ChainStart, F::Windows, F::ModeReset}},
};

}  // namespace

// A linear search in which the first match wins, so a second row with the same type would not be
// reached. The pointer refers to the static table: it stays valid for the whole run and must not
// be freed.
const EffectAnimation* FindEffectAnimation(int type)
{
    // The row is bound by reference because its address is returned; a copy would be gone once the
    // loop ended.
    for (const EffectAnimation& row : kEffects)
        if (row.Type == type) return &row;
    // Reaction type 9, for one, has no row, so callers have to test for null.
    return nullptr;
}
