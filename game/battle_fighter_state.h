// The battle values a fighter keeps between its turns: its drawing
// attributes and its command state. Characters hold them inside their
// CharRecord (CharRecord::BattleValues and CharRecord::BattleState), monsters
// in their battle slot; both in this layout.
#pragma once

#include <cstdint>
#include <initializer_list>

// How one layer of a fighter is drawn; reset state {0, 255, 0, 0, 0}.
struct DrawEffect {
    int32_t Mode;
    int32_t Colour;  // only the low byte is used
    int32_t Param1;
    int32_t Param2;
    int32_t Param3;
};

// The drawing attributes of a fighter (32 ints).
struct ParticipantSprite {
    int32_t UnderlaySheet;
    int32_t OverlaySheet;
    int32_t Underlay[5];    // frame width, frame height, frames per row, rows, frame
    int32_t Overlay[5];
    int32_t LayerOffset[2];
    int32_t LastDamage;
    int32_t DamageOffset[2];
    DrawEffect BodyEffect;
    DrawEffect UnderlayEffect;
    DrawEffect OverlayEffect;
};

static_assert(sizeof(ParticipantSprite) == 32 * 4, "ParticipantSprite is part of the adventurer record");

// One order given by the party's leader.
struct BattleOrder {
    int32_t Kind;      // 0 none
    int32_t Argument;  // -1 none
};

// A fighter's command state (17 ints).
struct FighterState {
    int32_t WaitTicks;  // -1 needs a decision, 0 acts now
    int32_t Pose;
    int32_t Command;    // BattleCommandCode
    BattleOrder PendingOrders[3];  // characters only
    int32_t Target;
    int32_t ActionSerial;
    int32_t ActionType;
    int32_t Argument;
    int32_t Extra;
    int32_t BodyOffset[2];
    int32_t Lift;
};

static_assert(sizeof(FighterState) == 17 * 4, "FighterState is part of the adventurer record");

// Bits of a fighter's battle flag word (the drawing layers).
enum BattleFlag : int {
    BattleFlagBody = 0x1,
    BattleFlagShadow = 0x2,
    BattleFlagFloating = 0x4,
    BattleFlagUnderlay = 0x10,
    BattleFlagOverlay = 0x20,
    BattleFlagDamage = 0x40,
    BattleFlagMarker = 0x80,
};

// Resets the layers' placement and effects (the sheets and LastDamage stay).
inline void ResetSpriteForBattle(ParticipantSprite& sprite)
{
    sprite.LayerOffset[0] = sprite.LayerOffset[1] = 0;
    for (DrawEffect* effect : {&sprite.BodyEffect, &sprite.UnderlayEffect, &sprite.OverlayEffect})
        *effect = DrawEffect{0, 255, 0, 0, 0};
}

// A field of a BattleTactics word: 0 the flight level (bits 0-2), 1 the
// second level (bits 4-6), 2 prefers weapons (bit 16), 3 prefers magic (bit
// 17); 0 for any other field.
inline int TacticsField(int word, int field)
{
    switch (field) {
    case 0: return word & 7;
    case 1: return (word >> 4) & 7;
    case 2: return (word >> 16) & 1;
    case 3: return (word >> 17) & 1;
    default: return 0;
    }
}
