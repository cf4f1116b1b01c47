// The scene-wide effects: area spells and group strikes that hit a whole
// formation, or a line across both, play one large picture in a group's
// scene sprite (below the fighters for 10000, above them for 10001), may
// start a full-scene sequence, and at their end hand the blow over to the
// fighters (a chain along a side, damage numbers on a side, or one hit on
// each fighter in the caster's line) and report to the caster. One family:
// the members differ in their pictures, frames, sounds and hand-over.
#include <initializer_list>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_queue_entry.h"

namespace {

constexpr int kKeep = -1;  // a frame row that leaves the corner as it is
constexpr int kAnySide = -1;

// How a member treats the animation setting.
enum AnimationTest { TestedAtSetUp, TestedAtEveryStep };

struct SceneMember {
    int Type;
    int Initial;  // the set-up step
    int SoundStep;
    int Sound;
    bool Fetched;      // the pictures are fetched at set-up
    bool ResetEffect;  // the group's effect is reset at set-up
    AnimationTest Animation;
};
constexpr SceneMember kMembers[] = {
    {49, 20, 19, 28, false, true, TestedAtSetUp},      {10, 20, 19, 28, false, true, TestedAtEveryStep},
    {13, 17, 16, 7, true, false, TestedAtEveryStep},   {12, 18, 0, -1, true, false, TestedAtEveryStep},
    {11, 18, 17, 8, true, false, TestedAtEveryStep},   {53, 12, 11, 30, true, false, TestedAtSetUp},
    {54, 19, 0, -1, true, true, TestedAtSetUp},        {60, 31, 27, 33, false, false, TestedAtEveryStep},
    {67, 22, 21, 45, true, false, TestedAtEveryStep},  {59, 22, 0, -1, true, false, TestedAtEveryStep},
    {61, 31, 24, 44, true, false, TestedAtEveryStep},  {9, 22, 18, 21, true, false, TestedAtEveryStep},
};

// The pictures of a member, by the side of the one who caused it where
// they differ: a beam from the party runs the other way.
struct ScenePictures {
    int Type;
    int Side;
    int First;
    int Last;
};
constexpr ScenePictures kPictures[] = {
    {49, kAnySide, 8197, 8197}, {10, kAnySide, 8197, 8197}, {13, kAnySide, 8198, 8199}, {12, 1, 8200, 8201},
    {12, 0, 8200, 8200},        {12, 0, 8206, 8206},        {11, kAnySide, 8202, 8205}, {53, kAnySide, 8403, 8408},
    {54, kAnySide, 8410, 8419}, {60, kAnySide, 8503, 8503}, {67, kAnySide, 8709, 8711}, {59, kAnySide, 8712, 8714},
    {61, kAnySide, 8703, 8704}, {9, 0, 8717, 8721},         {9, 1, 8724, 8730},
};
constexpr int kBurstSheet = 8230;  // fetched by type 12 for its bursts, and kept

// Type 12's burst sequence: the fireball toward the player's side, or, for
// a strike from the player's side, toward the opponents'.
constexpr int kFireballToSide0 = 60;
constexpr int kFireballToSide1 = 70;

// The frame schedule: from step From down to To the sprite shows the
// picture with its geometry, at frame First + (From - step) (modulo Cycle
// when given), and moves to the corner given.
struct FrameRow {
    int Type;
    int Side;
    int From;
    int To;
    int Picture;
    int Width;
    int Height;
    int PerRow;
    int Rows;
    int First;
    int Cycle;
    int X;
    int Y;
};
constexpr FrameRow kFrames[] = {
    {49, kAnySide, 20, 12, 8197, 240, 152, 3, 3, 0, 0, kKeep, kKeep},
    {49, kAnySide, 11, 3, 8197, 240, 152, 3, 3, 0, 0, kKeep, kKeep},
    {10, kAnySide, 20, 12, 8197, 240, 152, 3, 3, 0, 0, kKeep, kKeep},
    {10, kAnySide, 11, 3, 8197, 240, 152, 3, 3, 0, 0, kKeep, kKeep},
    {13, kAnySide, 17, 9, 8198, 312, 256, 3, 3, 0, 0, kKeep, kKeep},
    {13, kAnySide, 8, 3, 8199, 312, 256, 3, 2, 0, 0, kKeep, kKeep},
    {12, kAnySide, 18, 11, 8200, 48, 48, 4, 1, 0, 4, kKeep, kKeep},
    {12, 1, 10, 5, 8201, 384, 208, 2, 3, 0, 0, 8, 88},
    {12, 0, 10, 5, 8206, 384, 208, 2, 3, 0, 0, 200, -2},
    {11, kAnySide, 18, 15, 8202, 352, 320, 2, 2, 0, 0, kKeep, kKeep},
    {11, kAnySide, 14, 11, 8203, 352, 320, 2, 2, 0, 0, kKeep, kKeep},
    {11, kAnySide, 10, 7, 8204, 352, 320, 2, 2, 0, 0, kKeep, kKeep},
    {11, kAnySide, 6, 3, 8205, 352, 320, 2, 2, 0, 0, kKeep, kKeep},
    {60, kAnySide, 31, 23, 8503, 256, 232, 3, 3, 0, 0, kKeep, kKeep},
    {60, kAnySide, 22, 14, 8503, 256, 232, 3, 3, 0, 0, kKeep, kKeep},
    {60, kAnySide, 13, 5, 8503, 256, 232, 3, 3, 0, 0, kKeep, kKeep},
    {60, kAnySide, 4, 3, 8503, 256, 232, 3, 3, 0, 0, kKeep, kKeep},
    {67, kAnySide, 22, 14, 8709, 288, 224, 3, 3, 0, 0, kKeep, kKeep},
    {67, kAnySide, 13, 5, 8710, 288, 224, 3, 3, 0, 0, kKeep, kKeep},
    {67, kAnySide, 4, 2, 8711, 288, 224, 3, 1, 0, 0, kKeep, kKeep},
    {59, kAnySide, 22, 14, 8712, 288, 224, 3, 3, 0, 0, kKeep, kKeep},
    {59, kAnySide, 13, 5, 8713, 288, 224, 3, 3, 0, 0, kKeep, kKeep},
    {59, kAnySide, 4, 2, 8714, 288, 224, 3, 1, 0, 0, kKeep, kKeep},
    {61, kAnySide, 31, 24, 8703, 256, 232, 4, 3, 0, 0, kKeep, kKeep},
    {61, kAnySide, 23, 23, 8703, 256, 232, 4, 3, 2, 0, kKeep, kKeep},
    {61, kAnySide, 22, 20, 8703, 256, 232, 4, 3, 9, 0, kKeep, kKeep},
    {61, kAnySide, 19, 8, 8704, 256, 232, 4, 3, 0, 0, kKeep, kKeep},
    {61, kAnySide, 7, 2, 8704, 256, 232, 4, 3, 11, 1, kKeep, kKeep},
    {9, 0, 22, 19, 8717, 496, 288, 2, 2, 0, 0, kKeep, kKeep},
    {9, 0, 18, 15, 8718, 496, 288, 2, 2, 0, 0, kKeep, kKeep},
    {9, 0, 14, 11, 8719, 496, 288, 2, 2, 0, 0, kKeep, kKeep},
    {9, 0, 10, 7, 8720, 496, 288, 2, 2, 0, 0, kKeep, kKeep},
    {9, 0, 6, 3, 8721, 496, 288, 2, 2, 0, 0, kKeep, kKeep},
    {9, 1, 22, 20, 8724, 544, 248, 1, 3, 0, 0, kKeep, kKeep},
    {9, 1, 19, 17, 8725, 544, 248, 1, 3, 0, 0, kKeep, kKeep},
    {9, 1, 16, 14, 8726, 544, 248, 1, 3, 0, 0, kKeep, kKeep},
    {9, 1, 13, 11, 8727, 544, 248, 1, 3, 0, 0, kKeep, kKeep},
    {9, 1, 10, 8, 8728, 544, 248, 1, 3, 0, 0, kKeep, kKeep},
    {9, 1, 7, 5, 8729, 544, 248, 1, 3, 0, 0, kKeep, kKeep},
    {9, 1, 4, 3, 8730, 544, 248, 1, 2, 0, 0, kKeep, kKeep},
};

// Type 53's pictures by step (12 to 7), and type 54's spread by step (14
// to 5).
constexpr int kType53Pictures[6] = {8403, 8404, 8407, 8405, 8408, 8406};  // steps 7 to 12
constexpr int kType54Spread[10] = {256, 128, 64, 32, 16, 8, 4, 3, 2, 1};   // steps 5 to 14

int MemberType(int type) { return type == 44 ? 9 : type; }

const SceneMember* MemberOf(int type)
{
    for (const SceneMember& member : kMembers)
        if (member.Type == MemberType(type)) return &member;
    return nullptr;
}

bool SideMatches(int rowSide, int side) { return rowSide == kAnySide || rowSide == side; }

}  // namespace

