// The scene-wide effects of the two groups, with animations on and off:
// who is hit, which hand-over, which report, the scene sequences started
// and the pictures kept; on empty sides and fallen front fighters too.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/char_enums.h"
#include "tests/battle/battle_test.h"
#include "tests/battle/scene_test.h"

namespace {

constexpr int kOver = PARTICIPANT_GROUP_OVER;
constexpr int kUnder = PARTICIPANT_GROUP_UNDER;

// Every picture the members show: a tiny sheet in the cache stands for it.
constexpr int kPictureRanges[][2] = {{8197, 8206}, {8230, 8230}, {8403, 8408}, {8410, 8419}, {8503, 8503},
                                     {8703, 8704}, {8709, 8714}, {8717, 8721}, {8724, 8730}};

}  // namespace

class SceneEffectTest : public FightTest {
protected:
    SceneEffectTest()
    {
        const int monsters[9] = {1013, kNone, kNone, kNone, 1013, kNone, kNone, kNone, kNone};
        Stand(monsters);
        picture.Create(kBattleWidth, kBattleHeight);
    }
    void FillPictures()
    {
        battle.ReleaseAllPictures();
        int entry = 0;
        for (const auto& range : kPictureRanges)
            for (int id = range[0]; id <= range[1]; ++id) {
                battle.PictureCacheIds[entry] = id;
                battle.PictureCache[entry++] = scene_sheets::MakeSheet(8, 8, 1, 1, 50);
            }
    }
    bool Cached(int id) const
    {
        for (int i = 0; i < kPictureCacheSize; ++i)
            if (battle.PictureCacheIds[i] == id) return true;
        return false;
    }
    // Runs the group's entry to its end, a frame composed after each
    // battle step; the steps it took.
    int Play(int group, int type, int step, int caster)
    {
        battle.QueueAction(group, caster, kSerial, type, 0, step);
        int steps = 0;
        while (battle.GetActionEntry(group, 0) && steps < 200) {
            battle.StepActions(group);
            battle.DrawBattleScene(&picture);
            ++steps;
        }
        return steps;
    }
    // The events every fighter got, as {receiver, type, other, value, step}.
    Entries Received() const
    {
        Entries out;
        for (const auto& side : battle.Formation)
            for (int id : side)
                if (id != kNone)
                    for (const auto& e : Events(id)) out.push_back({id, e[0], e[1], e[3], e[4]});
        return out;
    }
    CDibSurface picture;
};

