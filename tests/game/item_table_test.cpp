// The item table as a whole: every row's names, words and values within
// what the game's rules read, and the shops' goods in a sensible order.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/action_type.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "platform/codepage.h"
#include "resources/item_table.h"

namespace {

// The items' names, in id order, as the game lists them.
const char* const kNames[resources::kItemTableSize] = {
    "匕首", "短劍", "長劍", "朵杭得劍", "波刃劍", "長槍", "起重鉤", "戰斧",  // 0-
    "戰斧", "鎚矛", "連枷", "短弓", "長弓", "小型盾", "暢銷盾", "鳶型盾",  // 8-
    "塔型盾", "護面具", "長尾型頭盔", "全罩式頭盔", "皮革鎧甲", "鱗片鎧甲", "鎖子甲", "金屬板鎧甲",  // 16-
    "圓柱鎖", "煤燈", "恢復体力藥水", "恢復魔力藥水", "恢復原狀藥水", "復元藥水", "搜尋敵人的地圖", "搜尋寶藏的地圖",  // 24-
    "閃電水晶", "沈默水晶", "風水晶", "飛行水晶", "鳴響水晶", "驅逐水晶", "風刃水晶", "激光水晶",  // 32-
    "銀項鍊", "力量手套", "智慧戒指", "訂婚戒指", "孕婦服裝", "神聖斗蓬", "王冠", "聖杯聖盤",  // 40-
    "乳酪", "被遺忘的酒", "彩色玻璃", "抒情詩集", "銀製燭台", "新娘捧花", "象牙指揮棒", "青銅像",  // 48-
    "波帕爾劍", "威爾漢弓", "波塞冬魚叉", "左輪手鎗", "參孫的斧", "加里波底盾牌", "精靈鎖子甲", "惡魔盾牌",  // 56-
    "小刀", "輕劍", "馬刀", "圓月彎刀", "大型圓月彎刀", "長柄槍", "游擊戰槍", "四犁頭",  // 64-
    "曲刀擲斧", "大型戰斧", "戟", "戰槌", "晨星", "彈弓", "十字弓", "火繩鎗",  // 72-
    "齒輪式火繩鎗", "圓盾(左手用)", "圓型盾牌", "頭巾", "角狀頭盔", "軟皮革鎧甲", "硬皮革鎧甲", "鑲釘鎧甲",  // 80-
    "黏土鑰匙", "火炬", "痊癒粉", "心智粉", "狀況粉", "治療粉", "查看陷阱的略圖", "查看財寶的略圖",  // 88-
    "魅力塔羅牌", "強力塔羅牌", "火炎塔羅牌", "火焰塔羅牌", "火海塔羅牌", "地獄火焰塔羅牌", "延伸煙火信號塔羅牌", "寬廣煙火信號塔羅牌",  // 96-
    "阿普多爾皮帶", "護佑戒指", "力量手鐲", "誘惑戒指", "驅魔衣", "飛速靴", "蘇丹寶石", "奧塞烈司石",  // 104-
    "耍蛇人之笛", "老舊煤燈", "鬼刻子", "水罐", "水井的使用權利書", "香木", "魔法的發源地", "水煙斗",  // 112-
    "擊昏鐵槌", "貝都因人刀", "日耳曼標槍", "魔火杖", "打火石式手鎗", "神靈頭盔", "死神鐮刀", "惡魔鉤",  // 120-
    "峨嵋刺", "幡", "圈", "釵", "直刀", "大刀", "日本刀", "河童棒",  // 128-
    "方天戟", "宣花斧", "鞭", "棍", "多節棍", "狼牙棒", "弩", "強弩",  // 136-
    "連弩", "天剛劈水扇", "紙甲", "藤甲", "皮甲", "鎖子甲", "褲襠甲", "步人甲",  // 144-
    "問外", "燈籠", "復力丹", "法力丹", "漢力丹", "滿力丹", "占敵鏡", "寶藏鏡",  // 152-
    "恩惠籤", "安寧籤", "除魔籤", "制裁籤", "救濟籤", "轉世籤", "救命籤", "障礙籤",  // 160-
    "魔法護身符", "汗的戒指", "筋斗珠", "美的首飾", "守護的手鐲", "頭腦的耳環", "玉璽", "靈芝草",  // 168-
    "冬蟲夏草", "皇妃的胡弓", "蓬萊山之石", "仙人的老酒", "芭蕉扇", "唐三彩", "山水畫", "龜甲",  // 176-
    "仙人杖", "九龍槍", "火炎斬", "七星劍", "一窩蜂箭", "正鵠弓", "綿襖甲", "惡魔頭盔",  // 184-
    "鉤爪", "短刀", "武士短刀", "長刀", "忍者刀", "胴太貫", "長柄槍", "長刀",  // 192-
    "鉞", "大鉞", "捕棍", "錫杖", "鐵撮棒", "彈弓", "重籐弓", "火繩鎗",  // 200-
    "黑頭巾", "面具", "星兜", "般若之面具", "黑衣裝扮", "筒形輕便鎧甲", "鍊履帶", "大鎧甲",  // 208-
    "萬能鑰匙", "提燈", "強壯丸", "養魔丸", "復甦丸", "痊癒丸", "望遠鏡", "千里眼",  // 216-
    "黑夜之勾玉", "毒牙之勾玉", "不動之勾玉", "搾取之勾玉", "降魔之勾玉", "黃泉之勾玉", "變魂之勾玉", "毒霧之勾玉",  // 224-
    "智慧的頭巾", "夜叉的護臂具", "麗人的貼身裙", "念珠", "飛毛腿的草鞋", "鐵壁之護身符", "能樂面具", "將軍的印盒",  // 232-
    "回魂香", "詛咒之菊花人偶", "真傳的秘芨", "玻璃製品", "漆碗", "高嶺的花", "大蛇的牙", "越中兜襠布",  // 240-
    "降魔的利劍", "妖刀村正", "六連發手鎗", "棒狀火箭", "黃金頭盔", "戰敗武士的甲胄", "紅包袋", "惡魔鎧甲",  // 248-
    "艾克斯卡利伐劍", "中庸劍", "歐里哈爾根鎧甲", "普通石頭", "返老還童丸", "武術的寶珠", "智慧的寶珠", "忍術的寶珠",  // 256-
    "精靈長矛", "鬍鬚劍", "巨大海獸的鉤", "矮人神戒指", "狼毒素", "妖精呼喚", "會飛的火光", "飛火燈",  // 264-
    "空手", "牙", "毒", "麻痺", "角", "魔掌", "爪", "背鰭",  // 272-
    "毒針", "刺", "嘴", "吶喊", "衝擊波", "繫緊", "噴水", "阿爾特彌斯的弓",  // 280-
    "安哥爾摩亞1", "瓦莎葛1", "施無畏1", "阿克美亞1", "核", "賜福手鐲", "激光", "導彈",  // 288-
    "青龍戟", "明光鎧", "龍皮鎧甲", "修羅刀", "間諜的頭巾", "間諜的裝束", "指節環", "寬劍",  // 296-
    "庫雷摩亞劍", "劍軋", "三叉戟", "新月斧", "月型盾", "護面頭盔", "亞美特頭盔", "金屬板外套",  // 304-
    "護胸鎧甲", "可對中分開的鎧甲", "外衣", "魔法豎琴", "巨人防護手套", "聖徽", "聖杖", "普利茲劍",  // 312-
    "錦緞劍", "韌皮頭盔", "藺草人劍", "閃電劍", "銀刀", "風的鎧甲", "徽章", "銀鎧甲",  // 320-
    "小刀盾牌", "衝鋒鎗", "馬來人波紋刃口短劍", "強比亞細劍", "柯拉子重劍", "帕達手套劍", "卡達剪挾", "摩根史坦倫鐵球棒",  // 328-
    "阿拔列斯特弓", "曼葛休輕劍", "皮革帽", "皮革頭盔", "獸皮鎧甲", "鞋釘皮革", "煤燈戒指", "比札爾靴",  // 336-
    "神面具", "霧頭巾", "朵藍達那大劍", "火焰鉸鏈", "伐爾基茲角棒", "柏蘭地劍棍", "三重劍", "大獵人",  // 344-
    "煙火信號斧", "火之頭盔", "回轉輪", "耶利克莎", "聽診玉", "毒斧", "筆架叉", "朴刀",  // 352-
    "彎刀", "吳鉤", "釣鎌槍", "板斧", "鐵尺", "拐", "錘", "拐子鎗",  // 360-
    "燕尾牌", "綿甲", "練氣針", "聖咒籤", "輝石", "神秘球", "如意棒", "逆鱗鎧甲",  // 368-
    "龍淵劍", "五雷神機", "克敵弓", "靈殺劍", "滅魂槍", "水之盾", "探索穴", "震天雷",  // 376-
    "破岩腳", "鷹爪腕", "苦無", "黑作大刀", "小鳥圓大刀", "薙鎌", "鎌槍", "管槍",  // 384-
    "掛矢", "弓胎弓", "手盾", "短刀（左手用)", "護腹鎧甲", "日製南蠻護胸鎧甲", "漆黑的手鐲", "武神的寶蓋",  // 392-
    "仙女的羽衣", "工藝匠師的簪", "妖刀村雨", "黃金鎧甲", "草薙劍", "八咫鏡", "八尺瓊勾玉", "七支刀",  // 400-
    "抱大筒", "地之鞋", "希希洛金之劍", "魔手裏劍", "玉匣子", "黃金小刀", "巨獸鎧甲", "翼獅的鎧甲",  // 408-
    "柏加索斯的翅膀", "妖精的羽飾", "妖精頭盔", "精靈的槍", "歐傷牛草的根", "寶石戒指", "世界樹的果實", "地脈之劍",  // 416-
    "屠龍寶劍", "靈體", "洞窟雷達", "乙鈦劍", "神威之劍", "等離子鎗", "風之精珠", "火之精珠",  // 424-
    "水之精珠", "土之精珠", "光榮之頭盔", "光榮之盾牌", "光榮之鎧甲", "光榮之劍", "灰", "藍寶石",  // 432-
    "地牢的通行証", "未定義之追加道具", "未定義之追加道具", "未定義之追加道具", "未定義之追加道具", "未定義之追加道具",  // 440-
};

// The copies given to the masters carry the ids of the items they copy.
const std::map<int, int> kCopies = {{296, 136}, {297, 151}, {298, 86}, {299, 196}, {300, 208}, {301, 212}};

ItemRecord Catalogue(const CItemCatalog& items, int id)
{
    ItemRecord record;
    items.GetItemRecord(record, id);
    return record;
}

bool IsWeaponCategory(int category) { return category >= CategorySmallWeapon && category <= CategoryMissileWeapon; }

// The monsters' natural weapons (293 among them is a bracelet they hold).
bool IsNaturalWeapon(int id) { return id >= 272 && id <= 295 && id != 293; }

// Where a nation's shops look for their goods: 2 weapon shop, 3 item shop,
// 4 temple; 0 none.
int ShopOf(int id)
{
    if (id < 256) {
        const int k = id % 64;
        return k < 24 ? 2 : k < 32 ? 3 : k < 48 ? 4 : 0;
    }
    if (id >= 302 && id < 414) {
        const int k = (id - 302) % 28;
        return k < 12 ? 2 : k < 15 ? 4 : 0;
    }
    return 0;
}

int NationOfBlock(int id) { return id < 256 ? id / 64 : (id - 302) / 28; }

}  // namespace