int CBattle::EffectSideE() const { return EffectSide != 0 ? 1 : 0; }

int CBattle::SceneEffectSide(const BattleQueueEntry& entry) const { return GetSide(entry.Other) == 0 ? 0 : 1; }

int CBattle::StruckSide(int striker) const { return GetSide(striker) == 0 ? 1 : 0; }

void CBattle::SceneEffectPictures(const BattleQueueEntry& entry, bool fetch)
{
    const int side = SceneEffectSide(entry);
    for (const ScenePictures& pictures : kPictures) {
        if (pictures.Type != MemberType(entry.Type) || !SideMatches(pictures.Side, side)) continue;
        for (int picture = pictures.First; picture <= pictures.Last; ++picture) {
            if (fetch)
                GetPicture(picture);
            else
                ReleasePicture(picture);
        }
    }
    if (fetch && entry.Type == 12) GetPicture(kBurstSheet);
}

void CBattle::ShowSceneFrame(int group, const BattleQueueEntry& entry)
{
    GroupSprite& sprite = group == PARTICIPANT_GROUP_UNDER ? UnderGroupSprite : OverGroupSprite;
    const int side = SceneEffectSide(entry);
    const int step = entry.Step;
    for (const FrameRow& row : kFrames) {
        if (row.Type != MemberType(entry.Type) || !SideMatches(row.Side, side) || step > row.From || step < row.To)
            continue;
        const int passed = row.From - step;
        sprite.Sheet = row.Picture;
        sprite.FrameWidth = row.Width;
        sprite.FrameHeight = row.Height;
        sprite.FramesPerRow = row.PerRow;
        sprite.Rows = row.Rows;
        sprite.Frame = row.First + (row.Cycle ? passed % row.Cycle : passed);
        if (row.X != kKeep) {
            sprite.X = row.X;
            sprite.Y = row.Y;
        }
        return;
    }
}

