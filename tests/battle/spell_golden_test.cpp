// Spells in mid-flight, drawn from the generated art of the run folder,
// against the SHA-256 of the battle picture: the mage's circle and his fire
// on a wolf, the priest's heal on a wounded warrior and the mage's escape
// taking the party away one after another. Each is cast by the player through the battle's
// own loop and photographed at a fixed step of the effect it started. When
// the scene's drawing, a spell's script or the spells' art changes on
// purpose, look at the pictures (tools/take_screenshots.sh writes them), then
// put the digests this test prints into kShots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/dib_surface.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/battle/battle_picture.h"
#include "tests/battle/battle_runner.h"
#include "tests/support/run_data.h"
#include "tests/support/surface_digest.h"

namespace {

constexpr int kWolf = 1013;

struct Shot {
    const char* name;
    int caster;      // the class of the player, who casts
    int useAction;   // the spell, from a medium in the player's first slot
    int target;      // a party member, or the wolf
    int watched;     // whose reaction is photographed: a party member, or the wolf
    int reaction;    // its action type
    int step;        // the step of that action's entry when the picture is taken
    const char* digest;
};

const Shot kShots[] = {
    // The mage's circle turning under rays of light that leave the mage in
    // sight.
    {"spell_circle.png", ClassMagic, 70, kWolf, 0, ActionSpell, 4,
     "6be5d30337367d698c9e8aea29949577a0ce1e8f283584f71ac68c9da29a8d27"},
    // The flames at their height round the wolf.
    {"spell_fire.png", ClassMagic, 70, kWolf, kWolf, 52, 8,
     "89522099c90ca6849025ac2a8b4dfeaf47c95fcb524be064377be1416cd3026c"},
    // The green rings rising round the warrior.
    {"spell_heal.png", ClassPriest, 75, 2, 2, 55, 7,
     "457b92225b4440900bb912e71ba2bc2736123f967251dc557118489fd5669306"},
    // The warrior, first of the side, stretched into the air; the two behind
    // already dark.
    {"spell_escape.png", ClassMagic, 64, kWolf, 2, 46, 7,
     "ddb9382a33aed000ab069baf50876b11471d6d92acf45c777ee0aecdc3107a61"},
};

// The step of the participant's queued action of the type, or -1.
int ActionStep(const CBattle& battle, int id, int type)
{
    for (int p = 0; const BattleQueueEntry* a = battle.GetActionEntry(id, p); ++p)
        if (a->Type == type) return a->Step;
    return -1;
}

}  // namespace

TEST(SpellGolden, SpellsInMidFlightKeepTheirPixels)
{
    const testing_support::InRunFolder runFolder;
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.name);
        testing_support::BattleRunner run(5);
        // The player casts; a priest or a mage and a wounded warrior stand by.
        const int classes[3] = {shot.caster, shot.caster == ClassMagic ? ClassPriest : ClassMagic, ClassWarrior};
        const int symbols[3] = {3, 17, 9};
        for (int i = 0; i < 3; ++i) {
            CharRecord& c = run.AddCharacter(i, classes[i], i % 2, 120);
            c.Symbol = symbols[i];
            c.MP = c.MaxMP = 200;
        }
        run.roster.Record(2).HP = 40;
        ItemRecord& medium = run.roster.Record(0).Items[0];
        medium = ItemRecord{};
        medium.Id = 250;
        medium.Category = CategoryMagicMedium;
        for (int32_t& use : medium.UseAction) use = -1;
        medium.UseAction[0] = shot.useAction;
        run.MakeParty({0, 1, 2}, {4, 3, 1});
        CDibSurface picture;
        testing_support::DrawBattleInto(run, picture);
        const int wolf[9] = {-1, -1, -1, -1, kWolf, -1, -1, -1, -1};
        run.Start(wolf, 0);
        CBattle& battle = *run.battle;
        const int wolfId = run.Resolve(kWolf);
        battle.Monsters.Slot(wolfId)->HP = battle.Monsters.Slot(wolfId)->MaxHP *= 4;
        const int target = shot.target == kWolf ? wolfId : shot.target;
        const int watched = shot.watched == kWolf ? wolfId : shot.watched;
        run.commands.push_back({0, BattleCommand{BattleCommandMagic, target, ActionSpell, 0}});
        for (int tick = 0; tick < 2000 && battle.IsRunning; ++tick) {
            if (ActionStep(battle, watched, shot.reaction) == shot.step) break;
            run.Step();
        }
        ASSERT_EQ(ActionStep(battle, watched, shot.reaction), shot.step);
        // The picture as the last step drew it.
        const std::string digest = testing_support::SurfaceDigest(picture);
        EXPECT_EQ(digest, shot.digest) << digest;
        if (folder) {
            EXPECT_TRUE(testing_support::SaveBattlePicture(picture, std::string(folder) + "/" + shot.name));
        }
        battle.IsRunning = 0;
        run.game.m_pVisualSurface = nullptr;
    }
}