TEST(ItemTable, NamesAndIdsAreTheGamesOwn)
{
    CItemCatalog items;
    for (int id = 0; id < resources::kItemTableSize; ++id) {
        const ItemRecord r = Catalogue(items, id);
        EXPECT_STREQ(r.Name, kNames[id]) << id;
        EXPECT_LE(std::strlen(r.Name), 18u) << id;
        const auto copy = kCopies.find(id);
        EXPECT_EQ(r.Id, copy == kCopies.end() ? id : copy->second) << id;
    }
}

TEST(ItemTable, EveryWordLiesWithinItsDomain)
{
    CItemCatalog items;
    const std::set<int> categories = {0, 1, 2, 3, 10, 20, 30, 40, 41, 42, 43, 44, 45, 46, 50, 60,
                                      70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 200};
    for (int id = 0; id < resources::kItemTableSize; ++id) {
        const ItemRecord r = Catalogue(items, id);
        EXPECT_EQ(categories.count(r.Category), 1u) << id;
        // Where an item is worn follows from what it is.
        // Large weapons and polearms take both hands.
        if (IsWeaponCategory(r.Category) && !IsNaturalWeapon(id)) {
            if (r.Category == CategoryLargeWeapon || r.Category == CategoryPoleWeapon) {
                EXPECT_EQ(r.EquipSlot, EquipTwoHanded) << id;
            } else {
                EXPECT_TRUE(r.EquipSlot == EquipOneHanded || r.EquipSlot == EquipTwoHanded) << id;
            }
        }
        if (r.Category == CategoryShield || r.Category == CategoryHelmet || r.Category == CategoryArmour) {
            EXPECT_EQ(r.EquipSlot, r.Category) << id;
        }
        if (r.Category >= CategoryRing && r.Category <= CategoryBelt) {
            EXPECT_EQ(r.EquipSlot, EquipSpecial) << id;
        }
        if (r.Category == CategorySpecialThing) {
            EXPECT_TRUE(r.EquipSlot == EquipNone || r.EquipSlot == EquipSpecial) << id;
        }
        if (r.Category >= CategoryMagicMedium && r.Category != CategorySpecialThing) {
            EXPECT_EQ(r.EquipSlot, EquipNone) << id;
        }
        EXPECT_EQ(IsNaturalWeapon(id), r.EquipSlot == EquipNatural) << id;

        EXPECT_GE(r.Nation, 0) << id;
        EXPECT_LE(r.Nation, 4) << id;
        EXPECT_EQ(r.SpecialWord, id == 102 ? 27 : id == 103 ? 28 : 0) << id;
        EXPECT_EQ(r.Flags & ~UsageRestricted, 0) << id;
        EXPECT_EQ(r.Reserved1, 0) << id;
        EXPECT_EQ(r.Reserved2, 0) << id;
        EXPECT_TRUE(r.Chance == 0 || r.Chance == 5 || r.Chance == 100) << id;
        EXPECT_TRUE(r.Unique == 0 || r.Unique == 1) << id;
        EXPECT_EQ(r.StrengthenLevel, 0) << id;
        EXPECT_GE(r.StrengthenMax, 0) << id;
        EXPECT_LE(r.StrengthenMax, 10) << id;
        for (int k = 0; k < 4; ++k) {
            EXPECT_GE(r.Enhancement[k], 0) << id;
            EXPECT_LE(r.Enhancement[k], r.EnhancementMax[k]) << id;
            EXPECT_LE(r.EnhancementMax[k], 9) << id;
            EXPECT_GE(r.NationLevel[k], 0) << id;
            EXPECT_LE(r.NationLevel[k], 10) << id;
            EXPECT_GE(r.AbilityBonus[k], -20) << id;
            EXPECT_LE(r.AbilityBonus[k], 20) << id;
        }
        // The battle's words: reach, B, weight, critical chance, weapon kind.
        EXPECT_GE(r.Reach, 0) << id;
        EXPECT_LE(r.Reach, 9) << id;
        EXPECT_GE(r.BattleWordB, 0) << id;
        EXPECT_LE(r.BattleWordB, 98) << id;
        EXPECT_GE(r.BattleWordC, 0) << id;
        EXPECT_LE(r.BattleWordC, 630) << id;
        EXPECT_GE(r.CriticalChance, 0) << id;
        EXPECT_LE(r.CriticalChance, 80) << id;
        if (IsWeaponCategory(r.Category)) {
            // Every weapon reaches somewhere and swings as one of the kinds
            // the battle draws and sounds (0-6).
            EXPECT_GE(r.Reach, 1) << id;
            EXPECT_GE(r.BattleWordE, 0) << id;
            EXPECT_LE(r.BattleWordE, 6) << id;
            EXPECT_EQ(r.Condition, r.AttackPower) << id;
        } else {
            EXPECT_EQ(r.BattleWordE, -1) << id;
        }
        if (r.Category == CategoryShield || r.Category == CategoryHelmet || r.Category == CategoryArmour) {
            EXPECT_EQ(r.Condition, r.DefencePower) << id;
        }
        // Only magic media ask for a mind, and only for intelligence.
        EXPECT_EQ(r.AbilityMinimum[0], 0) << id;
        EXPECT_EQ(r.AbilityMinimum[2], 0) << id;
        EXPECT_EQ(r.AbilityMinimum[3], 0) << id;
        if (r.Category == CategoryMagicMedium) {
            EXPECT_GE(r.AbilityMinimum[1], 30) << id;
            EXPECT_LE(r.AbilityMinimum[1], 85) << id;
        } else {
            EXPECT_EQ(r.AbilityMinimum[1], 0) << id;
        }
        if (r.Category == CategoryEmpty) {
            EXPECT_GE(id, 441) << id;
        }
    }
}