void CBattle::SceneReport(const BattleQueueEntry& entry, int group, int type, int step)
{
    QueueEvent(entry.Other, group, entry.Parameter, type, 0, step);
}

int CBattle::StartSceneChain(const BattleQueueEntry& entry, int group, int side)
{
    const int cell = NextOccupiedCell(-1, side);
    // Without a front fighter to take it (none, or out of the battle) the
    // chain can't run to its end: the caster hears of the end at once.
    if (cell == -1 || !QueueEvent(Formation[side][cell], entry.Other, entry.Parameter, 56, cell, 0))
        SceneReport(entry, group, 102, 0);
    return cell;
}

void CBattle::StartCrossedChains(const BattleQueueEntry& entry, int group)
{
    const int c0 = NextOccupiedCell(-1, 0);
    const int c1 = NextOccupiedCell(-1, 1);
    const int f0 = c0 == -1 ? -1 : Formation[0][c0];
    const int f1 = c1 == -1 ? -1 : Formation[1][c1];
    // Each chain reports its end to the other side's front fighter; with
    // that side empty, to the group, which ends nothing by it.
    if (f1 != -1) QueueEvent(f1, f0 != -1 ? f0 : group, entry.Parameter, 56, c1, 0);
    if (f0 != -1) QueueEvent(f0, f1 != -1 ? f1 : group, entry.Parameter, 56, c0, 0);
    SceneReport(entry, group, 102, 0);
}

