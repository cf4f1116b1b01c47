// The effects that move or hide a fighter's body instead of showing a
// picture over it: rising to float and landing, the escape that makes the
// player's side vanish one after another, and a thief shrinking away.
#include "battle/battle.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"

namespace {

constexpr int kNoFloatTerrain = 10;
constexpr int kFloatLift = -34;
constexpr int kRiseSound = 22;
constexpr int kEscapeSound = 25;
constexpr int kVanishSound = 22;
// The lift by step 18 to 2 while rising and 18 to 7 while landing.
constexpr int kRise[17] = {-5, -10, -20, -28, -34, -40, -34, -30, -32, -34, -36, -35, -34, -33, -32, -33, -34};
constexpr int kLanding[12] = {-34, -30, -24, -18, -12, -10, -7, -5, -4, -3, -2, -1};
// The escape's colours by step 17 to 11, and its stretch by step 10 to 2.
constexpr int kEscapeColours[7] = {25, 28, 31, 127, 125, 123, 121};
constexpr int kEscapeStretch[9] = {2, 3, 4, 8, 16, 32, 64, 128, 256};

}  // namespace

void CBattle::ShowFloating(int id)
{
    if (Terrain != kNoFloatTerrain) SetBattleFlags(id, BattleFlagFloating);
}

int CBattle::ActFloatRise(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step == 19) {
        SetParticipantFlags(id, CondFloat);
        if (Settings.AnimationOn) {
            entry.Step = 18;
            return 1;
        }
        ShowFloating(id);
    } else if (entry.Step >= 2 && entry.Step <= 18) {
        if (entry.Step == 18) PlayBattleSound(id, kRiseSound);
        if (entry.Step == 17) ShowFloating(id);
        SetLift(id, kRise[18 - entry.Step]);
        --entry.Step;
        return 1;
    }
    ClearItemBalloon();
    SetLift(id, kFloatLift);
    RefreshParticipantWindows(id);
    QueueEvent(entry.Other, id, entry.Parameter, 107, 0, 0);
    return 0;
}

int CBattle::ActFloatLand(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (Settings.AnimationOn && entry.Step >= 7 && entry.Step <= 19) {
        if (entry.Step <= 18) {
            if (entry.Step == 18) PlayBattleSound(id, kRiseSound);
            if (entry.Step == 17) ShowFloating(id);
            SetLift(id, kLanding[18 - entry.Step]);
        }
        --entry.Step;
        return 1;
    }
    SetLift(id, 0);
    ClearBattleFlags(id, BattleFlagFloating);
    RefreshParticipantWindows(id);
    return 0;
}

void CBattle::EndEscape()
{
    Side0Count = 0;
    Side0Fled = 1;
}

int CBattle::ActEscape(int id, int /*position*/, BattleQueueEntry& entry)
{
    const int side = GetSide(id) == 0 ? 0 : 1;
    const int cell = FormationIndex(id);
    if (entry.Step == 17 && !Settings.AnimationOn) {
        EndEscape();
        for (int fighter : Formation[0])
            if (fighter != -1) ClearBattleFlags(fighter, BattleFlagBody | BattleFlagShadow);
        return 0;
    }
    if (entry.Step >= 11 && entry.Step <= 17) {
        if (entry.Step == 17) PlayBattleSound(id, kEscapeSound);
        if (entry.Step == 14) {
            // The escape passes on to the next fighter still in the battle;
            // one who is out is passed over, so the chain always reaches the
            // last fighter of the side.
            for (int next = NextOccupiedCell(cell, side); next != -1; next = NextOccupiedCell(next, side))
                if (QueueEvent(Formation[side][next], entry.Other, entry.Parameter, 62, 0, 0)) break;
        }
        SetBodyEffect(id, 1, kEscapeColours[17 - entry.Step], 0, 0, 0);
        --entry.Step;
        return 1;
    }
    if (entry.Step >= 2 && entry.Step <= 10) {
        SetBodyEffect(id, 8, 2, 1, kEscapeStretch[10 - entry.Step], 0);
        --entry.Step;
        return 1;
    }
    SetBodyEffect(id, 0, 255, 0, 0, 0);
    ClearBattleFlags(id, BattleFlagBody | BattleFlagShadow);
    if (!HasEscapeFollower(cell, side)) {
        ClearItemBalloon();
        QueueEvent(entry.Other, id, entry.Parameter, 107, 0, 0);
        EndEscape();
    }
    return 0;
}

int CBattle::HasEscapeFollower(int cell, int side)
{
    for (int next = NextOccupiedCell(cell, side); next != -1; next = NextOccupiedCell(next, side))
        if (!RefusesEntries(Formation[side][next])) return 1;
    return 0;
}

int CBattle::ActVanish(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 5: entry.Step = Settings.AnimationOn ? 4 : 0; return 1;
    case 4:
    case 3:
    case 2:
    case 1: {
        if (entry.Step == 4) PlayBattleSound(id, kVanishSound);
        const int shrink = 1 << (5 - entry.Step);
        SetBodyEffect(id, 7, 4, shrink, 1, 0);
        --entry.Step;
        return 1;
    }
    default:
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        ClearBattleFlags(id, BattleFlagBody);
        return 0;
    }
}