TEST_F(SceneEffectTest, EachMemberHandsItsBlowOverAndReports)
{
    const int m0 = Cell(0);
    const int m4 = Cell(4);
    struct Case {
        const char* name;
        int type;
        int group;
        int step;
        int animation;
        int effectSide;
        int caster;
        Entries expected;  // {receiver, type, other, value, step}
    };
    const Case cases[] = {
        // Chain starts along side 0 at its front fighter (the player, cell 0).
        {"12 without animation", 12, kOver, 18, 0, 1, m0, {{0, 56, m0, 0, 0}}},
        {"12", 12, kOver, 18, 1, 1, m0, {{0, 56, m0, 0, 0}}},
        {"13", 13, kOver, 17, 1, 1, m0, {{0, 56, m0, 0, 0}}},
        {"11 without animation", 11, kOver, 18, 0, 1, m0, {{0, 56, m0, 0, 0}}},
        {"10", 10, kUnder, 20, 1, 1, m0, {{0, 56, m0, 0, 0}}},
        // A group strike from the player's side: along side 1 from its front.
        {"12 from side 0", 12, kOver, 18, 1, 0, 0, {{m0, 56, 0, 0, 0}}},
        {"12 from side 0 without animation", 12, kOver, 18, 0, 0, 0, {{m0, 56, 0, 0, 0}}},
        {"13 from side 0", 13, kOver, 17, 1, 0, 0, {{m0, 56, 0, 0, 0}}},
        {"11 from side 0", 11, kOver, 18, 1, 0, 0, {{m0, 56, 0, 0, 0}}},
        {"10 from side 0 without animation", 10, kUnder, 20, 0, 0, 1, {{m0, 56, 1, 0, 0}}},
        // Side E: side 1's front is cell 0.
        {"49 on side 1", 49, kUnder, 20, 1, 1, 0, {{m0, 56, 0, 0, 0}}},
        {"49 on side 0", 49, kUnder, 20, 1, 0, m0, {{0, 56, m0, 0, 0}}},
        {"49 without animation", 49, kUnder, 20, 0, 1, 0, {{m0, 56, 0, 0, 0}}},
        {"53 on side 0", 53, kOver, 12, 1, 0, m0, {{0, 56, m0, 0, 0}}},
        {"53 on side 1", 53, kOver, 12, 1, 1, 0, {{m0, 56, 0, 0, 0}}},
        // Damage numbers on side E and report 107.
        {"60", 60, kOver, 31, 1, 1, 0, {{0, 107, kOver, 0, 0}, {m0, 7, kOver, 0, -1}, {m4, 7, kOver, 0, -1}}},
        {"60 without animation", 60, kOver, 31, 0, 0, m0,
         {{0, 7, kOver, 0, -1}, {1, 7, kOver, 0, -1}, {m0, 107, kOver, 0, 0}}},
        {"61 above", 61, kOver, 31, 1, 1, 0, {{0, 107, kOver, 0, 0}, {m0, 7, kOver, 0, -1}, {m4, 7, kOver, 0, -1}}},
        {"61 below", 61, kUnder, 31, 1, 1, 0, {}},
        // Reports alone.
        {"67", 67, kOver, 22, 1, 1, 0, {{0, 102, kOver, 0, 0}}},
        {"67 without animation", 67, kOver, 22, 0, 1, 0, {{0, 102, kOver, 0, 0}}},
        {"59", 59, kOver, 22, 1, 1, 0, {{0, 107, kOver, 0, -1}}},
        // Two chains crossing, each reporting to the other front fighter,
        // and 102 to the caster.
        {"54", 54, kOver, 19, 1, 1, 1, {{0, 56, m0, 0, 0}, {1, 102, kOver, 0, 0}, {m0, 56, 0, 0, 0}}},
        {"54 without animation", 54, kOver, 19, 0, 1, 1, {{0, 56, m0, 0, 0}, {1, 102, kOver, 0, 0}, {m0, 56, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        Clear();
        FillPictures();
        battle.SetAnimationOn(c.animation);
        battle.EffectSide = c.effectSide;
        battle.SceneOverlayMode = 0;
        const int steps = Play(c.group, c.type, c.step, c.caster);
        Entries got = Received();
        Entries expected = c.expected;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected) << c.name;
        EXPECT_EQ(battle.SceneOverlayMode, 0) << c.name;
        if (!c.animation) {
            EXPECT_LE(steps, 1) << c.name;
        } else if (c.type == 61) {
            EXPECT_EQ(steps, c.group == kUnder ? 9 : 31) << c.name;  // below: 31 to 23
        }
    }
}

TEST_F(SceneEffectTest, PicturesSequencesAndCornersFollowTheMember)
{
    // Type 12 fetches its three pictures, runs the fireball's bursts and
    // waits for them; it keeps only the burst sheet.
    FillPictures();
    for (int n = 0; n < kPictureCacheSize; ++n)
        if (battle.PictureCacheIds[n] >= 8200 && battle.PictureCacheIds[n] <= 8201) {
            FreeBlock(battle.PictureCache[n]);
            battle.PictureCache[n] = nullptr;
            battle.PictureCacheIds[n] = 0;
        }
    battle.SetAnimationOn(0);
    Play(kOver, 12, 18, Cell(0));
    EXPECT_FALSE(Cached(8200));  // nothing fetched without animation
    Clear();
    FillPictures();
    battle.SetAnimationOn(1);
    battle.QueueAction(kOver, Cell(0), kSerial, 12, 0, 18);
    for (int s = 18; s >= 4; --s) battle.StepActions(kOver);
    EXPECT_EQ(battle.SceneOverlayMode, 2);
    EXPECT_EQ(battle.SceneOverlayStep, 60);
    for (int n = 0; n < 5; ++n) battle.StepActions(kOver);
    EXPECT_EQ(battle.GetActionEntry(kOver, 0)->Step, 3);  // waits for the bursts
    EXPECT_EQ(Play(kOver, 12, 0, Cell(0)) > 0, true);
    EXPECT_FALSE(Cached(8200));
    EXPECT_FALSE(Cached(8201));
    EXPECT_TRUE(Cached(8230));

    // From the player's side the fireball flies the other way, with the
    // turned beam, and the group strikes play over the opponents.
    Clear();
    FillPictures();
    battle.QueueAction(kOver, 0, kSerial, 12, 0, 18);
    for (int s = 18; s >= 4; --s) battle.StepActions(kOver);
    EXPECT_EQ(battle.SceneOverlayStep, 70);
    EXPECT_EQ(battle.OverGroupSprite.Sheet, 8206);
    EXPECT_EQ((std::vector<int>{battle.OverGroupSprite.X, battle.OverGroupSprite.Y}), (std::vector<int>{200, -2}));
    Play(kOver, 12, 0, 0);
    EXPECT_FALSE(Cached(8206));
    struct Corner {
        int type, group, step, striker, x, y;
    };
    const Corner corners[] = {
        {10, kUnder, 20, Cell(0), 98, 172}, {10, kUnder, 20, 1, 290, 82}, {13, kOver, 17, Cell(0), 54, 68},
        {13, kOver, 17, 0, 246, -22},       {12, kOver, 18, Cell(0), 348, 82}, {12, kOver, 18, 0, 156, 172},
        {11, kOver, 18, Cell(0), 44, 78},   {11, kOver, 18, 1, 236, -12},
    };
    for (const Corner& c : corners) {
        Clear();
        FillPictures();
        battle.QueueAction(c.group, c.striker, kSerial, c.type, 0, c.step);
        battle.StepActions(c.group);
        const GroupSprite& sprite = c.group == kUnder ? battle.UnderGroupSprite : battle.OverGroupSprite;
        EXPECT_EQ((std::vector<int>{sprite.X, sprite.Y}), (std::vector<int>{c.x, c.y})) << c.type << " " << c.striker;
        ClearQueues(c.group);
    }

    // Type 49's corner by the side the effect falls on.
    for (int side : {0, 1}) {
        Clear();
        FillPictures();
        battle.EffectSide = side;
        battle.QueueAction(kUnder, 0, kSerial, 49, 0, 20);
        battle.StepActions(kUnder);
        EXPECT_EQ((std::vector<int>{battle.UnderGroupSprite.X, battle.UnderGroupSprite.Y}),
                  side ? (std::vector<int>{290, 82}) : (std::vector<int>{98, 172}));
        ClearQueues(kUnder);
    }

    // Type 53 on terrain 10 shows no dark frames; elsewhere it does.
    for (int terrain : {0, 10}) {
        Clear();
        FillPictures();
        battle.Terrain = terrain;
        battle.SceneFlags = 0;
        battle.QueueAction(kOver, 0, kSerial, 53, 0, 12);
        battle.StepActions(kOver);
        EXPECT_EQ((battle.SceneFlags & SceneFlagDarkFrame) != 0, terrain != 10) << terrain;
        ClearQueues(kOver);
    }
}

TEST_F(SceneEffectTest, TheCastersLineIsHitAheadButNotBehind)
{
    // The player in cell 3 (second row), allies ahead in cell 0 and behind
    // in cell 6 of the same column.
    Clear();
    FillPictures();
    run.AddCharacter(2);
    const int ahead = 1;
    const int behind = 2;
    battle.Formation[0][1] = kNone;
    battle.Formation[0][0] = ahead;
    battle.Formation[0][3] = 0;
    battle.Formation[0][6] = behind;
    // The second monster moves to a cell in the player's line.
    const int moved = Cell(4);
    battle.Formation[1][4] = kNone;
    for (int cell = 1; cell < 9 && !battle.InSameColumn(0, moved); ++cell) {
        if (cell > 1) battle.Formation[1][cell - 1] = kNone;
        battle.Formation[1][cell] = moved;
    }
    ASSERT_TRUE(battle.InSameColumn(0, moved));
    for (int type : {9, 44}) {
        for (int animation : {0, 1}) {
            Clear();
            FillPictures();
            battle.SetAnimationOn(animation);
            Play(kOver, type, 22, 0);
            Entries hits;
            for (const auto& e : Received())
                if (e[1] == 56) hits.push_back({e[0], e[2], e[4]});
            Entries expected = {{ahead, kOver, -1}};
            for (int cell = 0; cell < 9; ++cell) {
                const int enemy = battle.Formation[1][cell];
                if (enemy != kNone && battle.InSameColumn(0, enemy)) expected.insert(expected.begin(), {enemy, kOver, -1});
            }
            std::sort(hits.begin(), hits.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(hits, expected) << type << " " << animation;
            EXPECT_GT(expected.size(), 1u);
            EXPECT_EQ(Events(0), (Entries{{102, kOver, kSerial, 0, 0}})) << type;
            EXPECT_TRUE(Events(behind).empty());
        }
    }
}

TEST_F(SceneEffectTest, EmptySidesAndFallenFrontsStillEndTheCaster)
{
    const int m0 = Cell(0);
    // Side 1 empty: 49 and 53 on it send no chain, and the caster hears the
    // end at once; 54 runs its other half and still reports to the caster.
    int saved[9];
    std::copy(std::begin(battle.Formation[1]), std::end(battle.Formation[1]), saved);
    std::fill(std::begin(battle.Formation[1]), std::end(battle.Formation[1]), kNone);
    battle.EffectSide = 1;
    for (int type : {49, 53}) {
        Clear();
        FillPictures();
        Play(type == 49 ? kUnder : kOver, type, type == 49 ? 20 : 12, 1);
        EXPECT_EQ(Events(0), Entries{}) << type;
        EXPECT_EQ(Events(1), (Entries{{102, type == 49 ? kUnder : kOver, kSerial, 0, 0}})) << type;
    }
    Clear();
    FillPictures();
    Play(kOver, 54, 19, 1);
    EXPECT_EQ(Events(0), (Entries{{56, kOver, kSerial, 0, 0}}));
    EXPECT_EQ(Events(1), (Entries{{102, kOver, kSerial, 0, 0}}));
    std::copy(saved, saved + 9, battle.Formation[1]);

    // Types 10 to 13 on side 0 whose front fighter has fallen: no chain,
    // the caster still ends.
    battle.SetParticipantFlags(0, CharFlagDead);
    for (int type : {10, 11, 12, 13}) {
        Clear();
        FillPictures();
        Play(type == 10 ? kUnder : kOver, type, type == 10 ? 20 : 18, m0);
        EXPECT_TRUE(Events(0).empty()) << type;
        EXPECT_EQ(Events(m0), (Entries{{102, type == 10 ? kUnder : kOver, kSerial, 0, 0}})) << type;
    }
}