void CBattle::HitCastersLine(const BattleQueueEntry& entry, int group)
{
    for (int side : {1, 0}) {
        for (int cell = 0; cell < 9; ++cell) {
            const int fighter = Formation[side][cell];
            if (fighter == -1 || !InSameColumn(entry.Other, fighter) || TestFlags(fighter, kFlagOut)) continue;
            QueueEvent(fighter, group, -1, 56, 0, -1);
        }
    }
}

void CBattle::SetUpSceneEffect(int group, const BattleQueueEntry& entry, bool fetched, bool resetEffect)
{
    if (fetched) SceneEffectPictures(entry, true);
    if (resetEffect) SetBodyEffect(group, 0, 255, 0, 0, 0);
    GroupSprite& sprite = group == PARTICIPANT_GROUP_UNDER ? UnderGroupSprite : OverGroupSprite;
    const bool sideE = EffectSideE() != 0;
    // A group strike from the player's side plays over the opponents'
    // formation, its corner moved by as much as that of type 49's quake;
    // type 12's fireball gathers over the striker.
    const bool fromSide0 = SceneEffectSide(entry) == 0;
    auto strikeCorner = [&](int x, int y, int x0, int y0) {
        sprite.X = fromSide0 ? x0 : x;
        sprite.Y = fromSide0 ? y0 : y;
    };
    switch (MemberType(entry.Type)) {
    case 49: sprite.X = sideE ? 290 : 98; sprite.Y = sideE ? 82 : 172; break;
    case 10: strikeCorner(98, 172, 290, 82); break;
    case 13: strikeCorner(54, 68, 246, -22); break;
    case 12: strikeCorner(348, 82, 156, 172); break;
    case 11: strikeCorner(44, 78, 236, -12); break;
    case 53: sprite.X = 38; sprite.Y = 12; break;
    case 54: sprite.X = 8; sprite.Y = 8; break;
    case 60:
    case 61: sprite.X = 164; sprite.Y = 10; break;
    case 67:
    case 59: sprite.X = sideE ? 264 : 72; sprite.Y = sideE ? 0 : 88; break;
    case 9: {
        int x = 0;
        int y = 0;
        GetSlotPosition(GetSceneSlot(entry.Other), x, y);
        const bool side0 = SceneEffectSide(entry) == 0;
        sprite.X = side0 ? x - 48 : x - 496;
        sprite.Y = side0 ? y - 288 : y - 96;
        break;
    }
    default: break;
    }
    // The first picture of the schedule at frame 0; types 53 and 54 show
    // theirs by their own tables.
    ShowSceneFrame(group, entry);
    if (entry.Type == 53 || entry.Type == 54) {
        sprite.Sheet = entry.Type == 53 ? 8403 : 8410;
        sprite.FrameWidth = 544;
        sprite.FrameHeight = 288;
        sprite.FramesPerRow = sprite.Rows = 1;
    }
    sprite.Frame = 0;
}

