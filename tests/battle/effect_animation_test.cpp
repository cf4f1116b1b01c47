// The effect animations on one fighter, every row of the table with the
// animations on and off: the picture, the frames shown, when the fighter
// is struck, the flashes and the report; then the rows' own rules (no
// flashes for an effect that failed, the flames along a side, the offset
// by size, the blessing's cost).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_monsters.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "tests/battle/battle_test.h"

namespace {

// What one run of an effect showed and sent.
struct Played {
    int sheet = 0;       // the layer's picture at the set-up
    int calls = 0;       // steps until the entry ended
    int shown = 0;       // steps that ended with the layer showing
    int lastFrame = -1;  // the frame shown last
    int hitCall = -1;    // the step that queued the hit reaction
    std::vector<int> reports;   // event types to the caster
    std::vector<int> flashes;   // colours of the body's one-colour flashes
    std::vector<int> numbers;   // who the damage number actions went to
};

}  // namespace

class EffectAnimationTest : public FightTest {
protected:
    EffectAnimationTest()
    {
        const int monsters[9] = {1013, kNone, kNone, kNone, 1013, kNone, 1013, kNone, kNone};
        Stand(monsters);
    }
    // Runs the reaction of the type on the fighter, caused by the player;
    // what it queues is recorded and taken off before it runs.
    Played Play(int fighter, int type, int first, int value = 1, int cause = 0)
    {
        Played p;
        battle.SetBodyEffect(fighter, 0, 255, 0, 0, 0);
        battle.QueueAction(fighter, cause, kSerial, type, value, first);
        const ParticipantSprite* sprite = battle.SpriteOf(fighter);
        auto own = [&] { return battle.GetActionEntry(fighter, 0) && battle.GetActionEntry(fighter, 0)->Type == type; };
        while (own() && p.calls < 60) {
            battle.StepActions(fighter);
            ++p.calls;
            const int flags = battle.GetBattleFlags(fighter);
            const bool under = flags & BattleFlagUnderlay;
            if (p.calls == 1) p.sheet = under ? sprite->UnderlaySheet : (flags & BattleFlagOverlay) ? sprite->OverlaySheet : 0;
            if (flags & (BattleFlagOverlay | BattleFlagUnderlay)) {
                ++p.shown;
                p.lastFrame = under ? sprite->Underlay[4] : sprite->Overlay[4];
            }
            // What the step queued, taken off so that only the effect runs.
            for (int position = own() ? 1 : 0; const BattleQueueEntry* e = battle.GetActionEntry(fighter, position);) {
                if (e->Type == 87) {
                    // The hit reaction has made its first step: undo its flash.
                    p.hitCall = p.calls;
                    battle.SetBodyEffect(fighter, 0, 255, 0, 0, 0);
                }
                if (e->Type == 91) p.numbers.push_back(fighter);
                battle.RemoveAction(fighter, position);
            }
            if (sprite->BodyEffect.Mode == 1 &&
                (p.flashes.empty() || p.flashes.back() != sprite->BodyEffect.Colour))
                p.flashes.push_back(sprite->BodyEffect.Colour);
            for (const auto& e : Events(cause)) {
                if (e[0] >= 100) p.reports.push_back(e[0]);
            }
            for (const auto& e : Actions(cause))
                if (e[0] == 91) p.numbers.push_back(cause);
            ClearQueues(cause);
        }
        return p;
    }
};

