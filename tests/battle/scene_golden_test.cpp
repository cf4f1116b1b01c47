// The battle scene drawn from the generated art of the run folder, at fixed
// steps of seeded battles in two terrains (a meadow laid over the picture on
// screen, and the forest) and of a guardian's battle, and in the middle of an
// item's use and of a martial-arts burst, against the SHA-256 of its pixels.
// When the scene's drawing, a battle rule or the battle art changes on
// purpose, look at the pictures (tools/take_screenshots.sh writes them), then
// put the digests this test prints into kScenes and kMoments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/battle_queue_entry.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/battle/battle_runner.h"
#include "tests/support/run_data.h"
#include "tests/support/surface_digest.h"

namespace {

struct Scene {
    const char* name;
    int terrain;
    int group;  // the encounter group
    int steps;
    const char* digest;
};

const Scene kScenes[] = {
    {"battle_meadow.png", 0, 7, 60, "22aadefce77f6526cc3812dc3dfd260b1ca52e14f15ef1829c117a675dfd2db4"},
    // The meadow's group took two trolls at its back and the forest's a cyclops; the
    // monsters' attacks follow their tiers.
    {"battle_forest.png", 4, 41, 90, "a608096ac0adf9024806321e7c5f0dac4fb80cb4e8db21542f643205a4c755a2"},
    {"battle_boss.png", 4, 192, 30, "d90fec12a4ae03efbb2b53ed674a34ea4138e2afe0caee3171c81e07407b31af"},  // the winged lord in the centre cell, head and all
};

// The party of the pictures: a warrior, a mage and a priest.
void MakeParty(testing_support::BattleRunner& run)
{
    const int symbols[3] = {0, 19, 12};
    for (int i = 0; i < 3; ++i) run.AddCharacter(i, i, i % 2, 80).Symbol = symbols[i];
    run.MakeParty({0, 1, 2});
    run.keepTrace = false;
    run.battle->SetInputTime(10);
}

// A picture of the scene on screen, over the sky of the road's view.
struct ScenePicture {
    explicit ScenePicture(testing_support::BattleRunner& run) : run(run)
    {
        picture.Create(kBattleWidth, kBattleHeight);
        picture.FillRect({0, 0, kBattleWidth - 1, kBattleHeight - 1}, 212);
        run.game.m_pVisualSurface = &picture;
    }
    ~ScenePicture()
    {
        run.battle->IsRunning = 0;
        run.game.m_pVisualSurface = nullptr;
    }
    // Checks the digest and, when a folder is named, saves the picture.
    void Check(const char* name, const char* expected)
    {
        const std::string digest = testing_support::SurfaceDigest(picture);
        EXPECT_EQ(digest, expected) << name << " " << digest;
        const char* folder = std::getenv("VG95_SCREENSHOTS");
        if (!folder) return;
        void* palette = LoadDibFromSource(IDS_PLT_BATT, true);
        ASSERT_NE(palette, nullptr);
        const auto* colours = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(palette) + 40);
        EXPECT_TRUE(platform_testing::SaveIndexedPicture(picture.Section(), colours, std::string(folder) + "/" + name));
        FreeBlock(palette);
    }

    testing_support::BattleRunner& run;
    CDibSurface picture;
};

TEST(BattleSceneGolden, SeededBattlesKeepTheirPixels)
{
    const testing_support::InRunFolder runFolder;
    for (const Scene& scene : kScenes) {
        testing_support::BattleRunner run(7);
        MakeParty(run);
        ScenePicture picture(run);
        run.StartEncounter(scene.group, scene.terrain);
        for (int i = 0; i < scene.steps && run.battle->IsRunning; ++i) run.Step();
        ASSERT_TRUE(run.battle->IsRunning) << scene.name;
        picture.Check(scene.name, scene.digest);
    }
}

// A moment of a command the player gives: the scene when the watched
// fighter's action of the type has come to the step.
struct Moment {
    const char* name;
    int item;     // carried by the player in its first free slot
    int command;  // the player's command, on the target
    int actionType;
    bool onMonster;   // the target: the monster in cell 0, or the priest (2)
    int watchedType;  // the user's item action, or the target's reaction
    int watchedStep;
    const char* digest;
};

// The monsters' attacks follow their tiers: the fights run otherwise up to these moments.
const Moment kMoments[] = {
    // The player lifts a healing potion over the priest: the flask in its
    // ring of light.
    {"battle_item.png", 26, BattleCommandItem, ActionItem, false, 74, 8,
     "81ac7bfe087672d9b64e11c46d027f70e444dfcdda641129285390a53724fca3"},
    // The martial-arts orb's burst on the struck monster.
    {"battle_burst.png", 261, BattleCommandAttack, 22, true, 1, 6,
     "66fd824426ab7913516d16caa8de05698d4d2b52bcd856fa188da1605df84ea5"},
};

TEST(BattleSceneGolden, AnItemUseAndABurstKeepTheirPixels)
{
    const testing_support::InRunFolder runFolder;
    for (const Moment& moment : kMoments) {
        testing_support::BattleRunner run(7);
        MakeParty(run);
        const int slot = run.roster.AddItemById(0, moment.item, 0);
        ASSERT_NE(slot, -1) << moment.name;
        ScenePicture picture(run);
        run.StartEncounter(7, 0);
        CBattle& battle = *run.battle;
        const int target = moment.onMonster ? battle.Formation[1][0] : 2;
        ASSERT_NE(target, -1) << moment.name;
        run.commands.push_back({0, BattleCommand{moment.command, target, moment.actionType, slot}});
        bool reached = false;
        for (int i = 0; i < 600 && battle.IsRunning && !reached; ++i) {
            run.Step();
            const int watched = moment.watchedType == ActionItem ? 0 : target;
            for (int p = 0; const BattleQueueEntry* e = battle.GetActionEntry(watched, p); ++p)
                reached = reached || (e->Type == moment.watchedType && e->Step == moment.watchedStep);
        }
        ASSERT_TRUE(reached) << moment.name;
        picture.Check(moment.name, moment.digest);
    }
}

}  // namespace