int CBattle::ActSceneEffect(int id, int /*position*/, BattleQueueEntry& entry)
{
    const SceneMember* member = MemberOf(entry.Type);
    if (!member) return 0;
    const int group = id;
    const int type = MemberType(entry.Type);
    const int sideE = EffectSideE();
    const bool animate = GetAnimationOn() != 0;
    const bool setUp = entry.Step == member->Initial;
    auto endWithBalloon = [&](int report, int reportStep) {
        if (report) SceneReport(entry, group, report, reportStep);
        ClearItemBalloon();
        RefreshParticipantWindows(PARTICIPANT_SCENE);
    };
    auto waitForSequence = [&] {
        if (SceneOverlayMode == 0) --entry.Step;
        return 1;
    };

    // Without animation each member goes to its own step at once.
    if (!animate && (member->Animation == TestedAtEveryStep || setUp)) {
        switch (type) {
        case 49: StartSceneChain(entry, group, sideE); SetBodyEffect(group, 0, 255, 0, 0, 0); ClearItemBalloon(); return 0;
        case 10:
        case 60:
        case 59: entry.Step = 2; break;
        case 13:
        case 12:
        case 11:
        case 9: entry.Step = 1; break;
        case 53: StartSceneChain(entry, group, sideE); return 0;
        case 54: StartCrossedChains(entry, group); SetBodyEffect(group, 0, 255, 0, 0, 0); return 0;
        case 67: endWithBalloon(102, 0); return 0;
        case 61: entry.Step = group == PARTICIPANT_GROUP_OVER ? 1 : 23; break;
        default: break;
        }
    } else if (setUp) {
        SetUpSceneEffect(group, entry, member->Fetched, member->ResetEffect);
    }
    const int step = entry.Step;
    if (!setUp) ShowSceneFrame(group, entry);
    if (step == member->SoundStep && (type != 61 || group == PARTICIPANT_GROUP_OVER))
        PlayBattleSound(group, member->Sound);

    switch (type) {
    case 49:
        if (step == 2) StartSceneChain(entry, group, sideE);
        if (step <= 1) {
            ClearItemBalloon();
            SetBodyEffect(group, 0, 255, 0, 0, 0);
            return 0;
        }
        break;
    case 10:
        if (step <= 2) {
            StartSceneChain(entry, group, StruckSide(entry.Other));
            return 0;
        }
        break;
    case 13:
    case 12:
    case 11:
        if (type == 12 && step == 4) {
            SceneOverlayMode = 2;
            SceneOverlayStep = StruckSide(entry.Other) == 0 ? kFireballToSide0 : kFireballToSide1;
        }
        if (type == 12 && step == 3) return waitForSequence();
        if (step == 2) SceneEffectPictures(entry, false);
        if (step <= 2) {
            StartSceneChain(entry, group, StruckSide(entry.Other));
            return 0;
        }
        break;
    case 53: return StepType53(group, entry);
    case 54: return StepType54(group, entry);
    case 60:
        if (setUp) SetBattleFlags(PARTICIPANT_SCENE, SceneFlagShowBackground);
        if (step == 2) BroadcastEventToSide(sideE, group, -1, 7, 0, -1);
        if (step <= 2) {
            SceneReport(entry, group, 107, 0);
            ClearItemBalloon();
            return 0;
        }
        break;
    case 67:
        if (step == 1) SceneEffectPictures(entry, false);
        if (step <= 1) {
            endWithBalloon(102, 0);
            return 0;
        }
        break;
    case 59:
        if (step >= 2 && step <= 22) PauseTicks = 2;
        if (step <= 2) {
            if (step == 2) {
                OverGroupSprite.Frame = 2;
                SceneReport(entry, group, 107, -1);
            }
            SceneEffectPictures(entry, false);
            endWithBalloon(0, 0);
            return 0;
        }
        break;
    case 61: return StepType61(group, entry);
    case 9:
        if (step == 22 || step == 21 || step == 20 || step == 9) PauseTicks = 2;
        if (step == 19) PauseTicks = 1;
        if (step == 2) {
            SceneEffectPictures(entry, false);
            entry.Step = 1;
        }
        if (entry.Step == 1) HitCastersLine(entry, group);
        if (entry.Step < 1 || entry.Step > 22 || entry.Step == 1) {
            endWithBalloon(102, 0);
            return 0;
        }
        break;
    default: return 0;
    }
    --entry.Step;
    return 1;
}

