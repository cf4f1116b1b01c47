// The full-scene sequences (the bursts and the fade) and the painters of
// the large special monsters, on hand-made sheets: a sequence's steps, its
// sprite and sounds; a painter's copies found by the small coloured square
// every frame of the monster's sheet carries at its feet.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory_block.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "game/battle_fighter_state.h"
#include "tests/battle/battle_test.h"
#include "tests/battle/scene_test.h"

using scene_sheets::kGround;
using scene_sheets::kNone;
using scene_sheets::MakeSheet;

namespace {

constexpr int kBurstColour = 60;   // 8230: frame f in 60 + f
constexpr int kFadeColour = 200;   // 8410 + n: colour 200 + n
constexpr int kMonsterColour = 230;  // the special monster's square: 230 + pose
constexpr int kMark = 6;

}  // namespace

class SequenceTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        roster.Record(0).BattleFlags = 0;  // no fighter is drawn
        battle.Monsters.Slot(battle.Formation[1][0])->BattleFlags = 0;
        battle.ActivityMask = kGroupOverBit;
        battle.SetBodyEffect(PARTICIPANT_GROUP_OVER, 0, 255, 0, 0, 0);
        Cache(10, 8230, MakeSheet(160, 160, 5, 2, kBurstColour, 8, 76, 76));
        for (int n = 0; n < 10; ++n) Cache(11 + n, 8410 + n, MakeSheet(544, 288, 1, 1, kFadeColour + n));
    }
    // Composes frames while the sequence runs; the step of each frame (the
    // last one ends the sequence).
    std::vector<int> Run(int mode, int step, int limit = 80)
    {
        battle.SceneOverlayMode = mode;
        battle.SceneOverlayStep = step;
        std::vector<int> steps;
        while (battle.SceneOverlayMode != 0 && static_cast<int>(steps.size()) < limit) {
            steps.push_back(battle.SceneOverlayStep);
            battle.DrawBattleScene(&picture);
        }
        return steps;
    }
    static std::vector<int> Down(int from, int to)
    {
        std::vector<int> out;
        for (int s = from; s >= to; --s) out.push_back(s);
        return out;
    }
    // The frame the burst sprite shows with its corner at (x, y): the
    // colour at the middle of its square, or -1 for the ground.
    int BurstAt(int x, int y) const
    {
        const int c = At(x + 80, y + 80);
        return c == kGround ? -1 : c - kBurstColour;
    }
    const GroupSprite& sprite = battle.OverGroupSprite;
};

TEST_F(SequenceTest, BurstRunsGoFromTheirEntriesToTheirEnds)
{
    struct Case {
        int start;
        std::vector<int> steps;
    };
    std::vector<int> fireball = Down(60, 52);
    const std::vector<int> afterFireball = Down(13, 0);
    fireball.insert(fireball.end(), afterFireball.begin(), afterFireball.end());
    std::vector<int> turned = Down(70, 62);
    const std::vector<int> afterTurned = Down(28, 15);
    turned.insert(turned.end(), afterTurned.begin(), afterTurned.end());
    const Case cases[] = {
        {60, fireball},     {52, Down(52, 30)}, {51, Down(51, 30)}, {40, Down(40, 30)}, {31, {31, 30}},
        {29, Down(29, 15)}, {14, Down(14, 0)},  {30, {30}},         {15, {15}},         {0, {0}},
        {61, {61}},         {-4, {-4}},         {70, turned},       {62, {62}},
    };
    for (const Case& c : cases) {
        // A step without a row ends the run at once.
        EXPECT_EQ(Run(2, c.start), c.steps) << c.start;
        EXPECT_EQ(battle.SceneOverlayStep, 0) << c.start;
    }
}