TEST(ItemTable, UseActionsNameExistingActionTypes)
{
    CItemCatalog items;
    for (int id = 0; id < resources::kItemTableSize; ++id) {
        const ItemRecord r = Catalogue(items, id);
        for (int place = 0; place < 4; ++place) {
            const int action = r.UseAction[place];
            if (action == -1)
                continue;
            if (action == 24 || action == 106) {  // the item-use routine's own, for adventurers only
                EXPECT_NE(place, 0) << id;
                continue;
            }
            ActionTypeRecord type;
            items.GetActionType(type, action);
            EXPECT_EQ(type.Id, action) << id << " place " << place;
        }
        // Potions, keys and lamps are used up when used.
        if (r.Category >= CategoryCurePotion && r.Category <= CategoryFullPotion) {
            EXPECT_EQ(r.Chance, 100) << id;
        }
        if (r.Category == CategoryKey) {
            EXPECT_EQ(r.UseAction[1], 34) << id;
            EXPECT_EQ(r.Chance, 100) << id;
        }
        if (r.Category == CategoryLamp) {
            EXPECT_EQ(r.UseAction[1], 35) << id;
        }
        // A magic medium is cast in battle; only the healing ones work
        // elsewhere too.
        if (r.Category == CategoryMagicMedium) {
            EXPECT_GT(r.UseAction[0], 23) << id;
        }
    }
    // The three orbs and the cursed sword's first stage.
    EXPECT_EQ(Catalogue(items, 261).UseAction[0], 40);
    EXPECT_EQ(Catalogue(items, 262).UseAction[0], 41);
    EXPECT_EQ(Catalogue(items, 263).UseAction[0], 42);
    EXPECT_EQ(Catalogue(items, 383).UseAction[0], 104);
    EXPECT_EQ(Catalogue(items, 402).UseAction[0], 14);
    // The rejuvenation pill and the jade box work outside battle, once.
    for (const auto& [id, action] : {std::pair{260, 24}, std::pair{412, 106}}) {
        const ItemRecord r = Catalogue(items, id);
        EXPECT_EQ(r.UseAction[0], -1) << id;
        for (int place = 1; place < 4; ++place) EXPECT_EQ(r.UseAction[place], action) << id;
        EXPECT_EQ(r.Chance, 100) << id;
    }
}

