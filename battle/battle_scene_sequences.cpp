// The two full-scene sequences that summoning strikes start: the
// cross-fade through the ten large pictures of the summoned power and the
// run of explosion bursts at fixed points of the scene. Both draw through
// the upper group's sprite and advance one step in every composed frame,
// whatever the script that started them does meanwhile.
#include "base/dib_surface.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"

namespace {

constexpr int kFadeFirstPicture = 8410;  // the ten fade pictures, 8410-8419
constexpr int kFadeLastPicture = 8419;
constexpr int kFadeFirstStep = 26;
constexpr int kBurstSheet = 8230;
constexpr int kBurstFrameSize = 160;

// Fade steps 25 to 1: the first and the second picture drawn (as offsets
// from 8410) and the first one's effect mode; the second is drawn with the
// other mode of the pair (2 every other pixel, 0 whole).
struct FadeRow {
    int First;
    int FirstMode;
    int Second;
};
constexpr FadeRow kFadeRows[kFadeFirstStep] = {
    {},                                                                                  // 0: the end
    {8, 2, 9}, {7, 2, 8}, {6, 2, 7}, {5, 2, 6}, {4, 2, 5}, {3, 2, 4}, {4, 0, 3},        // 1-7
    {5, 0, 4}, {6, 0, 5}, {7, 0, 6}, {6, 2, 7}, {5, 2, 6}, {4, 2, 5}, {3, 2, 4},        // 8-14
    {2, 2, 3}, {1, 2, 2}, {2, 0, 1}, {3, 0, 2}, {4, 0, 3}, {5, 0, 4}, {4, 2, 5},        // 15-21
    {3, 2, 4}, {2, 2, 3}, {1, 2, 2}, {0, 2, 1},                                          // 22-25
};

// One explosion of a burst run: frames 1 to 7 on the steps from First
// down, the first frame held for Hold more steps.
struct Burst {
    int First;
    int X;
    int Y;
    int Hold;
};

// The burst runs by entry step, the steps each draws (a run started at 52
// without the fireball goes down entry 51's), and their bursts from the
// oldest.
struct BurstRun {
    int Entry;
    int Top;  // the highest step that belongs to the run
    int Last;
    Burst Bursts[5];
    int Count;
};
constexpr BurstRun kBurstRuns[] = {
    {14, 14, 1, {{14, 220, 138, 0}, {9, 68, 164, 0}, {7, 176, 174, 0}}, 3},
    {29, 29, 16, {{29, 302, 22, 0}, {24, 284, 94, 0}, {22, 416, 56, 0}}, 3},
    {51, 52, 31, {{51, 287, 56, 0}, {49, 154, 202, 0}, {46, 240, 44, 0}, {41, 78, 138, 1}, {37, 268, 120, 0}}, 5},
};

// The sounds of the burst steps.
constexpr int kBurstSounds[][2] = {{70, 5}, {60, 5}, {51, 4}, {47, 6}, {45, 5},
                                   {37, 6}, {29, 4}, {22, 6}, {14, 4}, {7, 6}};

// The fireball of entry 60, steps 60 to 52: up to five draws of
// {x, y, frame, mode}, in the order drawn.
struct FireballDraw {
    int X;
    int Y;
    int Frame;
    int Mode;
};
constexpr FireballDraw kFireball[9][5] = {
    {{287, 56, 1, 9}},
    {{198, 116, 1, 0}, {168, 130, 2, 9}},
    {{198, 116, 2, 0}, {168, 130, 1, 0}, {140, 145, 0, 9}},
    {{198, 116, 3, 2}, {168, 130, 2, 0}, {140, 145, 1, 0}, {111, 158, 0, 9}},
    {{198, 116, 3, 3}, {168, 130, 3, 2}, {140, 145, 2, 0}, {111, 158, 1, 0}, {83, 173, 0, 9}},
    {{168, 130, 3, 3}, {140, 145, 3, 2}, {111, 158, 2, 0}, {83, 173, 1, 0}},
    {{140, 145, 3, 3}, {111, 158, 3, 2}, {83, 173, 2, 0}},
    {{111, 158, 3, 3}, {83, 173, 3, 2}},
    {{83, 173, 3, 3}},
};
constexpr int kFireballSteps = 9;

// The two flights of the fireball: from step 60 toward the player's side,
// going on with entry 14's bursts from 13; and from step 70 the same flight
// turned about the middle of the two formations (which mirror each other
// about it), toward the opponents' side, going on with entry 29's bursts
// from 28.
struct FireballRun {
    int First;
    int Joins;
    bool Turned;
};
constexpr FireballRun kFireballRuns[] = {{60, 13, false}, {70, 28, true}};
constexpr int kMirrorX = 624;  // twice the middle of the two formations
constexpr int kMirrorY = 448;

}  // namespace