TEST_F(EffectAnimationTest, EveryEffectPlaysItsRowWithAnimationsOnAndOff)
{
    // hit: the step that queues the hit reaction, 0 at the last one, -1
    // never; off: the report with the animations off, when it differs.
    struct Case {
        int type, first, sheet, shown, lastFrame, hit;
        std::vector<int> reports, flashes;
        bool side0 = false;
        std::vector<int> offReports = {-1};
    };
    const int c = 1;  // a fighter of the player's side
    const Case cases[] = {
        {3, 15, 8195, 14, 13, 0, {}, {}},
        {4, 15, 8196, 14, 13, 0, {}, {}},
        {52, 15, 8195, 14, 13, 0, {}, {}},
        {39, 9, 8300, 9, 8, 5, {}, {}},
        {45, 15, 8301, 14, 13, 12, {}, {}},
        {40, 11, 8302, 10, 9, -1, {102}, {118, 122, 126}},
        {41, 11, 8303, 10, 9, -1, {107}, {}},
        {47, 11, 8421, 10, 9, -1, {102}, {43, 45, 47}},
        {48, 11, 8420, 10, 9, -1, {107}, {}},
        {55, 20, 8501, 19, 8, -1, {107}, {}},
        {56, 20, 8501, 19, 8, -1, {107}, {}},
        {62, 11, 8600, 10, 9, -1, {102}, {}},
        {63, 15, 8601, 14, 13, -1, {102}, {184, 187, 190}},
        {64, 15, 8602, 14, 13, -1, {102}, {152, 155, 158}},
        {68, 30, 8604, 27, 26, 24, {}, {}, false, {102}},
        {69, 11, 8605, 10, 1, 0, {}, {}},
        {50, 25, 8705, 24, 23, 0, {}, {}},
        {51, 25, 8705, 24, 23, 0, {}, {}},
        {42, 33, 8706, 32, 31, 0, {}, {}},
        {5, 41, 8707, 40, 19, 38, {}, {}},
        {7, 6, 8230, 6, 2, 5, {}, {}},
        {6, 22, 8733, 20, 19, -1, {}, {}},
        {65, 33, 8716, 32, 31, -1, {102}, {}},
        {66, 23, 8603, 22, 10, 20, {}, {}},
        {58, 17, 4300 + 13, 16, 0, 0, {}, {}},
        {57, 9, 0, 0, -1, -1, {107}, {51, 52, 53, 54, 55, 31}},
        {57, 9, 8500, 8, 7, -1, {107}, {}, true},
        {89, 25, 8732, 24, 23, -1, {105}, {}},
        {89, 25, 8731, 24, 23, -1, {105}, {}, true},
        {104, 15, 8700, 7, 6, -1, {107}, {}},
    };
    for (const Case& k : cases) {
        const int fighter = k.side0 ? c : Cell(0);
        const int cause = k.side0 ? Cell(0) : 0;
        battle.SetAnimationOn(1);
        Clear();
        const Played on = Play(fighter, k.type, k.first, 1, cause);
        const std::string name = std::to_string(k.type) + (k.side0 ? " on side 0" : "");
        if (k.type != 58) {
            EXPECT_EQ(on.sheet, k.sheet) << name;
        }
        EXPECT_LE(on.calls, k.first + 1) << name;
        EXPECT_EQ(on.shown, k.shown) << name;
        EXPECT_EQ(on.lastFrame, k.lastFrame) << name;
        EXPECT_EQ(on.hitCall, k.hit == 0 ? on.calls : k.hit) << name;
        EXPECT_EQ(on.reports, k.reports) << name;
        EXPECT_EQ(on.flashes, k.flashes) << name;
        EXPECT_FALSE(battle.TestBattleFlags(fighter, BattleFlagOverlay | BattleFlagUnderlay)) << name;
        EXPECT_EQ(battle.SpriteOf(fighter)->BodyEffect.Mode, 0) << name;

        battle.SetAnimationOn(0);
        Clear();
        const Played off = Play(fighter, k.type, k.first, 1, cause);
        EXPECT_EQ(off.calls, 1) << name;
        EXPECT_EQ(off.shown, 0) << name;
        EXPECT_TRUE(off.flashes.empty()) << name;
        EXPECT_EQ(off.hitCall, k.hit == -1 || k.type == 68 ? -1 : 1) << name;
        EXPECT_EQ(off.reports, k.offReports == std::vector<int>{-1} ? k.reports : k.offReports) << name;
    }
}