TEST(ItemTable, PricesAndDescriptions)
{
    CItemCatalog items;
    for (int id = 0; id < resources::kItemTableSize; ++id) {
        const ItemRecord r = Catalogue(items, id);
        // Everything a shop buys has a price, but the masters' orbs (never
        // sold), the heir trials' tokens and what adventurers never carry.
        const bool token = id == 46 || id == 110 || id == 174 || id == 238;
        const bool orb = id >= 261 && id <= 263;
        if (r.Category != CategoryEmpty && !IsNaturalWeapon(id) && !token && !orb) {
            EXPECT_GT(r.Price, 0) << id;
        }
        if (token) {
            EXPECT_EQ(r.Price, 0) << id;
        }

        const char* text = resources::kItemTable[id].Description;
        const size_t length = std::strlen(text);
        EXPECT_GT(length, 0u) << id;
        EXPECT_LE(length, 255u) << id;
        const std::u16string unicode = platform::Cp950ToUtf16(text, length);
        for (char16_t c : unicode) {
            EXPECT_NE(c, u'?') << id;
            EXPECT_NE(c, 0xFFFD) << id;
            EXPECT_FALSE(c >= 0xE000 && c <= 0xF8FF) << id;  // no user-defined glyph
            EXPECT_GE(c, 0x20) << id;
        }
        EXPECT_EQ(platform::Utf16ToCp950(unicode), std::string(text, length)) << id;
    }
}