void CBattle::DrawOverGroupSprite(CDibSurface* target)
{
    if (target && (ActivityMask & kGroupOverBit)) DrawGroupSprite(*target, 1);
}

void CBattle::EndSceneSequence()
{
    SceneOverlayMode = 0;
    SceneOverlayStep = 0;
    SceneOverlayLastStep = 0;
}

void CBattle::DrawFadeSequence(CDibSurface* target)
{
    const int step = SceneOverlayStep;
    GroupSprite& sprite = OverGroupSprite;
    auto draw = [&](int picture, int mode) {
        sprite.Sheet = picture;
        SetBodyEffect(PARTICIPANT_GROUP_OVER, mode, 255, 0, 0, 0);
        DrawOverGroupSprite(target);
    };
    if (step == kFadeFirstStep) {
        DrawOverGroupSprite(target);
    } else if (step >= 1 && step < kFadeFirstStep) {
        const FadeRow& row = kFadeRows[step];
        draw(kFadeFirstPicture + row.First, row.FirstMode);
        draw(kFadeFirstPicture + row.Second, row.FirstMode == 2 ? 0 : 2);
        if (step == 4) PlayBattleSound(PARTICIPANT_GROUP_OVER, 31);
    } else {
        draw(kFadeLastPicture, 0);
        EndSceneSequence();
        return;
    }
    SetBodyEffect(PARTICIPANT_GROUP_OVER, 0, 255, 0, 0, 0);
    SceneOverlayLastStep = step;
    --SceneOverlayStep;
}

void CBattle::DrawBurstSequence(CDibSurface* target)
{
    const int step = SceneOverlayStep;
    GroupSprite& sprite = OverGroupSprite;
    auto place = [&](int x, int y, int frame) {
        sprite.X = x;
        sprite.Y = y;
        sprite.Frame = frame;
        DrawOverGroupSprite(target);
    };
    auto sounds = [&] {
        for (const auto& sound : kBurstSounds)
            if (sound[0] == step) PlayBattleSound(PARTICIPANT_GROUP_OVER, sound[1]);
    };
    auto setSheet = [&] {
        sprite.Sheet = kBurstSheet;
        sprite.FrameWidth = sprite.FrameHeight = kBurstFrameSize;
        sprite.FramesPerRow = 5;
        sprite.Rows = 2;
    };

    for (const FireballRun& run : kFireballRuns) {
        const int last = run.First - kFireballSteps + 1;
        if (step < last || step > run.First) continue;
        // Step 52 belongs to the fireball only when the fireball led to it;
        // a run started there goes down the bursts of entry 51.
        if (step == last && SceneOverlayLastStep != last + 1) continue;
        if (step == run.First) setSheet();
        for (const FireballDraw& d : kFireball[run.First - step]) {
            if (d.X == 0) break;
            SetBodyEffect(PARTICIPANT_GROUP_OVER, d.Mode, 255, 0, 0, 0);
            if (run.Turned)
                place(kMirrorX - kBurstFrameSize - d.X, kMirrorY - kBurstFrameSize - d.Y, d.Frame);
            else
                place(d.X, d.Y, d.Frame);
        }
        sounds();
        SceneOverlayLastStep = step;
        SceneOverlayStep = step == last ? run.Joins : step - 1;
        return;
    }
    for (const BurstRun& run : kBurstRuns) {
        if (step < run.Last || step > run.Top) continue;
        if (step == run.Entry) setSheet();
        for (int n = 0; n < run.Count; ++n) {
            const Burst& burst = run.Bursts[n];
            const int frame = burst.First - step + 1 - burst.Hold;
            if (step <= burst.First && frame <= 7) place(burst.X, burst.Y, frame < 1 ? 1 : frame);
        }
        sounds();
        SceneOverlayLastStep = step;
        --SceneOverlayStep;
        return;
    }
    // Steps 30, 15 and 0 end their runs, and so does any step without a row.
    EndSceneSequence();
}

void CBattle::DrawSceneOverlay(CDibSurface* target)
{
    if (SceneOverlayMode == 2)
        DrawBurstSequence(target);
    else if (SceneOverlayMode == 3)
        DrawFadeSequence(target);
    else
        DrawOverGroupSprite(target);
}