TEST_F(SequenceTest, BurstsShowTheirFramesAtTheirCornersWithTheirSounds)
{
    // Entry 14: three bursts over the player's side, ending on the third
    // at frame 7; sounds at 14 and 7.
    battle.SceneOverlayMode = 2;
    battle.SceneOverlayStep = 14;
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(sprite.Sheet, 8230);
    EXPECT_EQ(sprite.FrameWidth, 160);
    EXPECT_EQ(sprite.FramesPerRow * sprite.Rows, 10);
    EXPECT_EQ(BurstAt(220, 138), 1);
    while (battle.SceneOverlayStep > 1) battle.DrawBattleScene(&picture);
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(battle.SceneOverlayStep, 0);
    EXPECT_EQ(BurstAt(176, 174), 7);
    EXPECT_EQ(BurstAt(68, 164), -1);  // its seventh frame was step 3
    EXPECT_EQ((std::vector<int>{sprite.X, sprite.Y, sprite.Frame}), (std::vector<int>{176, 174, 7}));
    ASSERT_EQ(run.screen.effects.size(), 2u);
    EXPECT_EQ(run.screen.effects[0].first, 957);
    EXPECT_EQ(run.screen.effects[1].first, 959);

    // Entry 51: the fourth burst holds its first frame for two steps.
    Run(2, 51, 11);  // steps 51 to 41
    EXPECT_EQ(BurstAt(78, 138), 1);
    EXPECT_EQ(BurstAt(240, 44), 6);
    battle.DrawBattleScene(&picture);  // 40
    EXPECT_EQ(BurstAt(78, 138), 1);
    EXPECT_EQ(BurstAt(240, 44), 7);
    battle.DrawBattleScene(&picture);  // 39
    EXPECT_EQ(BurstAt(78, 138), 2);
    EXPECT_EQ((std::vector<int>{sprite.X, sprite.Y, sprite.Frame}), (std::vector<int>{78, 138, 2}));
    Run(2, battle.SceneOverlayStep);
    EXPECT_EQ((std::vector<int>{sprite.X, sprite.Y, sprite.Frame}), (std::vector<int>{268, 120, 7}));
    Run(2, 29);
    EXPECT_EQ((std::vector<int>{sprite.X, sprite.Y, sprite.Frame}), (std::vector<int>{416, 56, 7}));
}

TEST_F(SequenceTest, TheFireballCrossesInItsModesAndLeavesTheBurstsSparse)
{
    battle.SceneOverlayMode = 2;
    battle.SceneOverlayStep = 60;
    battle.DrawBattleScene(&picture);  // 60: frame 1 shaded
    EXPECT_EQ(sprite.Sheet, 8230);
    EXPECT_EQ(battle.Groups[1].Sprite.BodyEffect.Mode, 9);
    while (battle.SceneOverlayStep != 52) battle.DrawBattleScene(&picture);
    battle.DrawBattleScene(&picture);  // 52, then 13
    EXPECT_EQ(battle.SceneOverlayStep, 13);
    EXPECT_EQ((std::vector<int>{sprite.X, sprite.Y, sprite.Frame}), (std::vector<int>{83, 173, 3}));
    EXPECT_EQ(battle.Groups[1].Sprite.BodyEffect.Mode, 3);
    // Step 13: the first burst of entry 14 in its second frame, drawn
    // sparse (mode 3 stays), without entry 14's first sound.
    run.screen.effects.clear();
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(sprite.Frame, 2);
    EXPECT_EQ(battle.Groups[1].Sprite.BodyEffect.Mode, 3);
    int shown = 0;
    for (int y = 138; y < 298; ++y)
        for (int x = 220; x < 380; ++x) shown += At(x, y) == kBurstColour + 2;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 8 * 8 / 2);
    EXPECT_TRUE(run.screen.effects.empty());

    // Turned about the middle of the formations, toward the opponents,
    // then on with the bursts over their side.
    Run(2, 70, 9);  // steps 70 to 62
    EXPECT_EQ(battle.SceneOverlayStep, 28);
    EXPECT_EQ((std::vector<int>{sprite.X, sprite.Y, sprite.Frame}), (std::vector<int>{381, 115, 3}));
    battle.DrawBattleScene(&picture);
    EXPECT_EQ((std::vector<int>{sprite.X, sprite.Y, sprite.Frame}), (std::vector<int>{302, 22, 2}));
}

TEST_F(SequenceTest, TheFadeCrossesTheTenPicturesWithOneSound)
{
    battle.OverGroupSprite = GroupSprite{8410, 544, 288, 1, 1, 8, 8, 0};
    EXPECT_EQ(Run(3, 26), Down(26, 0));  // step 0 draws the last picture
    EXPECT_EQ(battle.SceneOverlayStep, 0);
    EXPECT_EQ(sprite.Sheet, 8419);
    EXPECT_EQ(battle.Groups[1].Sprite.BodyEffect.Mode, 0);
    EXPECT_EQ(At(100, 100), kFadeColour + 9);
    ASSERT_EQ(run.screen.effects.size(), 1u);
    EXPECT_EQ(run.screen.effects[0].first, 881);

    // Step 20: 8415 whole, then 8414 over every other pixel.
    Run(3, 20, 1);
    const int pair[2] = {At(100, 100), At(101, 100)};
    EXPECT_NE(pair[0], pair[1]);
    for (int c : pair) EXPECT_TRUE(c == kFadeColour + 4 || c == kFadeColour + 5) << c;
    EXPECT_EQ(battle.Groups[1].Sprite.BodyEffect.Mode, 0);
    battle.SceneOverlayMode = 0;

    // Past the table: the last picture once, and the end.
    EXPECT_EQ(Run(3, 40), std::vector<int>{40});
    EXPECT_EQ(At(100, 100), kFadeColour + 9);
}