// Each nation's shops: within a category, the goods a higher level brings
// cost more and are stronger; the lowest level is in every town of the
// nation; the item shops keep what adventurers go shopping for.
TEST(ItemTable, ShopsStockAProgressionByNation)
{
    CItemCatalog items;
    for (int id = 0; id < 414; ++id) {
        const int shop = ShopOf(id);
        if (shop == 0)
            continue;
        const ItemRecord r = Catalogue(items, id);
        const int nation = NationOfBlock(id);
        EXPECT_EQ(r.Nation, nation) << id;
        if (r.Unique == 1)
            continue;  // trial tokens and relics are never stocked
        for (int n = 0; n < 4; ++n) {
            if (n != nation) {
                EXPECT_EQ(r.NationLevel[n], 0) << id;  // no other nation's say
            }
        }
        const int level = r.NationLevel[nation];
        if (shop == 2) {
            EXPECT_LE(level, 9) << id;
            for (int other = 0; other < 414; ++other) {
                if (ShopOf(other) != 2 || NationOfBlock(other) != nation)
                    continue;
                const ItemRecord o = Catalogue(items, other);
                if (o.Category != r.Category || o.NationLevel[nation] <= level)
                    continue;
                EXPECT_GE(o.Price, r.Price) << other << " over " << id;
                EXPECT_GE(o.AttackPower + o.DefencePower, r.AttackPower + r.DefencePower) << other << " over " << id;
            }
        } else {
            EXPECT_GE(level, 1) << id;  // 0 would keep it out of every shop
            EXPECT_LE(level, 7) << id;
        }
    }
    for (int nation = 0; nation < 4; ++nation) {
        std::set<int> wanted = {CategoryCurePotion, CategoryHealPotion, CategoryMagicPotion, CategoryFullPotion,
                                CategoryKey, CategoryLamp};
        for (int k = 24; k < 32; ++k) {
            const ItemRecord r = Catalogue(items, nation * 64 + k);
            if (r.NationLevel[nation] <= 4)
                wanted.erase(r.Category);
        }
        EXPECT_TRUE(wanted.empty()) << nation;
        // Every category of the weapon shop has something for a village.
        for (int category : {0, 2, 3, 30}) {
            bool found = false;
            for (int id = 0; id < 414; ++id) {
                if (ShopOf(id) != 2 || NationOfBlock(id) != nation)
                    continue;
                const ItemRecord r = Catalogue(items, id);
                found = found || (r.Category == category && r.NationLevel[nation] <= 1);
            }
            EXPECT_TRUE(found) << nation << " category " << category;
        }
    }
}

