// The enemies: monster records and sets, monster fighters, their conditions,
// values, items and drops, the encounter groups and their pickers, and the
// integrity of the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include <utility>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "battle/encounter_groups.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/item_catalog.h"
#include "platform/cstring.h"
#include "resources/encounter_table.h"
#include "resources/monster_table.h"
#include "tests/battle/battle_test.h"

using resources::kEncounterTable;
using resources::kMonsterTable;

class EnemiesTest : public BattleTest {
protected:
    // A reference into the battle, so slots changed through it are the ones the battle itself
    // works on.
    CBattleMonsters& monsters = battle.Monsters;
};

TEST_F(EnemiesTest, TheGivenRecordsAreAsTheTableSays)
{
    // A drop of -1 goes with a chance of 0. The held list names only the leading items; the slots
    // after it are expected to be -1.
    struct Row {
        int type, hp, mp, attack, defence, gold, drop, chance, kind;
        std::vector<int> held;
    };
    const Row rows[] = {
        {1000, 25, 0, 2, 10, 0, -1, 0, 0x20000, {272}},
        {1080, 901, 43, 94, 232, 80000, 256, 5000, 7, {272, 293, 249}},
        {1110, 99999, 200, 80, 200, 0, -1, 0, 5, {287}},
        {1113, 904, 303, 109, 255, 0, 255, 10000, 7, {272, 288, 295}},
        {1118, 1999, 706, 122, 271, 0, 429, 10000, 0x10005, {272, 292}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // The lookup takes an index from 0, not the type id: type 1080 is record 80.
        const MonsterRecord& r = *CBattleMonsters::GetMonsterRecord(row.type - 1000, 0);
        EXPECT_EQ(r.TypeId, row.type);
        EXPECT_EQ(r.HP, row.hp);
        EXPECT_EQ(r.MP, row.mp);
        EXPECT_EQ(r.AttackPower, row.attack);
        EXPECT_EQ(r.DefencePower, row.defence);
        EXPECT_EQ(r.Gold, row.gold);
        EXPECT_EQ(r.Drop[0], row.drop);
        EXPECT_EQ(r.Drop[1], row.chance);
        EXPECT_EQ(r.KindWord, row.kind);
        // All eight slots are compared, so a stray item behind the listed ones fails too: 1080 has
        // three items and then five times -1.
        for (size_t i = 0; i < 8; ++i) EXPECT_EQ(r.HeldItems[i], i < row.held.size() ? row.held[i] : -1);
    }
    const EncounterGroup& g150 = kEncounterTable[150];
    EXPECT_EQ(std::vector<int>(g150.Formation, g150.Formation + 9),
              (std::vector<int>{1009, 1009, 1009, 1066, -1, 1066, -1, 1052, -1}));
    EXPECT_EQ(g150.Mask0, 3);
    EXPECT_EQ(g150.Mask2, 65);
    const int guardians[5] = {1114, 1115, 1116, 1118, 1119};
    // The index follows the guardians' list, so group 195 must hold 1116. The ids are not
    // consecutive (1117 is left out), and the last group alone has kind mask 1.
    for (int g = 193; g <= 197; ++g) {
        EXPECT_EQ(kEncounterTable[g].Formation[4], guardians[g - 193]);
        EXPECT_EQ(kEncounterTable[g].Mask1, 128);
        EXPECT_EQ(kEncounterTable[g].Mask3, 125);
        EXPECT_EQ(kEncounterTable[g].Mask2, g == 197 ? 1 : 256);
    }
}

TEST_F(EnemiesTest, TheTablesHoldTogether)
{
    for (int set = 0; set < resources::kMonsterSetCount; ++set) {
        for (int i = 0; i < resources::kMonstersPerSet; ++i) {
            const MonsterRecord& r = kMonsterTable[set][i];
            SCOPED_TRACE(testing::Message() << "set " << set << " type " << r.TypeId);
            // The type id must match the record's position, since lookups elsewhere index the
            // table with the type less 1000.
            ASSERT_EQ(r.TypeId, 1000 + i);
            ASSERT_NE(r.Name[0], 0);
            // A zero in byte 27 ends even the longest name, so that it can be read as a C string.
            ASSERT_EQ(r.Name[27], 0);
            EXPECT_TRUE(r.Classes[0] >= 0 && r.Classes[0] <= 3);
            for (int a : r.Alignment) EXPECT_TRUE(a >= 0 && a <= 100);
            EXPECT_TRUE(r.SmallValue >= 0 && r.SmallValue <= 3);
            EXPECT_GT(r.HP, 0);
            EXPECT_GE(r.MP, 0);
            EXPECT_GE(r.Gold, 0);
            // Without a drop the chance must be 0. With one, such as item 256 at 5000, the id must
            // be below 446 and the chance from 1 to 10000.
            EXPECT_TRUE(r.Drop[0] == -1 ? r.Drop[1] == 0 : r.Drop[0] < 446 && r.Drop[1] > 0 && r.Drop[1] <= 10000);
            // The natural weapon first, then items the catalogue knows.
            EXPECT_TRUE(r.HeldItems[0] >= 272 && r.HeldItems[0] <= 295);
            // Here -1 marks an empty slot.
            for (int held : r.HeldItems) EXPECT_TRUE(held >= -1 && held < 446);
            EXPECT_GT(r.BodySheet[1], 0);
            EXPECT_GT(r.BodySheet[3], 0);
            EXPECT_EQ(r.Reserved[0] | r.Reserved[1], 0);
            const bool large = IsLargeShadowClass(r.KindWord);
            // The large types are listed by hand and compared both ways: a missing large class
            // fails, and so does a large class on another type.
            const bool shouldBeLarge = r.TypeId == 1080 || r.TypeId == 1088 || r.TypeId == 1096 ||
                                       r.TypeId == 1104 || (r.TypeId >= 1110 && r.TypeId <= 1119 && r.TypeId != 1111);
            EXPECT_EQ(large, shouldBeLarge);
        }
    }
    // Every group's members exist, at least one stands in front, and the
    // guardians' groups hold their one guardian in the centre.
    std::map<int, std::vector<int>> hpByStrength;
    for (int g = 0; g < resources::kEncounterGroupCount; ++g) {
        const EncounterGroup& group = kEncounterTable[g];
        SCOPED_TRACE(g);
        EXPECT_TRUE(group.Mask0 && group.Mask1 && group.Mask2 && group.Mask3);
        int members = 0;
        for (int cell : group.Formation) {
            if (cell == -1) continue;
            ++members;
            EXPECT_TRUE(IsMonsterType(cell));
        }
        EXPECT_GT(members, 0);
        // These groups leave the loop early: their one monster stands in cell 4, which the front
        // row check would refuse, and their strength bit 7 (128) lies outside the seven strengths
        // averaged below.
        if (g >= 187) {
            EXPECT_EQ(members, 1);
            EXPECT_TRUE(IsMonsterType(group.Formation[4]));
            EXPECT_EQ(group.Mask1, 128);
            continue;
        }
        EXPECT_TRUE(group.Formation[0] != -1 || group.Formation[1] != -1 || group.Formation[2] != -1);
        // Only a mask of exactly 1 is skipped. A group that mixes this kind with another, such as
        // 65, still counts towards the averages.
        if (group.Mask2 == 1) continue;  // people on the roads
        // A group counts once for each strength bit it has, so mask 3 adds its monsters to
        // strengths 0 and 1. A monster standing in several cells is added as many times, which
        // weights the mean by how often it is met.
        for (int s = 0; s < 7; ++s) {
            if (!(group.Mask1 & (1 << s))) continue;
            for (int cell : group.Formation)
                if (cell != -1) hpByStrength[s].push_back(kMonsterTable[0][cell - 1000].HP);
        }
    }
    // Deeper dungeons, stronger monsters.
    double last = 0;
    // The map runs through its keys in ascending order, which lets each mean be compared with that
    // of the strength before it.
    for (const auto& [strength, hps] : hpByStrength) {
        double mean = 0;
        for (int hp : hps) mean += hp;
        mean /= hps.size();
        EXPECT_GT(mean, last) << "strength " << strength;
        last = mean;
    }
    // A strength without groups would have no entry and be passed over by the loop above, so the
    // number of entries is checked as well.
    EXPECT_EQ(hpByStrength.size(), 7u);
    // Each region's kin are stronger than the western kingdom's.
    EXPECT_GT(kMonsterTable[3][13].HP, kMonsterTable[0][13].HP);
    // Not all monsters grow with the region: record 80 has the same HP in sets 3 and 0.
    EXPECT_EQ(kMonsterTable[3][80].HP, kMonsterTable[0][80].HP);
}

TEST_F(EnemiesTest, RecordsBySetAndBySpecialName)
{
    // Set numbers above 3 still find a table: 6 leads to set 2 and 4 to set 0, which is what their
    // two low bits give.
    EXPECT_EQ(CBattleMonsters::GetMonsterRecord(13, 6), &kMonsterTable[2][13]);
    EXPECT_EQ(CBattleMonsters::GetMonsterRecord(13, 4), &kMonsterTable[0][13]);
    // The valid indices end at 127; one step outside at either end gives a null pointer that
    // callers have to expect.
    EXPECT_EQ(CBattleMonsters::GetMonsterRecord(128, 0), nullptr);
    EXPECT_EQ(CBattleMonsters::GetMonsterRecord(-1, 0), nullptr);
    // Set 6: values of set 2, names of set 0.
    EXPECT_EQ(CBattleMonsters::GetTypeName(1013, 6), CString(kMonsterTable[0][13].Name));
    // Set 2 asked for directly gives its own name, so values and names part only for the higher
    // set number.
    EXPECT_EQ(CBattleMonsters::GetTypeName(1013, 2), CString(kMonsterTable[2][13].Name));
    EXPECT_EQ(CBattleMonsters::GetTypeName(2000, 0), CString());
    // The name of roster record 0 redirects one lookup: index 99 of set 3 then gives record 40 of
    // set 0. The match depends on case, as the lower-case name below gets the ordinary record.
    roster.SetName(0, "@Gorgo@");
    EXPECT_EQ(CBattleMonsters::GetMonsterRecord(99, 3), &kMonsterTable[0][40]);
    roster.SetName(0, "@gorgo@");
    EXPECT_EQ(CBattleMonsters::GetMonsterRecord(99, 3), &kMonsterTable[3][99]);
}

TEST_F(EnemiesTest, ANewMonsterFighter)
{
    // Emptying the slots first makes the ids start at 2000, which the loop relies on.
    monsters.ResetSlots();
    // The starting values lie outside the expected range, so the first fighter replaces both.
    int low = 1000;
    int high = 0;
    for (int n = 0; n < 9; ++n) {
        const int id = monsters.AddMonster(1000, 0, 1);
        ASSERT_EQ(id, 2000 + n);
        const MonsterSlot& slot = *monsters.Slot(id);
        low = std::min(low, slot.MaxHP);
        high = std::max(high, slot.MaxHP);
        EXPECT_EQ(slot.HP, slot.MaxHP);
        EXPECT_EQ(slot.Side, 1);
        // Always floating: body, shadow, floating shadow, lifted, CondFloat.
        EXPECT_EQ(slot.BattleFlags, 7);
        EXPECT_EQ(slot.State.Lift, -34);
        EXPECT_TRUE(slot.Flags & CondFloat);
        // An Other of -1 marks a free queue entry: the float a monster is born with is not
        // announced as an event.
        EXPECT_EQ(slot.EventQueue[0].Other, -1);
    }
    // The record gives this type 25 HP, and a fighter's maximum may lie up to 5 to either side of
    // it.
    EXPECT_GE(low, 20);
    EXPECT_LE(high, 30);
    // The nine slots are all there is.
    EXPECT_EQ(monsters.AddMonster(1000, 0, 1), -1);
    // The refused tenth monster must not change the count.
    EXPECT_EQ(monsters.GetCount(), 9);
    // With the slots free again, the refusals below can only come from the type: 999 and 1128 lie
    // just outside the range.
    monsters.ResetSlots();
    EXPECT_EQ(monsters.AddMonster(999, 0, 1), -1);
    EXPECT_EQ(monsters.AddMonster(1128, 0, 1), -1);
    const int destroyer = monsters.AddMonster(1118, 0, 1);
    // Unlike type 1000, this one starts with its body alone, without the shadow or floating flags.
    EXPECT_EQ(monsters.Slot(destroyer)->BattleFlags, BattleFlagBody);
}

TEST_F(EnemiesTest, ConditionsAndTheirTurns)
{
    monsters.ResetSlots();
    const int floater = monsters.AddMonster(1000, 0, 1);
    // Always floating, counter 0: the first tick ends the float, which comes
    // straight back for good.
    EXPECT_TRUE(monsters.TickConditions(floater));
    EXPECT_TRUE(monsters.Slot(floater)->Flags & CondFloat);
    // Counter 7 belongs to the float and counter 0 to poison. At 9999 turns the renewed float
    // outlasts any fight.
    EXPECT_EQ(monsters.Slot(floater)->ConditionTurns[7], 9999);
    EXPECT_EQ(monsters.Slot(floater)->EventQueue[0].Other, -1);

    const int wolf = monsters.AddMonster(1013, 0, 1);
    monsters.SetCondition(wolf, CondPoison);
    EXPECT_EQ(monsters.Slot(wolf)->ConditionTurns[0], 3);
    EXPECT_EQ(monsters.Slot(wolf)->EventQueue[0].Other, -1);  // wolves never speak
    // Shortened by hand from 3 turns to 1, so that the next tick is the one that ends the poison.
    monsters.Slot(wolf)->ConditionTurns[0] = 1;
    EXPECT_TRUE(monsters.TickConditions(wolf));
    EXPECT_FALSE(monsters.Slot(wolf)->Flags & CondPoison);
    EXPECT_EQ(monsters.Slot(wolf)->EventQueue[0].Other, -1);  // ended: no poison event

    // Nothing has been queued for the wolf so far, so the paralysis event lands in entry 0. No
    // step here takes events off, which is why the end of the float is looked for in entry 1.
    monsters.SetCondition(wolf, CondParalysis);
    EXPECT_TRUE(monsters.TickConditions(wolf));
    EXPECT_EQ(monsters.Slot(wolf)->EventQueue[0].Type, EventParalysis);
    monsters.SetCondition(wolf, CondFloat);
    EXPECT_TRUE(monsters.Slot(wolf)->BattleFlags & BattleFlagFloating);
    monsters.ClearCondition(wolf, CondFloat);
    EXPECT_EQ(monsters.Slot(wolf)->EventQueue[1].Type, EventFloatEnded);
    monsters.SetCondition(wolf, CondCharm);
    // A pending command is planted to show that clearing the conditions drops it together with the
    // condition bits in 0xFF0000.
    monsters.Slot(wolf)->State.Command = BattleCommandAttack;
    monsters.ClearAllConditions(wolf);
    EXPECT_EQ(monsters.Slot(wolf)->Flags & 0xFF0000, 0);
    EXPECT_EQ(monsters.Slot(wolf)->State.Command, 0);

    // A talking monster answers a condition with its line.
    const int witch = monsters.AddMonster(1084, 0, 1);
    monsters.SetCondition(witch, CondSilence);
    // The line is queued although the condition just set is silence.
    EXPECT_EQ(monsters.Slot(witch)->EventQueue[0].Type, EventSpeech);
    EXPECT_EQ(monsters.Slot(witch)->EventQueue[0].Value, 400 + 14);
}

TEST_F(EnemiesTest, ValuesItemsAndDrops)
{
    monsters.ResetSlots();
    const int boss = monsters.AddMonster(1080, 0, 1);
    // Writes through this reference change the live slot, so each assignment below prepares the
    // calls after it.
    MonsterSlot& slot = *monsters.Slot(boss);
    EXPECT_EQ(monsters.GetAttackPower(boss), 94);
    slot.Flags |= CondAttackUp;
    // The raised attack adds 30 to the record's 94.
    EXPECT_EQ(monsters.GetAttackPower(boss), 124);
    slot.Alignment[0] = 80;
    // An alignment of 80 lies 30 above the middle of its range of 0 to 100, and 100 moves by 30:
    // up to 130 with the last argument 1, down to 70 with 0.
    EXPECT_EQ(monsters.ApplyAttribute(boss, 0, 100, 1), 130);
    EXPECT_EQ(monsters.ApplyAttribute(boss, 0, 100, 0), 70);
    // Seventy percent of 1 would round down to 0, but the result stays at 1.
    EXPECT_EQ(monsters.ApplyAttribute(boss, 0, 1, 0), 1);
    slot.MagicDefence[1] = 25;
    // A defence of 25 takes a quarter off: 80 becomes 60.
    EXPECT_EQ(monsters.ApplyMagicDefence(boss, 1, 80), 60);
    slot.HP = 50;
    // The return value tells whether the blow was fatal: 50 less 20 leaves 30 and gives false,
    // then 99 exceeds the 30 and gives true. Negative damage heals and stops at MaxHP.
    EXPECT_FALSE(monsters.DamageHP(boss, 20));
    EXPECT_TRUE(monsters.DamageHP(boss, 99));
    EXPECT_FALSE(monsters.DamageHP(boss, -100000));
    EXPECT_EQ(slot.HP, slot.MaxHP);
    monsters.AdjustBattleTactics(boss, 0, 9);
    // The tactic sits in the low three bits, so raising it by 9 must stop at 7 and not spill into
    // the bits above.
    EXPECT_EQ(slot.Tactics & 7, 7);
    // Item 249 is one of the three this type holds, and removing it once leaves none.
    EXPECT_TRUE(monsters.HasItem(boss, 249, 0));
    EXPECT_TRUE(monsters.RemoveItem(boss, 249, 0));
    EXPECT_FALSE(monsters.HasItem(boss, 249, 0));
    // A chance of 10000 drops unless the draw is 10000; 0 never drops.
    int drops = 0;
    slot.DropChance = 10000;
    for (int n = 0; n < 20000; ++n) drops += monsters.GetDropItem(boss) == 256;
    // The two bounds together ask for 1 to 9 misses in 20000 tries, which shows that even the
    // highest chance can fail.
    EXPECT_GT(drops, 19990);
    EXPECT_LT(drops, 20000);
    slot.DropChance = 0;
    EXPECT_EQ(monsters.GetDropItem(boss), -1);
}

TEST_F(EnemiesTest, PickersFindTheirGroups)
{
    EncounterGroup group;
    // Index 198, one past the last guardian's group, gives an emptied group instead of reading
    // beyond the table.
    GetEncounterGroup(group, 198);
    EXPECT_EQ(group.Mask0, 0);
    EXPECT_EQ(group.Formation[4], -1);
    // Journeys meet people of their road and nation.
    for (int n = 0; n < 30; ++n) {
        // The masks are, in order, kind, strength, region and place. The pick is random, so it is
        // repeated to give a wrong group a chance to turn up.
        PickEncounterGroup(group, 1, 1, 1 << 2, 1 << 3);
        EXPECT_TRUE(group.Mask2 & 1);
        EXPECT_TRUE(group.Mask0 & (1 << 2));
    }
    // A strength nobody has: the first group of the place and kind.
    PickEncounterGroup(group, 4, 1 << 20, 0xFFFF, 64);
    EXPECT_EQ(group.Formation[0], 1000);
    // Only the strength gives way. With a kind no group has, the result is empty, and Mask0 tells
    // this, since it is nonzero in each group of the table.
    PickEncounterGroup(group, 0x8000, 1, 1, 1);
    EXPECT_EQ(group.Mask0, 0);
    PickEncounterGroupWithMonster(group, 1118, 1);
    EXPECT_EQ(group.Formation[4], 1118);
    // This is the guardian's own group from the table, as the strength mask 128 shows.
    EXPECT_EQ(group.Mask1, 128);
    PickEncounterGroupWithMonster(group, 1111, 0);
    // The cleared mask shows that this group was not copied from the table but made up around the
    // monster in the centre.
    EXPECT_EQ(group.Mask0, 0);
    EXPECT_EQ(group.Formation[4], 1111);
    EncounterGroup filled;
    // The given type takes six of the cells, while cells 1, 3 and 8 stay empty.
    FillEncounterGroup(filled, kEncounterTable[0], 1049);
    EXPECT_EQ(std::vector<int>(filled.Formation, filled.Formation + 9),
              (std::vector<int>{1049, -1, 1049, -1, 1049, 1049, 1049, 1049, -1}));
}

TEST_F(EnemiesTest, GreatBodiesStandWhollyInsideTheScene)
{
    // The body sizes the scene knows, and the scene's clip (8 to 616, 8 to 328).
    const std::pair<int, int> sizes[] = {{96, 144}, {288, 216}, {288, 264}, {352, 384}};
    for (int set = 0; set < resources::kMonsterSetCount; ++set) {
        for (const MonsterRecord& m : resources::kMonsterTable[set]) {
            const std::pair<int, int> size{m.BodySheet[1], m.BodySheet[2]};
            // Width and height must match as a pair: 288 by 384 would fail although both numbers
            // occur in the list.
            EXPECT_NE(std::find(std::begin(sizes), std::end(sizes), size), std::end(sizes)) << m.TypeId;
        }
    }
    for (int group = 0; group < resources::kEncounterGroupCount; ++group) {
        for (int cell = 0; cell < 9; ++cell) {
            const int type = kEncounterTable[group].Formation[cell];
            if (type < 1000) continue;
            // Only the bodies of set 0 are measured against the scene.
            const MonsterRecord& m = resources::kMonsterTable[0][type - 1000];
            const int w = m.BodySheet[1], h = m.BodySheet[2];
            if (w == 96) continue;  // common bodies may stand partly behind the frame's edge
            const int shadowClass = m.KindWord & 7;
            // Bodies of shadow classes 5 and 7 are drawn 48 lower, which moves the head and the
            // feet alike.
            const int drop = shadowClass == 5 || shadowClass == 7 ? 48 : 0;
            int x = 0, y = 0;
            // Battle slots count the other way round from formation cells: cell 0 stands in slot
            // 8, and cell 4 stays in the middle.
            CBattle::GetSlotPosition(8 - cell, x, y);
            EXPECT_GE(x - w / 2, 8) << group << " " << type;
            EXPECT_LE(x + w / 2, 616) << group << " " << type;
            // The position is the middle of the feet. A body of 288 by 264 with the drop of 48
            // needs x from 152 to 472 and y from 224 to 280. One 384 high cannot fit the clip's
            // 320, so none may stand in a group.
            EXPECT_GE(y - h + drop, 8) << group << " " << type << ": the head is cut off";
            EXPECT_LE(y + drop, 328) << group << " " << type;
        }
    }
}

// The bestiary follows the monster classes: every monster of a class is a
// creature of its kind in all four sets (bane weapons and holy items hit
// what their names promise), and no creature of a kind with a class of its
// own stands outside it.
TEST_F(EnemiesTest, EveryClassHoldsItsKindOfCreature)
{
    struct Kind {
        int monsterClass;
        std::vector<std::string> words;  // one of them is in every name of the class
        bool exclusive;                  // no name outside the class holds one
    };
    // Words shared between kinds rule out exclusivity: 魔 also occurs in 巨魔 and 魔像, so names
    // outside the demons may hold it.
    const Kind kinds[] = {
        {MClassUndead, {"骷髏", "屍", "木乃伊", "亡靈", "不死", "雪女"}, true},
        {MClassDemon, {"魔"}, false},
        {MClassBeast, {"狼", "熊", "豬"}, false},
        {MClassGiant, {"巨人", "巨魔", "食人魔"}, true},
        {MClassConstruct, {"魔像", "巨像", "人偶", "石像鬼"}, true},
        {MClassSpirit, {"妖", "精", "之靈"}, false},
        {MClassDragon, {"龍"}, true},
        {MClassHuman, {"衛兵", "傭兵", "法師", "僧侶", "盜賊", "保鏢", "混沌"}, false},
    };
    // These words may not occur in any name, not even in one of the undead class.
    const std::vector<std::string> notUndead = {"殭屍", "幽靈", "怨靈", "吸血鬼"};
    for (int set = 0; set < resources::kMonsterSetCount; ++set) {
        for (const MonsterRecord& m : kMonsterTable[set]) {
            const std::string name = m.Name;  // code page 950, as the words here
            for (const Kind& kind : kinds) {
                // The class depends on the type id alone while names differ by set, so one class
                // has to suit four names.
                const bool inClass = battle.IsOfMonsterClass(m.TypeId, kind.monsterClass) != 0;
                const bool named = std::any_of(kind.words.begin(), kind.words.end(),
                                               [&](const std::string& w) { return name.find(w) != std::string::npos; });
                if (inClass) {
                    EXPECT_TRUE(named) << m.TypeId << " in class " << kind.monsterClass;
                } else if (kind.exclusive) {
                    EXPECT_FALSE(named) << m.TypeId << " is not of class " << kind.monsterClass;
                }
            }
            for (const std::string& w : notUndead)  // the dead that no class would bane
                EXPECT_EQ(name.find(w), std::string::npos) << m.TypeId;
        }
    }
}

TEST_F(EnemiesTest, EveryTalkingMonsterMeetsThePlayerAndNoGroupRepeatsAnother)
{
    // The monsters with speech lines of their own (the sanctuary's guardian,
    // 1110, is met by its own event, not by chance).
    for (int type : {1070, 1074, 1084, 1106, 1107, 1108, 1109, 1113, 1114, 1115, 1116, 1118}) {
        bool found = false;
        for (const EncounterGroup& group : kEncounterTable)
            found = found || std::find(group.Formation, group.Formation + 9, type) != group.Formation + 9;
        EXPECT_TRUE(found) << type << " is in no group";
    }
    // Starting b after a compares each pair once. The whole record counts, so two groups may share
    // a formation if their masks differ.
    for (int a = 0; a < resources::kEncounterGroupCount; ++a)
        for (int b = a + 1; b < resources::kEncounterGroupCount; ++b)
            EXPECT_NE(std::memcmp(&kEncounterTable[a], &kEncounterTable[b], sizeof(EncounterGroup)), 0) << a << " " << b;
}

// Each group's kind mask is the set of its monsters' kinds, so that a
// dungeon that asks for undead or demons meets them, and a group's
// behaviour follows what it holds. A monster of a class has its class's
// kind; the kinds of the others are the bestiary's.
TEST_F(EnemiesTest, EveryGroupsKindMaskIsTheKindsOfItsMonsters)
{
    const std::map<int, int> kindOfClass = {
        {MClassHuman, 0x01},     {MClassBeast, 0x02},  {MClassGiant, 0x04},  {MClassUndead, 0x08},
        {MClassSpirit, 0x20},    {MClassDemon, 0x40},  {MClassConstruct, 0x40}, {MClassDragon, 0x80},
        {MClassDivine, 0x100},
    };
    struct Unclassed {
        int kind;
        std::vector<int> types;
    };
    const Unclassed unclassed[] = {
        {0x01, {1032, 1047, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1086}},
        {0x02, {1001, 1004, 1006, 1007, 1031, 1038, 1041, 1042, 1043, 1044, 1071, 1077, 1078, 1079, 1085, 1087, 1093,
                1099, 1101, 1103}},
        {0x04, {1000, 1003, 1005, 1008, 1039, 1074, 1076, 1094, 1097, 1100, 1102, 1125, 1126}},
        {0x10, {1002, 1033, 1073, 1095}},
        {0x20, {1040, 1089, 1090, 1092, 1096, 1121, 1122, 1123, 1124, 1127}},
        {0x40, {1037, 1045, 1088, 1105, 1117, 1120}},
    };
    // The lists are entered before the classes, so that the check in the next loop catches a type
    // that stands in both, or one that belongs to two classes.
    std::map<int, int> kindOf;
    for (const Unclassed& u : unclassed)
        for (int type : u.types) kindOf[type] = u.kind;
    for (int type = 1000; type < 1128; ++type) {
        for (const auto& [monsterClass, kind] : kindOfClass) {
            if (!battle.IsOfMonsterClass(type, monsterClass)) continue;
            EXPECT_EQ(kindOf.count(type), 0u) << type << " has a class and its kind follows it";
            kindOf[type] = kind;
        }
    }
    for (int g = 0; g < resources::kEncounterGroupCount; ++g) {
        const EncounterGroup& group = kEncounterTable[g];
        // Group 197 is left out of this range on purpose of its mask: it has kind 1 and must pass
        // the general rule below.
        if (g >= 187 && g <= 196) {  // the guardians of the deepest dungeons
            EXPECT_EQ(group.Mask2, 0x100) << "group " << g;
            continue;
        }
        int kinds = 0;
        for (int type : group.Formation) {
            if (type < 0) continue;
            // Stopping here matters, because the map's index operator would quietly add a missing
            // type with kind 0.
            ASSERT_EQ(kindOf.count(type), 1u) << "group " << g << ": " << type << " has no kind";
            kinds |= kindOf[type];
        }
        // The masks must be equal, so a kind too many fails like one too few. Group 150, with mask
        // 65, needs monsters of kinds 0x01 and 0x40 and no others.
        EXPECT_EQ(group.Mask2, kinds) << "group " << g;
    }
}