TEST_F(SequenceTest, WithoutTheGroupOrItsPictureASequenceAdvancesUnseen)
{
    // No running action on group 10001: the steps go by, nothing shows.
    battle.ActivityMask = 0;
    EXPECT_EQ(Run(2, 29), Down(29, 15));
    EXPECT_EQ(Run(3, 26).size(), 27u);
    for (int y = 8; y < 328; y += 7)
        for (int x = 8; x < 616; x += 7) ASSERT_EQ(At(x, y), kGround) << x << "," << y;
    EXPECT_EQ(run.screen.effects.size(), 3u);  // the sounds still play

    // A burst sheet that could not be read draws nothing, not another
    // entry of the cache.
    battle.ActivityMask = kGroupOverBit;
    FreeBlock(battle.PictureCache[10]);
    battle.PictureCache[10] = nullptr;
    Cache(0, roster.GetBattleSpriteId(0), MakeSheet(160, 160, 5, 2, 140));
    EXPECT_EQ(Run(2, 14).size(), 15u);
    for (int y = 8; y < 328; y += 5)
        for (int x = 8; x < 616; x += 5) ASSERT_EQ(At(x, y), kGround) << x << "," << y;

    // Headless, the tick's frames still advance the sequence.
    battle.PictureSurface = nullptr;
    battle.IsRunning = 1;
    battle.AwaitingCommand = 0;
    battle.CommandActor = -1;  // nobody waits for the player
    battle.PauseTicks = 0;
    battle.SceneOverlayMode = 2;
    battle.SceneOverlayStep = 14;
    battle.ActivityMask = kGroupOverBit;
    for (int tick = 0; tick < 400 && battle.SceneOverlayMode != 0; ++tick) battle.Tick();
    EXPECT_EQ(battle.SceneOverlayMode, 0);
}

// The painters, on a special monster in cell 4 (slot 4, foot point
// (408, 176)) whose frames are a square at their feet.
class SpecialPainterTest : public SceneTest {
protected:
    void Place(int type, int terrain = 0)
    {
        const int monsters[9] = {kNone, kNone, kNone, kNone, type, kNone, kNone, kNone, kNone};
        Stand(monsters);
        roster.Record(0).BattleFlags = 0;
        battle.Terrain = terrain;
        id = battle.Formation[1][4];
        // Frame 288 x 216, feet at (144, 168): the square's top-left at
        // (141, 158) puts it at (x - 3, y - 10) of a draw at (x, y).
        Cache(1, battle.Monsters.Slot(id)->BodySheet[0], MakeSheet(288, 216, 4, 1, kMonsterColour, kMark, 141, 158));
        battle.ClearBattleFlags(id, BattleFlagShadow);
    }
    void Paint(int number)
    {
        battle.SpecialSceneNumber = number;
        battle.DrawBattleScene(&picture);
    }
    // The pixels of the square of a draw at (x, y) in the pose: 36 whole,
    // 18 every other pixel (effect 2), 6 sparse (effect 3), 0 none.
    int Square(int x, int y, int pose = 0) const
    {
        int n = 0;
        for (int py = y - 10; py < y - 10 + kMark; ++py)
            for (int px = x - 3; px < x - 3 + kMark; ++px) n += At(px, py) == kMonsterColour + pose;
        return n;
    }
    int id = kNone;
};

