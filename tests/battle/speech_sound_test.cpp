// Speech lines by speaker and situation, and the battle's sounds by side.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "game/char_enums.h"
#include "tests/battle/battle_test.h"

namespace {

// Checks which text a speech line number has, which line a fighter picks for a situation, and
// which effect and pan a battle sound produces. The fixture starts one battle against three
// monsters, and the tests then call the battle directly without stepping it. Line numbers are a
// situation's base plus an offset that depends on the speaker, while sounds are read back from the
// recording screen's effects list.
constexpr int kNone = -1;

}  // namespace

class SpeechSoundTest : public BattleTest {
protected:
    SpeechSoundTest()
    {
        // Monsters get ids from 2000 in formation order, so 1013 becomes 2000, 1084 becomes 2001
        // and 1113 becomes 2002. The tests rely on this order.
        const int formation[9] = {1013, 1084, 1113, kNone, kNone, kNone, kNone, kNone, kNone};
        run.Start(formation);
    }
};

TEST_F(SpeechSoundTest, TheGivenLinesAreTheirSituationsFirstLines)
{
    const std::pair<int, const char*> given[] = {
        {0, "太無情了，居然．．．。"}, {50, "啐，"}, {100, "簡單!"}, {150, "好啊!!"}, {200, "什麼!"},
        {250, "呼，得救了"}, {300, "竟敢如此做!!"}, {350, "好啊!"}, {400, "嗚，是沈默嗎．．．"},
        {450, "不行了，沒辦法．．思．．考．．．"}, {500, "嗚，有毒!"}, {550, "身體完全不能動了"}, {600, "危險!!"},
        {650, "為了我，那麼．．．"}, {700, "對，對不起"}, {750, "勞駕，得救了!"}, {800, "交給我吧!"},
        {850, "知道了!"}, {900, "真是沒辦法"}, {950, "我很忙，不行啦"}, {1000, "別耍我了!"}, {1050, "嗚哇!!"},
        {1100, "嗚哇!"}, {1150, "嗚哇，對不起!"}, {1200, "嗚哇，失敗了!"}, {1250, "啐，搞錯了"}, {5000, "嗚!"},
        {5100, "可惡，連這個也!?"}, {5150, "快，快點!"}, {5200, "啐，完蛋了啊!?"},
        {6000, "像你們這種人，不費吹灰之力就解決了"}, {10000, "父親!!"}, {10050, "媽媽!!"},
        {10100, "我只相信你，卻．．．"}, {10150, "我只信任你，卻．．．"}, {10200, "不要死，振作點"},
    };
    for (const auto& [line, text] : given) EXPECT_STREQ(CBattle::GetSpeechText(line), text) << line;
    // Every one of the 1,232 lines has a text; numbers outside them "!?".
    const int situations[] = {0,    50,   100,  150,  200,  250,  300,  350,   400,   450,   500,   550,  600,
                              650,  700,  750,  800,  850,  900,  950,  1000,  1050,  1100,  1150,  1200, 1250,
                              5000, 5100, 5150, 5200, 6000, 10000, 10050, 10100, 10150, 10200, 10300, 10350,
                              10400, 10450, 10500, 10600, 10650, 10700, 10750, 10800, 10900, 10950, 11000,
                              11050, 11100, 11200, 11250, 11300, 11350, 11400};
    // 56 situations of 22 lines each make the 1,232 lines, so a situation dropped from the list
    // fails here.
    EXPECT_EQ(sizeof situations / sizeof situations[0], 56u);
    for (int s : situations)
        for (int k = 0; k < 22; ++k) EXPECT_STRNE(CBattle::GetSpeechText(s + k), "!?") << s + k;
    // These probe the edges: 22 follows the first block's last line, 21; 5050 and 5071 bound the
    // gap between blocks 5000 and 5100; 11422 follows the last line, 11400 + 21.
    for (int line : {5050, 5071, 22, 9999, -1, 11422}) EXPECT_STREQ(CBattle::GetSpeechText(line), "!?") << line;
}

TEST_F(SpeechSoundTest, ALineSuitsItsSpeaker)
{
    CharRecord& woman = run.AddCharacter(7, ClassThief, 1);
    (void)woman;
    int classLines = 0;
    for (int n = 0; n < 300; ++n) {
        const int line = battle.ChooseSpeechLine(7, 500);
        EXPECT_TRUE(line == 506 || line == 507 || line == 511) << line;
        classLines += line == 511;
    }
    // If the three lines are equally likely, 511 comes up about 100 times in 300, with a standard
    // deviation near 8, so the bounds leave almost five deviations on either side.
    EXPECT_GT(classLines, 60);
    EXPECT_LT(classLines, 140);
    // An undecided class speaks the general lines.
    run.AddCharacter(8, ClassUndecided, 0);
    for (int n = 0; n < 50; ++n) EXPECT_LE(battle.ChooseSpeechLine(8, 300), 301);
    EXPECT_EQ(battle.ChooseSpeechLine(2000, 0), -1);          // wolves never speak
    EXPECT_EQ(battle.ChooseSpeechLine(2001, 450), 450 + 14);  // the witch
    EXPECT_EQ(battle.ChooseSpeechLine(2002, 6000), 6000 + 16);
    // Switching dialogue off comes last because it silences even the speakers that had lines
    // above.
    battle.SetDialogueOn(0);
    for (int id : {0, 7, 2001, 2002}) EXPECT_EQ(battle.ChooseSpeechLine(id, 6000), -1);
}

TEST_F(SpeechSoundTest, SoundsComeFromTheSideOfTheirFighter)
{
    auto& effects = run.screen.effects;
    // Drops whatever the battle's start recorded, since the comparison below covers the whole
    // list.
    effects.clear();
    battle.PlayBattleSound(PARTICIPANT_SCENE, 0);
    battle.PlayBattleSound(2000, 1);
    battle.PlayBattleSound(2000, 2);   // a monster's death cry, from the right
    battle.PlayBattleSound(2002, 2);   // a large one's
    battle.PlayBattleSound(0, 17);     // a hit on the player's side, from the left
    battle.PlayBattleSound(0, 14);     // bare hands swing
    battle.PlayBattleSound(0, 16);
    battle.PlayBattleSound(0, 49);
    battle.PlayBattleSound(2000, 42);
    // Nine calls leave seven entries, because sounds 16 and 49 add none for fighter 0. Pan is
    // negative on the left, and sound 1 stays centred even for a monster.
    const std::vector<std::pair<int, int>> expected = {{937, 0},    {962, 0},    {914, 4000}, {811, 4000},
                                                       {851, -4000}, {800, -4000}, {892, 4000}};
    EXPECT_EQ(effects, expected);
    effects.clear();
    for (int n = 0; n < 40; ++n) battle.PlayBattleSound(0, 2);
    for (const auto& [id, pan] : effects) EXPECT_TRUE(id == 910 || id == 911) << id;
}
