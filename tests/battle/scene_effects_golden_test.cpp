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
     "d168425ea38dc32b11e590cd22d46ae9d87d54d9a27839caefd13ecb1444f3d8"},
    {"scene_party_fireball.png", 7, 12, PARTICIPANT_GROUP_OVER, 18, 2, 66, 0, 0,
     "f319cf0bb9da2901f386ceef04a99da155a603fd01de3111a9efb1030009e325"},
    {"scene_burst.png", 7, 54, PARTICIPANT_GROUP_OVER, 19, 2, 44, 0, 1,
     "e66a78f39309ecdd5465573627aa70f954a05b25fe967229aacf196cc8e879c2"},
    {"scene_fade.png", 7, 54, PARTICIPANT_GROUP_OVER, 19, 3, 14, 0, 1,
     "689779d94ac28eb08eac090404618ed4f87f03058bc07b98c272c7f7258295b7"},
    {"scene_area_spell.png", 41, 60, PARTICIPANT_GROUP_OVER, 31, 0, 22, 0, 1,
     "1ba16a6323d4b285baddd8b014104bf94808cbb2a66cc7697c3fd12e62652ea7"},
    {"scene_lord_copies.png", 193, 0, 0, 0, 0, 0, 2, 1,
     "e48718f7ef34fd6bf40d480f89997b79a5b692db8999568521346d1072a3f7f8"},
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
