// The scene-wide pictures drawn from the generated art of the run folder
// at fixed steps, against the SHA-256 of the battle picture: the fireball
// crossing to the party, and a party member's crossing to the monsters, the
// bursts over both sides, the summoned dragon fading in, an area spell
// played over one side, and the leaping lord's checkered copies of the
// scene. When the scene's drawing, a group script or the art changes on
// purpose, look at the pictures (run with VG95_SCREENSHOTS set to a folder
// to have them written), then put the digests this test prints into kShots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "game/battle_queue_entry.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/battle/battle_runner.h"
#include "tests/support/run_data.h"
#include "tests/support/surface_digest.h"

namespace {

struct Shot {
    const char* name;
    int encounter;
    int type;        // the scene group's action, 0 for none
    int group;       // the group that plays it
    int entryStep;   // its first step
    int overlayMode; // the picture is taken once the overlay is in this mode
    int stopAt;      // at this overlay step (modes 2, 3) or this action step (mode 0)
    int special;     // the special script's step for the lord's painter
    int side;        // the side of the fighter who causes it
    const char* digest;
};

// Groups 7 and 41 took trolls and a cyclops at their backs, and the
// monsters' attacks follow their tiers: the four effects' scenes changed.
const Shot kShots[] = {
    {"scene_fireball.png", 7, 12, PARTICIPANT_GROUP_OVER, 18, 2, 56, 0, 1,
     "9b7e35dae57aa58fd7cba66b15ed9eb5a1caf807d2679a76819cae97920e27d1"},
    {"scene_party_fireball.png", 7, 12, PARTICIPANT_GROUP_OVER, 18, 2, 66, 0, 0,
     "bbf4b9196b9e48b871666fd010d6b4e168a0f9d3fd4e6eacf98043c2a4b57a9c"},
    {"scene_burst.png", 7, 54, PARTICIPANT_GROUP_OVER, 19, 2, 44, 0, 1,
     "01dbe98badd2f801d49bdc13f6e0122b30f6a471b83f944736fc093b395c215b"},
    {"scene_fade.png", 7, 54, PARTICIPANT_GROUP_OVER, 19, 3, 14, 0, 1,
     "bc608ad7563d93066be3580797f2b2bdd147176d6f6ab14440ca338b1a08a8dc"},
    {"scene_area_spell.png", 41, 60, PARTICIPANT_GROUP_OVER, 31, 0, 22, 0, 1,
     "5170039c32b5d2ff7be6ace8ecf1c98afa0cca184181e2fafe8f0555c108ed2a"},
    {"scene_lord_copies.png", 193, 0, 0, 0, 0, 0, 2, 1,
     "d75856895a294d5a76dfd94fc241fe5de985f6f706c2e0bede4302b8d2362330"},
};

void SavePicture(CDibSurface& picture, const std::string& path)
{
    void* palette = LoadDibFromSource(IDS_PLT_BATT, true);
    ASSERT_NE(palette, nullptr);
    const auto* colours = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(palette) + 40);
    EXPECT_TRUE(platform_testing::SaveIndexedPicture(picture.Section(), colours, path));
    FreeBlock(palette);
}

TEST(SceneEffectsGolden, EffectsAndCopiesKeepTheirPixels)
{
    const testing_support::InRunFolder runFolder;
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    for (const Shot& shot : kShots) {
        testing_support::BattleRunner run(11);
        for (int i = 0; i < 4; ++i) run.AddCharacter(i, i, i % 2, 80).Symbol = i * 5;
        run.MakeParty({0, 1, 2, 3});
        run.keepTrace = false;
        CDibSurface picture;
        picture.Create(kBattleWidth, kBattleHeight);
        picture.FillRect({0, 0, kBattleWidth - 1, kBattleHeight - 1}, 212);
        run.game.m_pVisualSurface = &picture;
        run.StartEncounter(shot.encounter, 4);
        CBattle& battle = *run.battle;
        battle.SetAnimationOn(1);
        battle.EffectSide = 0;
        if (shot.type) {
            const int caster = battle.Formation[shot.side][battle.NextOccupiedCell(-1, shot.side)];
            battle.QueueAction(shot.group, caster, 0, shot.type, 0, shot.entryStep);
            // The group runs an action, as the tick marks it.
            battle.ActivityMask |= shot.group == PARTICIPANT_GROUP_OVER ? kGroupOverBit : kGroupUnderBit;
            // The group's script and the scene step by step, as the tick
            // does, until the step asked for.
            auto reached = [&] {
                if (shot.overlayMode)
                    return battle.SceneOverlayMode == shot.overlayMode && battle.SceneOverlayStep == shot.stopAt;
                const BattleQueueEntry* entry = battle.GetActionEntry(shot.group, 0);
                return entry && entry->Step == shot.stopAt;
            };
            int steps = 0;
            while (!reached() && battle.GetActionEntry(shot.group, 0) && steps < 200) {
                battle.StepActions(shot.group);
                battle.DrawBattleScene(&picture);
                ++steps;
            }
            ASSERT_TRUE(reached()) << shot.name;
        } else {
            battle.SpecialSceneNumber = shot.special;
            battle.DrawBattleScene(&picture);
        }
        const std::string digest = testing_support::SurfaceDigest(picture);
        EXPECT_EQ(digest, shot.digest) << shot.name << " " << digest;
        if (folder) SavePicture(picture, std::string(folder) + "/" + shot.name);
        battle.IsRunning = 0;
        run.game.m_pVisualSurface = nullptr;
    }
}

}  // namespace
