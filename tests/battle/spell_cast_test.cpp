// Casting a spell: the circle, the costs (none when silenced, no 1-HP rule),
// the effect's recipients by event type, and the casts that send nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/battle/battle_test.h"

namespace {

ItemRecord Medium(int useAction)
{
    ItemRecord item{};
    item.Id = 250;
    item.Category = CategoryMagicMedium;
    for (int32_t& use : item.UseAction) use = -1;
    item.UseAction[0] = useAction;
    return item;
}

}  // namespace

class SpellCastTest : public FightTest {
protected:
    SpellCastTest()
    {
        const int monsters[9] = {1013, kNone, kNone, kNone, 1013, kNone, kNone, kNone, kNone};
        Stand(monsters);
        for (int id : battle.Formation[1])
            if (id != -1) battle.Monsters.Slot(id)->HP = battle.Monsters.Slot(id)->MaxHP = 500;
        roster.Record(0).HP = roster.Record(0).MaxHP = 200;
        roster.Record(0).MP = roster.Record(0).MaxMP = 200;
    }
    // The player casts the medium in slot 0 at the target.
    void Cast(int useAction, int target)
    {
        roster.Record(0).Items[0] = Medium(useAction);
        battle.NotePlannedItem(0, 0);
        battle.QueueAction(0, target, kSerial, 38, 0, 7);
    }
    // The events every fighter and group got, as {receiver, type}.
    std::vector<std::pair<int, int>> Sent() const
    {
        std::vector<std::pair<int, int>> sent;
        for (int id : {0, 1, Cell(0), Cell(4), PARTICIPANT_GROUP_UNDER, PARTICIPANT_GROUP_OVER})
            for (const auto& e : Events(id)) sent.push_back({id, e[0]});
        return sent;
    }
};

TEST_F(SpellCastTest, TheEffectGoesToItsRecipientsByEventType)
{
    battle.SetAnimationOn(0);
    const int under = PARTICIPANT_GROUP_UNDER, over = PARTICIPANT_GROUP_OVER;
    struct Case {
        int useAction, target;
        std::vector<std::pair<int, int>> sent;
        int effectSide;
    };
    const Case cases[] = {
        {59, Cell(4), {{Cell(4), 57}}, 1},
        // The escape starts at the player's side whatever the target.
        {64, Cell(4), {{0, 62}}, 0},
        // A chain starts at the first fighter of the target's side.
        {70, Cell(4), {{Cell(0), 70}}, 1},
        {65, Cell(4), {{over, 63}}, 1},
        {69, Cell(4), {{under, 68}}, 1},
        {82, 1, {{under, 84}, {over, 84}}, 0},
        // The caster first, then its target.
        {90, Cell(0), {{0, 92}, {Cell(0), 92}}, 1},
    };
    for (const Case& c : cases) {
        Clear();
        Cast(c.useAction, c.target);
        battle.StepActions(0);
        EXPECT_TRUE(Sent().empty()) << c.useAction;
        battle.StepActions(0);
        auto sent = Sent();
        std::sort(sent.begin(), sent.end());
        auto expected = c.sent;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sent, expected) << c.useAction;
        EXPECT_EQ(battle.EffectSide, c.effectSide) << c.useAction;
        const BattleQueueEntry* event = battle.GetEventEntry(c.sent.back().first, 0);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ((std::vector<int>{event->Other, event->Parameter, event->Value, event->Step}),
                  (std::vector<int>{0, kSerial, c.useAction, 0}));
        EXPECT_EQ(Actions(0), (Entries{{38, c.target, kSerial, 0, 1}})) << c.useAction;
    }
}

