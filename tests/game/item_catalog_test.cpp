/*
 * Checks the item table and what the catalogue works out from it: prices, improvement costs,
 * powers, names, usability, icons, random picks and action types. Most tests take a record out of
 * the catalogue by value, change the copy and hand it back to a catalogue method, so the table
 * itself stays as it was. State that does live in the catalogue is the presence flags, which
 * decide what the rare picks may still give, and the growing stone's level; both go through the
 * save block. The tests on RosterTest also need a character or the game's icon sheets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/dib_surface.h"
#include "base/random.h"
#include "game/action_type.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "platform/geometry.h"
#include "tests/support/call_log.h"
#include "tests/support/temp_path.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/recording_message_box.h"

using testing_support::MessageBoxes;

namespace {

// Returns the record by value, so a test may alter it freely. An id outside the table gives a
// record whose Id is -1.
ItemRecord Catalogue(const CItemCatalog& items, int id)
{
    ItemRecord record;
    items.GetItemRecord(record, id);
    return record;
}

// Makes a std::string of the text, so that the checks compare contents and not pointers.
std::string Text(const CString& text) { return text.GetString(); }

}  // namespace

TEST(ItemTable, EveryIdHasItsRecordAndName)
{
    CItemCatalog items;
    for (int id = 0; id <= kLastItemId; ++id) {
        const ItemRecord record = Catalogue(items, id);
        // The records 296 to 301 hold another item's id in Id, so they are left out here and
        // compared with their own list below.
        if (id < 296 || id > 301) {
            EXPECT_EQ(record.Id, id);
        }
        // strnlen stops at the end of the field, so a name without a terminator can't lead the
        // read into the next field. The limit of 18 counts bytes, not characters.
        const size_t length = strnlen(record.Name, sizeof record.Name);
        EXPECT_GT(length, 0u) << id;
        EXPECT_LE(length, 18u) << id;
        EXPECT_EQ(record.StrengthenLevel, 0) << id;
    }
    // The masters' copies carry the ids of the items they copy.
    const int copied[6] = {136, 151, 86, 196, 208, 212};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Catalogue(items, 296 + i).Id, copied[i]);

    CString name;
    const struct {
        int id;
        const char* name;
    } kNames[] = {{0, "匕首"},     {63, "惡魔盾牌"},          {259, "普通石頭"},         {272, "空手"},
                  {296, "青龍戟"}, {301, "間諜的裝束"},       {395, "短刀（左手用)"},   {445, "未定義之追加道具"}};
    for (const auto& row : kNames) {
        items.GetItemName(name, row.id);
        EXPECT_EQ(Text(name), row.name) << row.id;
    }
    // An id outside the table is an empty record.
    EXPECT_EQ(Catalogue(items, 446).Id, -1);
    EXPECT_EQ(Catalogue(items, -1).Category, CategoryEmpty);
}

TEST(ItemTable, ExampleRowsHoldTheirValues)
{
    // The rows for the items 0, 2, 13 and 58 also give the base values that later tests calculate
    // with, such as item 2's price of 1700, attack of 13 and strengthening maximum of 5.
    CItemCatalog items;
    const struct {
        int id, category, slot, nation, price, attack, defence, strengthenMax;
        int use[4];
        int chance, unique;
    } kRows[] = {
        {0, 0, 1, 0, 240, 5, 0, 1, {-1, -1, -1, -1}, 0, 0},
        {2, 0, 1, 0, 1700, 13, 0, 5, {-1, -1, -1, -1}, 0, 0},
        {7, 1, 2, 0, 3700, 72, 0, 2, {-1, -1, -1, -1}, 0, 0},
        {11, 3, 2, 0, 3200, 25, 0, 2, {-1, -1, -1, -1}, 0, 0},
        {13, 10, 10, 0, 540, 0, 5, 3, {-1, -1, -1, -1}, 0, 0},
        {20, 30, 30, 0, 870, 0, 20, 2, {-1, -1, -1, -1}, 0, 0},
        {26, 90, -1, 0, 200, 0, 0, 0, {25, 25, 25, 25}, 100, 0},
        {32, 50, -1, 0, 200, 0, 0, 0, {59, -1, -1, -1}, 0, 0},
        {46, 41, 40, 0, 0, 0, 0, 0, {-1, -1, -1, -1}, 100, 1},
        {58, 2, 2, 0, 84000, 105, 0, 0, {38, -1, -1, -1}, 0, 1},
    };
    for (const auto& row : kRows) {
        const ItemRecord r = Catalogue(items, row.id);
        EXPECT_EQ(r.Category, row.category) << row.id;
        EXPECT_EQ(r.EquipSlot, row.slot) << row.id;
        EXPECT_EQ(r.Nation, row.nation) << row.id;
        EXPECT_EQ(r.Price, row.price) << row.id;
        EXPECT_EQ(r.AttackPower, row.attack) << row.id;
        EXPECT_EQ(r.DefencePower, row.defence) << row.id;
        EXPECT_EQ(r.StrengthenMax, row.strengthenMax) << row.id;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r.UseAction[k], row.use[k]) << row.id;
        EXPECT_EQ(r.Chance, row.chance) << row.id;
        EXPECT_EQ(r.Unique, row.unique) << row.id;
    }
    EXPECT_EQ(Catalogue(items, 32).AbilityMinimum[AbilityIntelligence], 30);
    EXPECT_EQ(Catalogue(items, 102).SpecialWord, 27);
    EXPECT_EQ(Catalogue(items, 103).SpecialWord, 28);
    for (int id : {261, 262, 263}) {
        EXPECT_EQ(Catalogue(items, id).Category, CategorySpecialThing);
        EXPECT_EQ(items.IsUniqueItem(id), 1);
    }
    // Each nation's special things, and the nations of the id blocks.
    for (int nation = 0; nation < 4; ++nation) {
        // Below 256 each nation has a block of 64 ids, with its treasures at the offsets 48 to 55:
        // nation 2's are 176 to 183.
        for (int k = 48; k <= 55; ++k)
            EXPECT_EQ(Catalogue(items, nation * 64 + k).Category, CategoryTreasure);
        EXPECT_EQ(Catalogue(items, nation * 64 + 5).Nation, nation);
        // From 302 on, each nation has a block of 28 ids, so offset 5 of nation 2 is 302 + 56 + 5
        // = 363.
        EXPECT_EQ(Catalogue(items, 302 + nation * 28 + 5).Nation, nation);
    }
}

TEST(ItemCatalog, PricesAndImprovementCostsFollowTheirFormulas)
{
    CItemCatalog items;
    EXPECT_EQ(items.GetItemPrice(0), 240);
    // T(n) is n x (n + 1) / 2. The strengthening level adds T(level) twentieths of the base price,
    // and the enhancements add T(m) tenths, where m is (sum + 2) / 10 rounded down. The last row
    // has the sum 27, so m is 29 / 10 = 2 and T(2) = 3 tenths of 84000 are added, besides one
    // twentieth for level 1. A level above the item's maximum is still priced, as level 10 of item
    // 2 shows.
    const struct {
        int id, level;
        int enhancement[4];
        int price;
    } kCases[] = {
        {0, 2, {0, 0, 0, 0}, 276},               // 240 + T(2) x 12
        {2, 0, {0, 0, 0, 0}, 1700},
        {2, 3, {0, 0, 0, 0}, 2210},              // 1700 + 6 x 85
        {2, 0, {5, 0, 3, 0}, 1870},              // (8 + 2) / 10 = 1: + T(1) x 170
        {2, 10, {0, 0, 0, 0}, 1700 + 55 * 85},
        {2, 0, {40, 40, 40, 40}, 1700 + 55 * 170},  // the sum counts up to 100
        {58, 1, {17, 0, 0, 10}, 84000 + 4200 + 3 * 8400},
    };
    for (const auto& c : kCases) {
        ItemRecord r = Catalogue(items, c.id);
        r.StrengthenLevel = c.level;
        std::memcpy(r.Enhancement, c.enhancement, sizeof r.Enhancement);
        EXPECT_EQ(items.ComputePrice(r), c.price) << c.id << " level " << c.level;
    }

    ItemRecord sword = Catalogue(items, 2);  // base 1,700, strengthening up to 5
    // The two costs fit a fifth of the base price times the next level: 340 x 1 at level 0 and 340
    // x 5 at level 4. At the maximum the cost is 0, which means that no further step exists, not
    // that it is free.
    EXPECT_EQ(items.GetStrengthenCost(sword), 340);
    sword.StrengthenLevel = 4;
    EXPECT_EQ(items.GetStrengthenCost(sword), 1700);
    sword.StrengthenLevel = 5;
    EXPECT_EQ(items.GetStrengthenCost(sword), 0);
    sword.Enhancement[2] = 1;
    sword.EnhancementMax[2] = 3;
    EXPECT_EQ(items.GetEnhanceCost(sword, 2), 340);
    EXPECT_EQ(items.GetEnhanceCost(sword, 1), 0);  // maximum 0: the opposite of its nation
    // The enhancement kinds are 0 to 3; an index behind them also costs 0.
    EXPECT_EQ(items.GetEnhanceCost(sword, 4), 0);
}

TEST(ItemCatalog, StrengtheningAndEnhancingChangeTheRecord)
{
    CItemCatalog items;
    ItemRecord shield = Catalogue(items, 13);  // defence 5, condition 5, up to 3
    shield.Condition = 1;
    EXPECT_TRUE(items.StrengthenItem(shield));
    EXPECT_EQ(shield.StrengthenLevel, 1);
    // The condition is set, not stepped up: it goes from 1 to 6 here and from 0 to 6 on enhancing
    // below, one above the catalogue's 5.
    EXPECT_EQ(shield.Condition, 6);
    EXPECT_EQ(items.GetDefencePower(shield), 7);
    shield.StrengthenLevel = 3;
    // At the maximum the call returns false and leaves the level alone.
    EXPECT_FALSE(items.StrengthenItem(shield));
    EXPECT_EQ(shield.StrengthenLevel, 3);

    shield.Condition = 0;
    shield.Enhancement[0] = 1;
    shield.Enhancement[1] = 3;
    shield.EnhancementMax[0] = 4;
    // Raising a kind by 1 takes 2 from its opposite, and 0 and 1 are such a pair: kind 1 goes from
    // 3 to 1, and the second call, which would give -1, stops at 0.
    EXPECT_TRUE(items.EnhanceItem(shield, 0));
    EXPECT_EQ(shield.Enhancement[0], 2);
    EXPECT_EQ(shield.Enhancement[1], 1);
    EXPECT_EQ(shield.Condition, 6);
    EXPECT_TRUE(items.EnhanceItem(shield, 0));
    EXPECT_EQ(shield.Enhancement[1], 0);  // not below 0

    // Kind 2 is already at its maximum. Its opposite gets a value of 2, so that a refusal that
    // came after lowering the opposite would show in the comparison.
    shield.Enhancement[2] = 3;
    shield.EnhancementMax[2] = 3;
    shield.Enhancement[3] = 2;
    const ItemRecord before = shield;
    EXPECT_FALSE(items.EnhanceItem(shield, 2));
    // 7 is no enhancement kind, and is refused like a full one.
    EXPECT_FALSE(items.EnhanceItem(shield, 7));
    EXPECT_EQ(std::memcmp(&before, &shield, sizeof shield), 0);

    ItemRecord sword = Catalogue(items, 2);
    sword.StrengthenLevel = 3;
    // The record's 13 plus 15 for three levels.
    EXPECT_EQ(items.GetAttackPower(sword), 28);
    // Strengthening adds nothing to a power of 0, so a sword gains no defence, and a negative
    // power comes back unchanged as well.
    EXPECT_EQ(items.GetDefencePower(sword), 0);
    sword.AttackPower = -4;
    EXPECT_EQ(items.GetAttackPower(sword), -4);
}

TEST(ItemCatalog, GrowingStoneGrowsUpToNineStones)
{
    CItemCatalog items;
    // Read at level 0, before the loop sets a level, so this is the stone without growth.
    const ItemRecord base = Catalogue(items, 259);
    for (int level : {0, 3, 9, 12, 15}) {
        items.GrowingStoneLevel = level;
        // Levels above 9 count as 9: at 12 and at 15 the attack is 30 x 9 = 270 above the base.
        // The growth is worked out on each read and not added to the table, which is why every
        // level set in turn is measured from the same base.
        const int n = level > 9 ? 9 : level;
        const ItemRecord r = Catalogue(items, 259);
        EXPECT_EQ(r.BattleWordB, base.BattleWordB + 10 * n) << level;
        EXPECT_EQ(r.CriticalChance, base.CriticalChance + 5 * n) << level;
        EXPECT_EQ(r.AttackPower, base.AttackPower + 30 * n) << level;
        EXPECT_EQ(r.DefencePower, base.DefencePower + 30 * n) << level;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(r.Enhancement[k], base.Enhancement[k] + 2 * n) << level;
            EXPECT_EQ(r.EnhancementMax[k], base.EnhancementMax[k] + 2 * n) << level;
            EXPECT_EQ(r.AbilityBonus[k], base.AbilityBonus[k] + 5 * n) << level;
        }
    }
    // Only the stone grows.
    EXPECT_EQ(Catalogue(items, 258).AttackPower, 0);
}

TEST(ItemCatalog, NamesAndWords)
{
    CItemCatalog items;
    CString text;
    ItemRecord sword = Catalogue(items, 2);
    items.FormatItemName(text, sword);
    EXPECT_EQ(Text(text), "長劍");
    sword.StrengthenLevel = 10;
    // The suffix shows the level as it stands, even 10 on an item whose maximum is 5; level 0 has
    // no suffix.
    items.FormatItemName(text, sword);
    EXPECT_EQ(Text(text), "長劍 +10");
    sword.StrengthenLevel = 1;
    items.FormatItemName(text, sword);
    EXPECT_EQ(Text(text), "長劍 +1");
    // The name is found through Id: the record still holds its own name and level 1, yet the text
    // is the one for an unknown item, without a suffix.
    sword.Id = -1;
    items.FormatItemName(text, sword);
    EXPECT_EQ(Text(text), "未登錄道具");

    // The two texts are chosen separately: 0 and 272 share a category but differ in the hands
    // text. An id outside the table, such as 999, gets texts too.
    const struct {
        int id;
        const char* category;
        const char* hands;
    } kWords[] = {
        {0, "小型武器", "單手武器"}, {7, "大型武器", "雙手武器"}, {13, "盾牌", "盾牌"},
        {20, "鎧甲", "鎧甲"},        {26, "體力恢復藥", "不行"},  {46, "護身符", "特殊"},
        {48, "特別之物", "不行"},    {272, "小型武器", "武器"}, {999, "未登錄道具", "不行"},
    };
    for (const auto& row : kWords) {
        items.GetCategoryText(text, row.id);
        EXPECT_EQ(Text(text), row.category) << row.id;
        items.GetHandsText(text, row.id);
        EXPECT_EQ(Text(text), row.hands) << row.id;
    }
}

TEST(ItemCatalog, PresenceFlagsAndTheirBlockRoundTrip)
{
    CItemCatalog items;
    // The four ids are the ends of the two ranges that have flags, 0 to 271 and 302 to 445.
    items.SetItemPresent(0, 1);
    items.SetItemPresent(271, 1);
    items.SetItemPresent(302, 1);
    items.SetItemPresent(445, 1);
    items.SetItemPresent(280, 1);  // natural weapons and copies have no flag
    items.SetItemPresent(299, 1);
    items.GrowingStoneLevel = 4;
    EXPECT_EQ(items.IsItemPresent(280), 0);
    EXPECT_EQ(items.IsItemPresent(299), 0);
    EXPECT_EQ(items.IsItemPresent(446), 0);
    EXPECT_EQ(items.IsItemPresent(445), 1);

    const std::string path = testing_support::TempPath("catalog.bin");
    {
        // The inner block ends the file object's life before the file is read back.
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
        ASSERT_EQ(items.Save(file), 1);
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // 272 flags for the ids 0 to 271, 144 for 302 to 445 and the stone's level, 4 bytes each: 1088
    // + 576 + 4 = 1668.
    ASSERT_EQ(bytes.size(), 1668u);
    EXPECT_EQ(items.GetSaveSize(), 1668);
    auto intAt = [&](size_t offset) {
        int32_t value;
        // Copied out byte by byte, because the char buffer promises no alignment for an int.
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    };
    EXPECT_EQ(intAt(271 * 4), 1);
    // The flag of 302 follows that of 271 directly; the ids between them take no room in the
    // block.
    EXPECT_EQ(intAt(1088), 1);         // id 302
    EXPECT_EQ(intAt(1088 + 143 * 4), 1);  // id 445
    EXPECT_EQ(intAt(1664), 4);

    CItemCatalog loaded;
    {
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
        ASSERT_EQ(loaded.Load(file), 1);
    }
    EXPECT_EQ(std::memcmp(loaded.PresenceLow, items.PresenceLow, sizeof items.PresenceLow), 0);
    EXPECT_EQ(std::memcmp(loaded.PresenceHigh, items.PresenceHigh, sizeof items.PresenceHigh), 0);
    EXPECT_EQ(loaded.GrowingStoneLevel, 4);

    // Clears the flags but not the growing stone's level, which is still 4 in the checks after the
    // failed load.
    loaded.ClearPresence();
    EXPECT_EQ(loaded.IsItemPresent(0), 0);
    EXPECT_EQ(loaded.IsItemPresent(445), 0);
    EXPECT_TRUE(MessageBoxes().boxes.empty());

    // A block cut short is reported and changes nothing.
    std::ofstream(path, std::ios::binary).write(bytes.data(), 1667);
    platform::CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
    // One byte is missing, at the very end, and the flag of id 0 in these bytes is 1. That it
    // still reads 0 shows that a load takes nothing over until the whole block is there.
    EXPECT_EQ(loaded.Load(file), 0);
    EXPECT_EQ(loaded.IsItemPresent(0), 0);
    EXPECT_EQ(loaded.GrowingStoneLevel, 4);
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "無法正常讀入\n可能是磁碟機不對");
}

TEST_F(RosterTest, UsabilityByClassAndVirtue)
{
    // A reference into the roster, so the class and virtues set for each row are the ones
    // CanUseItem finds under index 9.
    CharRecord& c = Add(9);
    ItemRecord item = {};
    item.Id = 0;
    // Flags of 0 let everyone use the item. 0x10000, 0x20000 and 0x80000 admit the warrior, the
    // magician and the thief, and one matching bit is enough. 0x1000000 asks for virtue instead:
    // the mean of order and good must be above 75, so 80 and 72, with the mean 76, pass. The last
    // row sets all the class bits and still refuses an undecided character.
    const struct {
        int flags, firstClass, order, good;
        int usable;
    } kCases[] = {
        {0, ClassUndecided, 50, 50, 1},
        {0x1000000, ClassWarrior, 80, 71, 0},  // (80 + 71) / 2 = 75 is not above 75
        {0x1000000, ClassWarrior, 80, 72, 1},
        {0x10000 | 0x80000, ClassWarrior, 50, 50, 1},
        {0x10000 | 0x80000, ClassThief, 50, 50, 1},
        {0x10000 | 0x80000, ClassMagic, 50, 50, 0},
        {0x20000, ClassMagic, 50, 50, 1},
        {0x100000, ClassUndecided, 50, 50, 0},  // an undecided class has no bit
        {0x1FF0000 & ~0x1000000, ClassUndecided, 50, 50, 0},
    };
    for (const auto& row : kCases) {
        item.Flags = row.flags;
        c.FirstClass = row.firstClass;
        c.Alignment[AlignOrder] = row.order;
        c.Alignment[AlignGood] = row.good;
        EXPECT_EQ(items.CanUseItem(item, 9), row.usable) << std::hex << row.flags << " class " << row.firstClass;
    }
    EXPECT_EQ(items.CanCharacterUse(2, 9), 1);
    EXPECT_EQ(items.IsConsumable(26), 1);
    EXPECT_EQ(items.IsConsumable(2), 0);
    // Item 46 has the same Chance of 100 as item 26, so that value doesn't make an item
    // consumable.
    EXPECT_EQ(items.IsConsumable(46), 0);
}

TEST_F(RosterTest, IconsFromTheTwoSheetsCrossedOutWhenUnusable)
{
    // Two sheets whose cells are filled with their cell's number + 20, each
    // cell's top-left pixel transparent.
    CDibSurface first, second, target;
    // A sheet has 16 cells of 32 pixels in a row. The first holds 19 rows, 304 cells, enough for
    // the ids 0 to 301; the second holds 9 rows, 144 cells, one for each id from 302 to 445.
    ASSERT_TRUE(first.Create(512, 608));
    ASSERT_TRUE(second.Create(512, 288));
    for (CDibSurface* sheet : {&first, &second})
        for (int y = 0; y < sheet->Height(); ++y)
            for (int x = 0; x < sheet->Width(); ++x)
                sheet->Row(y)[x] = x % 32 == 0 && y % 32 == 0 ? 0 : static_cast<uint8_t>((y / 32 * 16 + x / 32) % 200 + 20);
    // The icon methods find the sheets through these two slots of the game object, so both must be
    // set before the first drawing.
    game.m_pSurface[4] = &first;
    game.m_pSurface[5] = &second;
    ASSERT_TRUE(target.Create(100, 100));
    target.FillRect(platform::RECT{0, 0, 100, 100}, 5);

    items.DrawItemIcon(target, 10, 10, 17);
    EXPECT_EQ(target.GetPixel(10, 10), 5);  // transparent
    // Cell 17 is filled with 17 + 20 = 37. The icon covers 32 pixels each way, from 10 to 41, so
    // 42 keeps the background.
    EXPECT_EQ(target.GetPixel(11, 10), 37);
    EXPECT_EQ(target.GetPixel(41, 41), 37);
    EXPECT_EQ(target.GetPixel(42, 42), 5);
    items.DrawItemIcon(target, 50, 50, 302 + 19);  // the second sheet's cell 19
    EXPECT_EQ(target.GetPixel(51, 51), 39);
    items.DrawItemIcon(target, 0, 0, -1);  // nothing for an empty slot
    EXPECT_EQ(target.GetPixel(1, 1), 5);

    // The player, a warrior, can't use a magician's item: a checkerboard of
    // colour 11, and only when a check is asked for.
    CharRecord& player = Add(9);
    player.FirstClass = ClassWarrior;
    roster.PlayerIndex = 9;
    // The altered copy keeps Id 2, which picks the icon: cell 2 has the colour 22.
    ItemRecord staff = Catalogue(items, 2);
    staff.Flags = 0x20000;
    for (int check : {-1, 0}) {
        target.FillRect(platform::RECT{0, 0, 100, 100}, 5);
        items.DrawRecordIconChecked(target, platform::POINT{20, 20}, staff, check);
        // The checkerboard colours the pixels whose x and y add up to an odd number: 21 + 20 is
        // crossed out, 21 + 21 keeps the icon's colour.
        EXPECT_EQ(target.GetPixel(21, 20), check == -1 ? 22 : 11);
        EXPECT_EQ(target.GetPixel(21, 21), 22);
        EXPECT_EQ(target.GetPixel(20, 20), 5);  // even and transparent: left alone
    }
    staff.Flags = 0x10000;  // a warrior's
    target.FillRect(platform::RECT{0, 0, 100, 100}, 5);
    items.DrawRecordIconChecked(target, platform::POINT{20, 20}, staff, 0);
    EXPECT_EQ(target.GetPixel(21, 20), 22);
    // Across the edge: crossed out inside, nothing written outside.
    staff.Flags = 0x20000;
    // The icon would reach to 121 on a surface of 100 by 100, so both the icon and the
    // checkerboard have to be clipped.
    items.DrawRecordIconChecked(target, platform::POINT{90, 90}, staff, 0);
    EXPECT_EQ(target.GetPixel(91, 90), 11);
    EXPECT_EQ(target.GetPixel(91, 91), 22);
    // The sheets are locals of this test, so the game object must let go of them before they are
    // destroyed.
    game.m_pSurface[4] = game.m_pSurface[5] = nullptr;
}

TEST_F(RosterTest, ExplainingAnItemOpensThePopupOnACopy)
{
    // Drops the calls logged so far, since the check below compares the whole log.
    testing_support::CallLog().clear();
    items.ExplainItemById(58);
    // The empty record of an unknown id is handed on to the popup too, with Id -1.
    items.ExplainItem(Catalogue(items, -1));
    EXPECT_EQ(testing_support::CallLog(), (std::vector<std::string>{"ExplainItem(58)", "ExplainItem(-1)"}));
}

TEST(ItemCatalog, RarePicksOfEachKind)
{
    // The fixed seed makes the draws repeat from run to run.
    SeedRandom(3);
    CItemCatalog items;
    // Kind 0: a special thing of the nation.
    for (int nation = 0; nation < 4; ++nation) {
        const int id = items.PickRareItem(nation, 0, 0);
        EXPECT_GE(id, nation * 64 + 48);
        EXPECT_LE(id, nation * 64 + 55);
    }
    // Kind 2: a legendary item not present; none free and no fallback: none.
    const int legendary = items.PickRareItem(1, 2, 0);
    // The legendary items 256 to 260 lie behind the four nations' blocks, so the nation passed
    // doesn't show in the id.
    EXPECT_GE(legendary, 256);
    EXPECT_LE(legendary, 260);
    for (int id = 256; id <= 260; ++id)
        items.SetItemPresent(id, 1);
    EXPECT_EQ(items.PickRareItem(1, 2, 0), -1);
    // With the fallback it goes on with kind 1: the nation's rare equipment or
    // rare things, each of them unique and so given once; once they are all
    // out in the world, the nation's special things.
    std::set<int> rare;
    // Nation 1 has 7 pieces of rare equipment, 120 to 126, and 8 rare things, 346 to 353. Forty
    // draws are more than these 15, so the special things must come up as well.
    for (int i = 0; i < 40; ++i) {
        const int id = items.PickRareItem(1, 2, 1);
        const bool equipment = id >= 64 + 56 && id <= 64 + 62;
        const bool thing = id >= 302 + 28 + 16 && id <= 302 + 28 + 23;
        const bool special = id >= 64 + 48 && id <= 64 + 55;
        EXPECT_TRUE(equipment || thing || special) << id;
        if (equipment || thing) {
            // insert reports false for an id that is already in the set, so a rare item drawn
            // twice fails here. The test sets no flag for these ids: the pick itself marks the
            // item as present, while special things may come again.
            EXPECT_TRUE(rare.insert(id).second) << id;
            EXPECT_EQ(items.IsItemPresent(id), 1) << id;
        }
    }
    EXPECT_GT(rare.size(), 1u);
    // Kind 1 with everything present falls to kind 0 only with the fallback.
    for (int k = 56; k <= 62; ++k)
        items.SetItemPresent(2 * 64 + k, 1);
    for (int k = 16; k <= 23; ++k)
        items.SetItemPresent(302 + 2 * 28 + k, 1);
    // With 184 to 190 and 374 to 381 taken, nation 2 has no rare item left, and without the
    // fallback the answer is -1.
    EXPECT_EQ(items.PickRareItem(2, 1, 0), -1);
    const int fallen = items.PickRareItem(2, 1, 1);
    EXPECT_GE(fallen, 2 * 64 + 48);
    EXPECT_LE(fallen, 2 * 64 + 55);
    // Other kinds and nations outside 0-3 give none.
    EXPECT_EQ(items.PickRareItem(0, 3, 1), -1);
    for (int kind = 0; kind <= 1; ++kind) {
        for (int fallback = 0; fallback <= 1; ++fallback) {
            EXPECT_EQ(items.PickRareItem(4, kind, fallback), -1) << kind << fallback;
            EXPECT_EQ(items.PickRareItem(-1, kind, fallback), -1) << kind << fallback;
        }
    }
    EXPECT_EQ(items.PickRareItem(4, 2, 1), -1);  // every legendary item is out, and no fifth nation
}

TEST(ItemCatalog, LegendaryTreasureOnlyWhenTheDrawnOneIsFree)
{
    SeedRandom(5);
    CItemCatalog items;
    // The first four are the last id in each nation's block of 28, such as 302 + 23 = 325; the
    // others lie behind those blocks, which end at 413.
    const std::set<int> treasures = {325, 353, 381, 409, 422, 423, 424, 425, 426, 427};
    EXPECT_EQ(treasures.count(items.PickLegendaryTreasure()), 1u);
    for (int id : treasures)
        items.SetItemPresent(id, 1);
    // Whichever treasure a draw hits is already out, so each of the ten gives -1.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(items.PickLegendaryTreasure(), -1);
}

TEST(ItemCatalog, PickByValueTakesNationsItemsWithinATenthAndAFifth)
{
    SeedRandom(11);
    CItemCatalog items;
    // Nation 0 has 26 and 32 at 200 and 0 at 240; 58 (84,000) is unique.
    const std::set<int> expected = {0, 26, 32};
    std::set<int> seen;
    for (int i = 0; i < 40; ++i)
        seen.insert(items.PickItemByValue(0, 200));
    EXPECT_EQ(seen, expected);
    // 0 is a real item id here, so a caller has to compare with -1 to learn that nothing was
    // found.
    EXPECT_EQ(items.PickItemByValue(0, 201), 0);
    // Item 58 costs exactly this much, but unique items are left out of the choice.
    EXPECT_EQ(items.PickItemByValue(0, 84000), -1);
    // Nation 1's cure powder (230) and charm tarot card (220) lie within a
    // fifth of 200; nothing of it is priced near 10.
    seen.clear();
    for (int i = 0; i < 40; ++i)
        seen.insert(items.PickItemByValue(1, 200));
    EXPECT_EQ(seen, (std::set<int>{92, 96}));
    EXPECT_EQ(items.PickItemByValue(1, 10), -1);
    // A nation outside 0 to 3 gives -1 as well.
    EXPECT_EQ(items.PickItemByValue(5, 0), -1);
}

TEST(ItemCatalog, ActionTypesByIdAndNoneForAGap)
{
    CItemCatalog items;
    ActionTypeRecord record;
    // Action 59 is the one that item 32 names as its first use.
    items.GetActionType(record, 59);
    const ActionTypeRecord expected59 = {59, 57, 0, 30, 0, 0, 5};
    EXPECT_EQ(std::memcmp(&record, &expected59, sizeof record), 0);
    items.GetActionType(record, 107);
    // 107 has a record although 106 and 108 beside it have none, so an id says nothing about its
    // neighbours.
    EXPECT_EQ(record.Flag, 1);
    EXPECT_EQ(record.Effect, 38);
    for (int gap : {23, 24, 58, 103, 106, 108, -1}) {
        // The record still holds the action read before, so a gap has to overwrite Id with -1;
        // callers test that to tell a gap from an action.
        items.GetActionType(record, gap);
        EXPECT_EQ(record.Id, -1) << gap;
    }
}