int CBattle::StepType53(int group, BattleQueueEntry& entry)
{
    const int step = entry.Step;
    if (step >= 7 && step <= 12) {
        OverGroupSprite.Sheet = kType53Pictures[step - 7];
        SetBattleFlags(PARTICIPANT_SCENE, SceneFlagDarkFrame);  // none on terrain 10
        if (step == 12) SceneFlags |= SceneFlagShowBackground;
        PauseTicks += step == 12 ? 6 : 2;
    } else if (step == 6) {
        SetBattleFlags(PARTICIPANT_SCENE, SceneFlagBlankWhite);
    } else if (step == 5) {
        OverGroupSprite.X = OverGroupSprite.Y = 600;
        SetBattleFlags(PARTICIPANT_SCENE, SceneFlagShowBackground);
    } else if (step == 4) {
        SceneEffectPictures(entry, false);
        SceneOverlayMode = 2;
        SceneOverlayStep = EffectSide != 0 ? 29 : 14;
    } else if (step == 3) {
        if (SceneOverlayMode == 0) --entry.Step;
        return 1;
    } else if (step == 2) {
        const int cell = StartSceneChain(entry, group, EffectSideE());
        if (cell == -1) entry.Step = 0;  // lowered to -1 below
    } else {
        return 0;
    }
    --entry.Step;
    return 1;
}

int CBattle::StepType54(int group, BattleQueueEntry& entry)
{
    const int step = entry.Step;
    GroupSprite& sprite = OverGroupSprite;
    if (step == 19) {
        SetBattleFlags(PARTICIPANT_SCENE, SceneFlagShowBackground);
    } else if (step == 18) {
        ClearItemBalloon();
        SceneOverlayMode = 3;
        SceneOverlayStep = 26;
    } else if (step == 17 || step == 3) {
        if (SceneOverlayMode == 0) --entry.Step;
        return 1;
    } else if (step >= 5 && step <= 16) {
        sprite.Sheet = 8419;
        if (step == 15) PauseTicks = 20;
        if (step <= 14) SetBodyEffect(group, 8, 4, 1, kType54Spread[step - 5], 0);
    } else if (step == 4) {
        SceneEffectPictures(entry, false);
        SetBodyEffect(group, 0, 255, 0, 0, 0);
        SceneOverlayMode = 2;
        SceneOverlayStep = 51;
    } else if (step == 2) {
        StartCrossedChains(entry, group);
    } else {
        SetBodyEffect(group, 0, 255, 0, 0, 0);
        return 0;
    }
    --entry.Step;
    return 1;
}

int CBattle::StepType61(int group, BattleQueueEntry& entry)
{
    const int step = entry.Step;
    if (group == PARTICIPANT_GROUP_UNDER) {
        if (step == 31) {
            SetBodyEffect(group, 8, 4, 9, 9, 0);
        } else if (step >= 24 && step <= 30) {
            SetBodyEffect(group, 8, 4, step - 22, step - 22, 0);
        } else {
            SetBodyEffect(group, 0, 255, 0, 0, 0);
            return 0;
        }
        --entry.Step;
        return 1;
    }
    if (step >= 2 && step <= 7) SetBodyEffect(group, 8, 4, 9 - step, 9 - step, 0);
    if (step >= 2 && step <= 31) {
        --entry.Step;
        return 1;
    }
    if (step == 1) BroadcastEventToSide(EffectSideE(), group, -1, 7, 0, -1);
    SceneEffectPictures(entry, false);
    SetBodyEffect(group, 0, 255, 0, 0, 0);
    SceneReport(entry, group, 107, 0);
    ClearItemBalloon();
    return 0;
}
