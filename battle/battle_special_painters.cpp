// The painters of the large special monsters: the demon lords and the
// giant are drawn several times a frame (after-images, ghost copies, jumps
// and spreads) by the step of the special script they run. They keep no
// state of their own: they write the monster's drawing attributes (effect,
// pose, offset, lift, floating), which stay for the next frame.
#include "base/dib_surface.h"
#include "battle/battle.h"
#include "game/battle_fighter_state.h"
#include "platform/geometry.h"

namespace {

// The middle of the scene that the giant lord's copies double.
constexpr platform::RECT kSceneMiddle = {64, 64, 592, 304};
constexpr int kNoShadowTerrain = 10;

// The drawing steps the painters share, on one monster.
struct Painter {
    CBattle& battle;
    CDibSurface& target;
    int id;
    int x;
    int y;

    void Effect(int mode) const { battle.SetBodyEffect(id, mode, 255, 0, 0, 0); }
    void Pose(int pose) const
    {
        if (pose == 0)
            battle.ResetPose(id);
        else
            battle.SetPose(id, pose);
    }
    void Draw(int dx, int dy) const { battle.DrawParticipantOn(target, id, x + dx, y + dy); }
    void DrawAt(int ax, int ay) const { battle.DrawParticipantOn(target, id, ax, ay); }
    void Lift(int lift) const { battle.SetLift(id, lift); }
    void Sound(int sound) const { battle.PlayBattleSound(id, sound); }
    // Two fading copies trailing each side, then the body.
    void AfterImages() const
    {
        Effect(3);
        Draw(-16, -8);
        Draw(16, 8);
        Effect(2);
        Draw(-8, -4);
        Draw(8, 4);
        Effect(0);
        Draw(0, 0);
    }
    // Two faded copies beside the cell and no body.
    void SplitFade() const
    {
        Effect(2);
        battle.SetBodyOffset(id, 0, 0);
        Pose(0);
        Draw(-16, -8);
        Draw(16, 8);
        Effect(0);
    }
};

}  // namespace

void CBattle::CopySceneCheckered(CDibSurface& target, const CDibSurface& source, int x, int y)
{
    // Source and target may be one surface with overlapping areas: the copy
    // reads a snapshot, so the result does not depend on the copy's order.
    const int w = kSceneMiddle.right - kSceneMiddle.left;
    const int h = kSceneMiddle.bottom - kSceneMiddle.top;
    CDibSurface snapshot;
    if (!snapshot.Create(w, h)) return;
    snapshot.CopyRectFrom(source, {0, 0}, kSceneMiddle);
    snapshot.CopyRectCheckeredTo(target, {x, y}, {0, 0, w, h});
}

void CBattle::DrawMonster1113(CDibSurface& target, int id, int x, int y)
{
    const Painter p{*this, target, id, x, y};
    switch (SpecialSceneNumber) {
    case 1: p.Pose(0); p.Draw(0, 0); p.Effect(2); p.Draw(-14, 7); p.Effect(0); break;
    case 2: p.Pose(0); p.Draw(0, 0); p.Effect(2); p.Draw(-18, 9); p.Effect(3); p.Draw(-40, 20); p.Effect(0); break;
    case 3: p.Pose(0); p.Draw(-20, 10); p.Effect(2); p.Draw(-36, 18); p.Effect(3); p.Draw(-44, 22); p.Effect(0); break;
    case 4: p.Pose(0); p.Draw(-40, 20); p.Effect(2); p.Pose(1); p.Draw(-48, 24); p.Effect(0); break;
    case 5:
        p.Effect(3); p.Pose(2); p.Draw(-44, 22);
        p.Effect(2); p.Pose(1); p.Draw(-46, 23);
        p.Effect(0); p.Pose(0); p.Draw(-48, 24);
        break;
    case 6: p.Effect(3); p.Pose(2); p.Draw(-40, 20); p.Effect(2); p.Draw(-44, 22); p.Effect(0); p.Draw(-48, 24); break;
    case 7: p.Effect(3); p.Pose(2); p.Draw(-14, 7); p.Effect(2); p.Draw(-36, 18); p.Effect(0); p.Draw(-48, 24); break;
    case 8:
        p.Effect(3); p.Pose(0); p.Draw(0, 0);
        p.Effect(2); p.Pose(2); p.Draw(-10, 5);
        p.Effect(0); p.Draw(-30, 20);
        p.Sound(22);
        break;
    case 9: p.Effect(2); SetBodyOffset(id, 0, 0); p.Pose(0); p.Draw(0, 0); p.Effect(0); p.Pose(2); p.Draw(0, 0); break;
    case 11: p.AfterImages(); break;
    case 12: p.SplitFade(); break;
    default: p.Draw(0, 0); break;
    }
}

