// The effect animations shown on one fighter: for every reaction type the
// event that starts it, its first step, its picture and frame geometry, its
// layer mode, where the layer sits, its sound, when the fighter is struck,
// its flashes and what its end resets and reports.
#pragma once

#include <cstdint>

// A picture sheet and its frame geometry.
struct EffectSheet {
    int32_t Picture;  // string id
    int32_t Width;
    int32_t Height;
    int32_t PerRow;
    int32_t Rows;
};

// Where the layer sits over the fighter's feet.
enum class EffectOffset {
    Centred,
    Lifted1,   // (0, lift); large (-55, lift - 20)
    Lifted2,   // (0, lift); large (-35, lift - 20)
    Lifted3,   // (0, lift - 30); large (-55, lift - 50)
    Lifted4,   // (0, lift); large (-95, lift - 50)
    ByClass,   // by shadow class
    Circling,  // moved round the fighter at every step
    Barrier,   // (29, lift)
};

// When the fighter is struck (the hit reaction): a step number, or one of
// these.
enum EffectHit : int {
    HitNone = 0,
    HitAtEnd = -1,
    HitChainStart = -2,  // at the end, only the first fighter of the side
    HitWhenTookHold = -3,  // at the end when the effect took hold, else report 105
};

// What the end of an animation does after hiding its layer, in order.
enum class EffectFinal {
    None,
    ModeReset,
    OffsetReset,
    FlashReset,
    FrameZero,
    Windows,
    Report102,
    Report102Or105,  // 102 when the effect took hold
    Report105,
    Report107,
    Report107ChainStart,  // only from the first fighter of the side
    OwnNumber,            // the fighter shows its damage number
    NumberOfCause,        // the caster shows the fighter's damage number
    ReleasePictures,
    NewDecision,          // the fighter's command ends; every window refreshed
    MagicDefenseUp,
};

struct EffectAnimation {
    int Type;
    int Event;
    int First;     // the initial step: the set-up
    int LastStep;  // the last step that shows a frame; the end follows
    int Underlay;  // drawn under the body
    EffectSheet Sheet;
    int32_t Second;  // the picture that follows the first, or the other side's
    int Mode;      // -1: the layer's mode is left as it is
    int ModeColour;
    EffectOffset Offset;
    int Sound;     // -1: none
    int SoundStep;
    int Hit;
    int Flash[3];  // the body's colours at steps 4, 3 and 2; 0: none
    EffectFinal Final[6];
};

// The row of a reaction type; null for a type that shows no effect on a
// fighter.
const EffectAnimation* FindEffectAnimation(int type);