TEST_F(EffectAnimationTest, TheCastersAndTheTargetsDamageNumbers)
{
    // The wave shows the fighter's own number; the curse and the cutting
    // shadow show it over their caster, also with the animations off.
    struct Case {
        int type, first, animation;
        std::vector<int> numbers;
    };
    const int f = Cell(0);
    const Case cases[] = {{55, 20, 1, {f}}, {68, 30, 1, {0}}, {68, 30, 0, {0, f}}, {66, 23, 1, {0}}, {66, 23, 0, {0}}};
    for (const Case& k : cases) {
        Clear();
        battle.SetAnimationOn(k.animation);
        auto numbers = Play(f, k.type, k.first).numbers;
        std::sort(numbers.begin(), numbers.end());
        auto expected = k.numbers;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(numbers, expected) << k.type << " " << k.animation;
    }
}

TEST_F(EffectAnimationTest, AnEffectThatFailedShowsNoFlashesAndReports105)
{
    for (int type : {40, 47, 63, 64}) {
        Clear();
        const int first = type >= 63 ? 15 : 11;
        const Played p = Play(Cell(0), type, first, 0);
        EXPECT_GT(p.shown, 0) << type;
        EXPECT_TRUE(p.flashes.empty()) << type;
        EXPECT_EQ(p.reports, std::vector<int>{105}) << type;
    }
    // A gaze that took no hold reports 105 instead of striking.
    Clear();
    const Played gaze = Play(Cell(0), 69, 11, 0);
    EXPECT_EQ(gaze.hitCall, -1);
    EXPECT_EQ(gaze.reports, std::vector<int>{105});
}

TEST_F(EffectAnimationTest, FlamesOnASideStrikeOnlyTheFirstFighter)
{
    std::vector<int> hits;
    for (int cell : {0, 4, 6}) {
        const Played p = Play(Cell(cell), 52, 15);
        EXPECT_EQ(p.shown, 14) << cell;
        if (p.hitCall != -1) hits.push_back(cell);
    }
    EXPECT_EQ(hits, std::vector<int>{0});
    // The hit carries the cell, so that it passes along the side.
    battle.QueueAction(Cell(0), 0, kSerial, 52, 1, 2);
    battle.StepActions(Cell(0));
    battle.StepActions(Cell(0));
    const Entries actions = Actions(Cell(0));
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ((std::vector<int>(actions.back().begin(), actions.back().begin() + 4)), (std::vector<int>{87, 0, kSerial, 0}));
}

TEST_F(EffectAnimationTest, TheDarknessSitsByTheFightersSize)
{
    MonsterSlot* large = battle.Monsters.Slot(Cell(0));
    large->KindWord = (large->KindWord & ~kShadowClassMask) | 7;
    battle.StateOf(Cell(0))->Lift = -34;
    battle.QueueAction(Cell(0), 0, kSerial, 62, 1, 11);
    battle.StepActions(Cell(0));
    EXPECT_EQ(battle.SpriteOf(Cell(0))->LayerOffset[0], -40);
    EXPECT_EQ(battle.SpriteOf(Cell(0))->LayerOffset[1], -94);
    battle.QueueAction(1, Cell(0), kSerial, 62, 1, 11);
    battle.StepActions(1);
    EXPECT_EQ(battle.SpriteOf(1)->LayerOffset[0], 0);
    EXPECT_EQ(battle.SpriteOf(1)->LayerOffset[1], -20);
}

TEST_F(EffectAnimationTest, TheBlessingCostsHPButLeavesOne)
{
    roster.Record(1).FirstClass = 2;
    ASSERT_GT(roster.GetSpecialSkillCost(1, 2), 0);
    for (int animation : {1, 0}) {
        battle.SetAnimationOn(animation);
        roster.Record(1).HP = roster.GetSpecialSkillCost(1, 2);
        Play(1, 104, 15, 1, Cell(0));
        EXPECT_EQ(roster.Record(1).HP, 1) << animation;
    }
}