void CBattle::DrawMonster1114(CDibSurface& target, int id, int x, int y)
{
    const Painter p{*this, target, id, x, y};
    // A faint copy lifted by the given height, then the body at its own.
    auto jump = [&](int faint, int body) {
        p.Effect(2);
        p.Lift(faint);
        p.Draw(0, 0);
        p.Effect(0);
        p.Lift(body);
        p.Draw(0, 0);
    };
    switch (SpecialSceneNumber) {
    case 1: CopySceneCheckered(target, target, 80, 48); p.Effect(0); p.Draw(0, 0); break;
    case 2: CopySceneCheckered(target, target, 48, 80); jump(-10, 0); break;
    case 3: CopySceneCheckered(target, target, 48, 48); jump(-20, 0); break;
    case 4:
        if (ForegroundSurface) CopySceneCheckered(target, *ForegroundSurface, 79, 79);
        ClearBattleFlags(id, BattleFlagFloating);
        jump(-30, 0);
        break;
    case 5: jump(-50, 0); p.Sound(5); break;
    case 6: jump(-110, -60); break;
    case 7: p.Effect(2); p.Pose(0); p.Lift(-160); p.Draw(0, 0); p.Effect(0); p.Lift(-120); p.Draw(0, 0); break;
    case 8: p.Lift(-240); p.Draw(0, 0); break;
    case 9: p.Lift(-160); p.Draw(0, 0); break;
    case 10: p.Lift(-100); p.Draw(0, 0); break;
    case 11:
        p.Lift(-60);
        p.Sound(22);
        if (Terrain != kNoShadowTerrain) SetBattleFlags(id, BattleFlagFloating);
        p.Draw(0, 0);
        break;
    case 12: p.Effect(0); p.Pose(2); p.Lift(-20); p.Draw(0, 0); break;
    case 14: p.AfterImages(); break;
    case 15: p.SplitFade(); break;
    default: p.Draw(0, 0); break;
    }
}

void CBattle::DrawMonster1115(CDibSurface& target, int id, int x, int y)
{
    const Painter p{*this, target, id, x, y};
    // A ghost with the effect at one fixed point, then the monster at
    // another with the same effect.
    auto ghost = [&](int mode, int gx, int gy, int ax, int ay) {
        p.Effect(mode);
        p.DrawAt(gx, gy);
        p.DrawAt(ax, ay);
    };
    // The spread across from the centre for numbers 11 to 17.
    constexpr int kSpread[7] = {128, 64, 32, 16, 8, 4, 3};
    const int number = SpecialSceneNumber;
    switch (number) {
    case 1: p.Effect(0); p.Draw(0, 0); break;
    case 2: p.Effect(2); p.Draw(0, 0); break;
    case 3: p.Effect(3); p.Pose(0); p.Draw(0, 0); break;
    case 4: ghost(3, 408, 140, 48, 500); break;
    case 5: ghost(3, 108, 200, 108, 440); break;
    case 6: ghost(2, 168, 260, 168, 380); break;
    case 7: p.Effect(0); p.DrawAt(228, 320); break;
    case 8: ghost(2, 288, 380, 288, 260); break;
    case 9: p.Effect(3); p.DrawAt(348, 440); p.DrawAt(348, 200); p.Sound(12); break;
    case 10: ghost(3, 408, 500, 408, 140); break;
    case 11: case 12: case 13: case 14: case 15: case 16: case 17:
        SetBodyEffect(id, 8, 4, kSpread[number - 11], 1, 0);
        p.Draw(0, 0);
        if (number == 17) p.Sound(22);
        break;
    case 18: SetBodyEffect(id, 8, 4, 2, 1, 0); p.Pose(1); p.Draw(0, 0); break;
    case 20: p.AfterImages(); break;
    case 21: p.SplitFade(); break;
    default: p.Draw(0, 0); break;
    }
}

void CBattle::DrawMonster1116(CDibSurface& target, int id, int x, int y)
{
    const Painter p{*this, target, id, x, y};
    if (SpecialSceneNumber == 20)
        p.AfterImages();
    else if (SpecialSceneNumber == 21)
        p.SplitFade();
    else
        p.Draw(0, 0);
}

void CBattle::DrawMonster1118(CDibSurface& target, int id, int x, int y)
{
    const Painter p{*this, target, id, x, y};
    if (SpecialSceneNumber == 20) {
        p.Effect(2);
        p.Pose(0);
        p.Draw(0, 0);
        p.Effect(0);
    } else if (SpecialSceneNumber == 21) {
        p.Effect(2);
        SetBodyOffset(id, 0, 0);
        p.Pose(3);
        p.Draw(0, 0);
    } else {
        p.Draw(0, 0);
    }
}