TEST_F(SpellCastTest, TheCircleTurnsThenTheSpellIsReleasedAndTheCasterWaits)
{
    Cast(59, Cell(0));
    battle.StepActions(0);
    EXPECT_EQ(roster.Record(0).MP, 195);
    EXPECT_EQ(battle.StateOf(0)->Pose, 1);
    const ParticipantSprite* sprite = battle.SpriteOf(0);
    EXPECT_EQ(sprite->OverlaySheet, 8192);
    EXPECT_EQ((std::vector<int>(sprite->Overlay, sprite->Overlay + 5)), (std::vector<int>{96, 304, 5, 1, 0}));
    std::vector<int> frames;
    for (int call = 0; call < 4; ++call) {
        battle.StepActions(0);
        EXPECT_TRUE(battle.TestBattleFlags(0, BattleFlagOverlay));
        frames.push_back(sprite->Overlay[4]);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(run.screen.effects.size(), 1u);
    EXPECT_TRUE(Events(Cell(0)).empty());
    battle.StepActions(0);
    EXPECT_FALSE(battle.TestBattleFlags(0, BattleFlagOverlay));
    EXPECT_EQ(Events(Cell(0)).size(), 1u);
    // The caster waits while the target still reacts.
    battle.QueueAction(Cell(0), 0, kSerial, 39, 0, 9);
    battle.StepActions(0);
    battle.StepActions(0);
    EXPECT_FALSE(Actions(0).empty());
    ClearQueues(Cell(0));
    Finish(0, 4);
    EXPECT_TRUE(Actions(0).empty());
}

TEST_F(SpellCastTest, ASilencedCasterPaysNothingAndShowsNothing)
{
    roster.SetFlags(0, CondSilence);
    Cast(59, Cell(0));
    battle.StepActions(0);
    EXPECT_TRUE(Actions(0).empty());
    EXPECT_EQ(roster.Record(0).MP, 200);
    EXPECT_FALSE(battle.TestBattleFlags(0, BattleFlagOverlay));
    EXPECT_TRUE(Events(Cell(0)).empty());
    for (const auto& e : Events(0)) EXPECT_EQ(e[0], EventSpeech);
}

TEST_F(SpellCastTest, AMediumWithoutARecordOrAnOrbWithoutAChoicePaysAndSendsNothing)
{
    battle.SetAnimationOn(0);
    struct Case {
        int useAction, target, mp;
    };
    // 23 has no record (nothing to pay); the orb costs 20 and finds no
    // spell for a fighter that isn't there.
    for (const Case& c : {Case{23, Cell(0), 200}, Case{41, PARTICIPANT_SCENE, 180}}) {
        Clear();
        roster.Record(0).MP = 200;
        Cast(c.useAction, c.target);
        battle.StepActions(0);
        EXPECT_EQ(roster.Record(0).MP, c.mp) << c.useAction;
        battle.StepActions(0);
        EXPECT_TRUE(Actions(0).empty()) << c.useAction;
        EXPECT_TRUE(Sent().empty()) << c.useAction;
    }
}

TEST_F(SpellCastTest, ARefusedRecipientEndsTheCastAndTheSecondIsNotTried)
{
    battle.SetAnimationOn(0);
    // The upper group's queue is full: the spell on both groups reaches neither.
    for (int n = 0; n < kGroupQueueSize; ++n) battle.QueueEvent(PARTICIPANT_GROUP_OVER, 1, 1, 113, 0, 0);
    Cast(82, Cell(0));
    battle.StepActions(0);
    battle.StepActions(0);
    EXPECT_TRUE(Actions(0).empty());
    EXPECT_TRUE(Events(PARTICIPANT_GROUP_UNDER).empty());

    // A target that has fallen refuses the bolt.
    Clear();
    battle.Monsters.Slot(Cell(0))->Flags |= kFlagOut;
    Cast(59, Cell(0));
    battle.StepActions(0);
    battle.StepActions(0);
    EXPECT_TRUE(Actions(0).empty());
    EXPECT_TRUE(Events(Cell(0)).empty());
}

class SpellCastAloneTest : public FightTest {};

TEST_F(SpellCastAloneTest, ACasterKilledByItsOwnCostFallsOnceAndTheBattleIsLost)
{
    const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    Stand(monsters, false);
    battle.SetAnimationOn(0);
    roster.Record(0).HP = 10;
    roster.Record(0).Items[0] = Medium(37);  // costs 10 HP
    // A wolf whose bite takes 10 hit points whatever the tables give it.
    battle.Monsters.Slot(Cell(0))->AttackPower = 40;
    run.commands.push_back({0, BattleCommand{BattleCommandMagic, Cell(0), 38, 0}});
    // The death is queued once, when the cost empties the caster's HP.
    int deaths = 0;
    bool dying = false;
    while (battle.IsRunning && run.tick < 2000) {
        run.Step();
        const Entries actions = Actions(0);
        const bool now = std::any_of(actions.begin(), actions.end(), [](const std::vector<int>& a) { return a[0] == 93; });
        deaths += now && !dying;
        dying = now;
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(roster.Record(0).HP, 0);
    EXPECT_FALSE(battle.IsRunning);
    EXPECT_EQ(run.world.LastBattleResult, BattleResultDefeat);
}