TEST(ItemTable, ItemsTheRulesNameByTheirIds)
{
    CItemCatalog items;
    // Relics of revival, one per nation, and the heir trials' tokens.
    for (int nation = 0; nation < 4; ++nation) {
        const ItemRecord relic = Catalogue(items, nation * 64 + 47);
        EXPECT_EQ(relic.Category, CategoryRevival);
        EXPECT_EQ(relic.Nation, nation);
        EXPECT_EQ(relic.Unique, 1);
        const ItemRecord token = Catalogue(items, nation * 64 + 46);
        EXPECT_EQ(token.EquipSlot, EquipSpecial);
        EXPECT_EQ(token.Unique, 1);
    }
    // Nothing else restores the dead at a temple.
    for (int id = 0; id < resources::kItemTableSize; ++id) {
        const ItemRecord r = Catalogue(items, id);
        if (r.Category == CategoryRevival && id % 64 != 47) {
            EXPECT_EQ(r.Nation, 4) << id;
        }
    }
    // The keys, the items worn for light, flight, regeneration and being
    // ignored in a dungeon, the elixir and the red-envelope bag.
    for (int id : {24, 88, 152, 216}) {
        EXPECT_EQ(Catalogue(items, id).Category, CategoryKey) << id;
    }
    for (int id : {252, 191, 342, 403, 413, 45, 127, 356, 255, 417, 184, 63, 345}) {
        EXPECT_NE(Catalogue(items, id).EquipSlot, EquipNone) << id;
    }
    EXPECT_EQ(Catalogue(items, 355).UseAction[0], -1);  // it works by being carried
    EXPECT_GT(Catalogue(items, 254).Price, 0);
    // Bare hands: a small weapon of no attack that reaches the next row.
    const ItemRecord hands = Catalogue(items, kItemBareHands);
    EXPECT_EQ(hands.AttackPower, 0);
    EXPECT_EQ(hands.Reach, 1);
    // The player's first adventurer can wield its starting weapon whatever
    // its class, and its nation's smallest town sells it again.
    for (int id : {1, 66, 139, 193}) {
        const ItemRecord r = Catalogue(items, id);
        EXPECT_EQ(r.Category, CategorySmallWeapon) << id;
        EXPECT_EQ(r.Flags, 0) << id;
        EXPECT_LE(r.NationLevel[r.Nation], 1) << id;
    }
}