TEST_F(SpecialPainterTest, TellingNumbersDrawTheirCopies)
{
    constexpr int kX = 408;
    constexpr int kY = 176;
    struct Draw {
        int dx, dy, pose, pixels;
    };
    struct Case {
        int type;
        int number;
        std::vector<Draw> draws;  // relative to the slot's foot point
    };
    const std::vector<Draw> splitFade = {{-16, -8, 0, 18}, {16, 8, 0, 18}, {0, 0, 0, 0}};
    const std::vector<Draw> afterImages = {
        {-16, -8, 0, 6}, {16, 8, 0, 6}, {-8, -4, 0, 18}, {8, 4, 0, 18}, {0, 0, 0, 36}};
    const Case cases[] = {
        {1113, 12, splitFade},
        {1114, 15, splitFade},
        {1115, 21, splitFade},
        {1116, 21, splitFade},
        {1113, 11, afterImages},
        {1114, 14, afterImages},
        {1115, 20, afterImages},
        {1116, 20, afterImages},
        {1113, 0, {{0, 0, 0, 36}}},
        {1116, 7, {{0, 0, 0, 36}}},
        {1113, 1, {{0, 0, 0, 36}, {-14, 7, 0, 18}}},
        {1113, 9, {{0, 0, 2, 36}}},
        {1114, 6, {{0, -110, 0, 18}, {0, -60, 0, 36}}},
        {1114, 12, {{0, -20, 2, 36}}},
        {1115, 2, {{0, 0, 0, 18}}},
        // Numbers 4 to 10 stand at fixed points of the scene whatever the
        // slot; the main draws below the scene are cut off.
        {1115, 4, {{408 - kX, 140 - kY, 0, 6}, {0, 0, 0, 0}}},
        {1115, 7, {{228 - kX, 320 - kY, 0, 36}, {0, 0, 0, 0}}},
        {1115, 9, {{348 - kX, 200 - kY, 0, 6}, {0, 0, 0, 0}}},
        {1115, 10, {{408 - kX, 140 - kY, 0, 6}, {0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        Place(c.type);
        Paint(c.number);
        for (const Draw& d : c.draws)
            EXPECT_EQ(Square(kX + d.dx, kY + d.dy, d.pose), d.pixels)
                << c.type << " at " << c.number << ": (" << d.dx << ", " << d.dy << ")";
        for (int x = 8; x < 616; x += 3) ASSERT_EQ(At(x, 330), kGround) << c.type << " " << c.number;  // below the scene
        battle.IsRunning = 0;
    }
}

TEST_F(SpecialPainterTest, TheGiantStandsAtItsFixedPointAndTheLordsLeaveTheirAttributes)
{
    Place(1118);
    Paint(21);
    EXPECT_EQ(Square(440, 280, 3), 18);
    EXPECT_EQ(battle.SpriteOf(id)->BodyEffect.Mode, 2);  // the effect stays
    Paint(20);
    EXPECT_EQ(Square(440, 280, 0), 18);
    EXPECT_EQ(battle.SpriteOf(id)->BodyEffect.Mode, 0);
    battle.IsRunning = 0;

    // The spread of 1115 is the effect it keeps; number 17 sounds.
    Place(1115);
    Paint(13);
    const DrawEffect spread = battle.SpriteOf(id)->BodyEffect;
    EXPECT_EQ((std::vector<int>{spread.Mode, spread.Colour, spread.Param1, spread.Param2}), (std::vector<int>{8, 4, 32, 1}));
    EXPECT_TRUE(run.screen.effects.empty());
    Paint(17);
    ASSERT_EQ(run.screen.effects.size(), 1u);
    EXPECT_EQ(run.screen.effects[0].first, 872);
    battle.IsRunning = 0;

    // 1114's landing floats it, except on terrain 10 (no shadows there);
    // the lift stays for the next frame.
    for (int terrain : {0, 10}) {
        Place(1114, terrain);
        Paint(11);
        EXPECT_EQ(Square(408, 176 - 60), 36) << terrain;
        EXPECT_EQ(battle.TestBattleFlags(id, BattleFlagFloating), terrain != 10) << terrain;
        EXPECT_EQ(battle.StateOf(id)->Lift, -60);
        Paint(4);
        EXPECT_FALSE(battle.TestBattleFlags(id, BattleFlagFloating));
        battle.IsRunning = 0;
    }
}

TEST_F(SpecialPainterTest, TheGiantLordsCopiesDoubleTheSceneAsItWas)
{
    Place(1114);
    // A ground where every pixel tells its place.
    auto ground = [](int x, int y) { return 16 + (x * 7 + y * 13) % 200; };
    for (int y = 0; y < kBattleHeight; ++y)
        for (int x = 0; x < kBattleWidth; ++x) battle.BackgroundSurface->Row(y)[x] = static_cast<uint8_t>(ground(x, y));
    // Number 2 copies (64, 64)-(592, 304) 16 pixels left and down, onto
    // rows it reads: each pixel is the ground there or the ground it copies.
    Paint(2);
    int copied = 0;
    for (int y = 80; y < 320; ++y) {
        for (int x = 48; x < 576; ++x) {
            if (x >= 408 - 4 && x <= 408 + 3 && y >= 176 - 20 && y <= 176) continue;  // the monster's squares
            const int c = At(x, y);
            ASSERT_TRUE(c == ground(x, y) || c == ground(x + 16, y - 16)) << x << "," << y;
            copied += c != ground(x, y);
        }
    }
    EXPECT_GT(copied, 528 * 240 / 3);
}
