// The scene-wide pictures drawn from the generated art of the run folder
// at fixed steps, against the SHA-256 of the battle picture: the fireball
// crossing to the party, and a party member's crossing to the monsters, the
// bursts over both sides, the summoned dragon fading in, an area spell
// played over one side, and the leaping lord's checkered copies of the
// scene. When the scene's drawing, a group script or the art changes on
// purpose, look at the pictures (run with VG95_SCREENSHOTS set to a folder
// to have them written), then put the digests this test prints into kShots,
// one from each kind of machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/battle/battle_runner.h"
#include "tests/support/in_folder.h"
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
    // The digest as drawn on either of the two kinds of machine the game is
    // built on, which draw these scenes each in a way of its own.
    const char* digests[2];
};

// Groups 7 and 41 took trolls and a cyclops at their backs, and the
// monsters' attacks follow their tiers: the four effects' scenes changed.
const Shot kShots[] = {
    {"scene_fireball.png", 7, 12, PARTICIPANT_GROUP_OVER, 18, 2, 56, 0, 1,
     {"fccab9e961589a2797c5833ed96da3522b4e1dacae73760f59503872c5705919",
      "12dd2b80967ddbf922c1818cec0d95a0789bea4945670b249d9d5c2cc02fa873"}},
    {"scene_party_fireball.png", 7, 12, PARTICIPANT_GROUP_OVER, 18, 2, 66, 0, 0,
     {"5acfc13b1b93e807fba8708741768986108dc0e6411f73e3b46e76804a6ee24a",
      "84f3251d01958dbe6aa0052058ba2b14d1d5cde1b7d6b28df758968b563f4991"}},
    {"scene_burst.png", 7, 54, PARTICIPANT_GROUP_OVER, 19, 2, 44, 0, 1,
     {"bf8e51896ce06d0edca1aae994d39840504e3c878b85e3f1916a788fc71f10bb",
      "0a5af3560280922041b8f0f711774b07fdeae51863a6329c8ba77ce35745dcd0"}},
    {"scene_fade.png", 7, 54, PARTICIPANT_GROUP_OVER, 19, 3, 14, 0, 1,
     {"ddd58c133e4a7a27b687dd7df49c8d6ba3a6ccdd5d3b1533d074df04d6f00731",
      "b652362efdeafdab01f1835abf95e43ae16f204631bf17a189a02fdeb5e69e65"}},
    {"scene_area_spell.png", 41, 60, PARTICIPANT_GROUP_OVER, 31, 0, 22, 0, 1,
     {"3d0b4a35ea733a49a83c458f9e7786a48c7839559c9dbd8cdbe9ff5d70b89dbf",
      "928850ec17ce58b41759783f861c3cdd85669a763a021cd82979f47b26a96f49"}},
    {"scene_lord_copies.png", 193, 0, 0, 0, 0, 0, 2, 1,
     {"99a567b684219049d257e51acde62ff3d3933b21a2e1698b1e11cc9724a06a05",
      "3025af2d4c67cecd94fa0896f7784e87749b56bdbd8fa6d22db225c7fa37ab57"}},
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
    const testing_support::InFolder runFolder(VG95_RUN_DIR);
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
        EXPECT_TRUE(digest == shot.digests[0] || digest == shot.digests[1]) << shot.name << " " << digest;
        if (folder) SavePicture(picture, std::string(folder) + "/" + shot.name);
        battle.IsRunning = 0;
        run.game.m_pVisualSurface = nullptr;
    }
}

}  // namespace
