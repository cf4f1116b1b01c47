/*
 * Moves four gangs between waiting on a road and resting, and plays the scene in which one demands
 * an item from the party. FindGangOnRoad comes first in an encounter: it stores the gang in
 * ActingGang and the demanded row in WantedIndex, which AskForWantedItem and SurrenderWantedItem
 * then read. StartRoaming leaves the choice of road to PickRoute, which falls back to StartResting
 * when it finds none. Only the Gangs array is saved, not the encounter under way.
 */
#include "adventure/bandit_gangs.h"

#include <algorithm>
#include <cstring>

#include "base/saved_block.h"
#include "base/random.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/file.h"
#include "resources/road_tables.h"

const char* const GangNameTable[kGangCount] = {"黑夜的疾風", "月影之刃", "驅天銀狼", "漆黑之鷹"};

const WantedItem WantedItemTable[19] = {
    {58, "那就是傳說內藏海神力量的波塞冬魚叉嗎？我想得到那種力量。廢話少說，把槍給我。"},
    {185, "像你這種人不會用那把槍啦!!把九龍槍給我拿過來!!"},
    {186, "是那把據說會噴出火炎的火炎斬!!那把劍根本就是專為讓我使用而鑄造的!!廢話少說，交出來。"},
    {187, "腰上掛的可是七星劍!!那把劍給你這種人一點意義也沒有!!"},
    {249, "傳說受到詛咒的劍－妖刀村正。我來鑑定是不是真的，喂，快把劍拿給我。"},
    {252, "黃金頭盔啊。那種眩目的光芒一定可以為我的收藏增色不少。要是不想首身異處的話，就乖乖的脫下來放著!!"},
    {256, "看你帶的那把艾克斯卡利伐，難不成是傳說的那位英雄嗎？不過那與我無關!!快將那把劍給我!!"},
    {258, "只有我才配帶那頂閃閃發光的歐里哈爾根鎧甲，要是不想沒命的話，就乖乖放著滾蛋。"},
    {320, "算你運氣不好，被我看到這麼豪華的錦緞劍，乖乖交過來就饒你一命。"},
    {327, "銀鎧甲，好美的光澤。別弄壞鎧甲，不想白白送死就乖乖脫下!!"},
    {346, "腰上掛的劍可是朵藍達那!!那是我夢寐以求的劍啊。不想死的話就乖乖把劍交出來!!"},
    {354, "有那個的話，打仗就輕鬆多了。把那個回轉輪乖乖交給我，否則的話．．．。"},
    {402, "妖刀村雨．．．，瞧那黝黑的光芒，我的心都被迷住了。乖乖放下走人!!"},
    {403, "好想穿穿那件黃金鎧甲。快點脫下來滾蛋!!"},
    {404, "日紫國三種神器之一的草薙之劍。那把劍配我正好!!喂，拿過來!!"},
    {405, "我想把三種神器全收集齊。快留下八咫鏡，然後滾蛋!!"},
    {406, "這個八尺瓊勾玉掛在脖子上閃閃生輝，一定很漂亮!!喂，給我，快給我!!"},
    {413, "你這種人怎麼可能有日紫國王室留傳下來的黃金小刀。"},
    {428, "!如何得到那把神威之劍的呢？是打倒恐龍嗎？難不成是．．．。不管從哪兒劍來的，總之辛苦你了，劍我就收下了!!"},
};

namespace {

const char* const kTakenLines[4] = {
    "這麼高貴的光芒，這件武器不愧是專為我而製造的。",
    "還是我最配得上這件武器，你們也這麼覺得吧。",
    "呼，不錯嘛，光看樣子好像無法瞭解這件武器的價值所在。",
    "我的收藏又增加一項了，謝謝你的幫忙，哈哈哈。",
};

bool IsGang(int gang) { return gang >= 0 && gang < kGangCount; }

}  // namespace

CBanditGangs::CBanditGangs()
{
    std::memset(Gangs, 0, sizeof Gangs);
    for (int g = 0; g < kGangCount; ++g) CreateGang(g);
    ActingGang = -1;
    WantedIndex = -1;
}

// The route row (a new one when asked), then the target road: one of its
// roads, drawn up to ten times; a row without one sends the gang to rest.
// The strength follows the rank.
void CBanditGangs::PickRoute(int gang, bool newRow)
{
    BanditGangEntry& entry = Gangs[gang];
    if (newRow) {
        entry.RouteRow = RandomRange(0, 15);
        std::copy(resources::RobberBandRoadTable[entry.RouteRow], resources::RobberBandRoadTable[entry.RouteRow] + 6,
                  entry.Roads);
    }
    // The loop runs only while the target is negative, so the old road has to be cleared first.
    // Cells may be -1, so ten draws can miss even in a row that has a road.
    entry.TargetRoad = -1;
    for (int draw = 0; draw < 10 && entry.TargetRoad < 0; ++draw) entry.TargetRoad = entry.Roads[RandomRange(0, 5)];
    // This replaces the State and DayTimer the caller has just set, so callers must set theirs
    // before PickRoute, not after.
    if (entry.TargetRoad < 0) StartResting(gang);
    // At rank 9 a draw of 0 gives 0 + 1 + 3 = 4; a draw of 2 gives 6, cut to 5.
    entry.Strength = std::min(5, RandomRange(0, 4) + 1 + entry.Rank / 3);
}

void CBanditGangs::CreateGang(int gang)
{
    BanditGangEntry& entry = Gangs[gang];
    entry.InUse = 1;
    entry.State = GangWaiting;
    entry.DayTimer = RandomRange(0, 19);
    entry.Rank = RandomRange(0, 9);
    if (entry.Rank > 3) entry.Rank = 0;
    PickRoute(gang, true);
    // The copy below never writes the last byte, so this clearing is what ends a name that fills
    // the field.
    std::memset(entry.Name, 0, sizeof entry.Name);
    std::strncpy(entry.Name, GangNameTable[gang], sizeof entry.Name - 1);
}

void CBanditGangs::StartRoaming(int gang)
{
    BanditGangEntry& entry = Gangs[gang];
    entry.State = GangWaiting;
    // OnDayPassed takes a day off right after this call, so a timer of 20 runs out on the
    // twentieth call after that one.
    entry.DayTimer = RandomRange(20, 39);
    PickRoute(gang, RandomRange(0, 9) < 5);
}

void CBanditGangs::StartResting(int gang)
{
    BanditGangEntry& entry = Gangs[gang];
    entry.State = GangResting;
    entry.DayTimer = RandomRange(60, 79);
    entry.TargetRoad = -1;
}

// The order of the carried items decides, not the order of the table: with 413 in the first slot
// and 58 in the second the result is 17, the row of 413.
int CBanditGangs::FindWantedItem(int member) const
{
    const CharRecord& record = GetGame()->m_pRoster->Record(member);
    for (const ItemRecord& item : record.Items) {
        for (int w = 0; w < 19; ++w) {
            if (item.Id >= 0 && item.Id == WantedItemTable[w].Item) return w;
        }
    }
    return -1;
}

int CBanditGangs::FindGangOnRoad(int road)
{
    // Cleared before the search, so a road without a gang leaves no earlier encounter behind.
    // Formation and GangNumber keep their old values in that case.
    ActingGang = -1;
    WantedIndex = -1;
    PartyRecord party{};
    GetGame()->m_pRoster->GetPlayerParty(party);
    for (int g = 0; g < kGangCount && ActingGang < 0; ++g) {
        const BanditGangEntry& entry = Gangs[g];
        if (entry.InUse != 1 || entry.State != GangWaiting || entry.TargetRoad != road) continue;
        for (int member : party.Members) {
            if (member < 0) continue;
            const int wanted = FindWantedItem(member);
            if (wanted < 0) continue;
            ActingGang = g;
            WantedIndex = wanted;
            // This leaves only the member loop; the gang loop ends because ActingGang is now set,
            // so the lowest-numbered matching gang acts.
            break;
        }
    }
    if (ActingGang < 0) return -1;
    bool anyone = false;
    for (int32_t& cell : Formation) {
        cell = RandomRange(0, 99) >= 60 ? ActingGang + 1055 : -1;
        anyone = anyone || cell >= 0;
    }
    // A gang that stops the party is never nobody.
    if (!anyone) Formation[4] = ActingGang + 1055;
    GangNumber = ActingGang;
    return ActingGang;
}

// Only asks: nothing changes hands until SurrenderWantedItem is called. Without a wanted row or a
// gang it falls back to a general demand and speaker.
int CBanditGangs::AskForWantedItem()
{
    const char* demand = WantedIndex >= 0 ? WantedItemTable[WantedIndex].Demand : "喂，乖乖將道具交出來!! ";
    ShowMessage(demand, IsGang(ActingGang) ? GangNameTable[ActingGang] : "盜賊");
    return AskYesNo("要聽從嗎？") ? 1 : 0;
}

bool CBanditGangs::TakeWantedItem(int member, int item)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    const CharRecord& record = roster.Record(member);
    for (int slot = 0; slot < 16; ++slot) {
        if (record.Items[slot].Id == item) {
            roster.RemoveItemAt(member, slot);
            return true;
        }
    }
    return false;
}

// The array bound in the parameter is not checked by the compiler, so a caller must pass at least
// four lines.
void CBanditGangs::Say(const char* const lines[4]) const
{
    if (IsGang(ActingGang)) ShowMessage(lines[RandomRange(0, 3)], GangNameTable[ActingGang]);
}

void CBanditGangs::SurrenderWantedItem()
{
    if (WantedIndex >= 0) {
        PartyRecord party{};
        GetGame()->m_pRoster->GetPlayerParty(party);
        // The party is read again and the first holder loses one copy; further copies stay. The
        // gang gloats and rests even if nobody has the item any more.
        for (int member : party.Members) {
            if (member >= 0 && TakeWantedItem(member, WantedItemTable[WantedIndex].Item)) break;
        }
    }
    Say(kTakenLines);
    if (IsGang(ActingGang)) StartResting(ActingGang);
}

int CBanditGangs::Save(platform::CFile& file) const { return WriteSavedBlock(file, Gangs, sizeof Gangs); }

int CBanditGangs::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, sizeof Gangs, [this](const char* block) { return LoadBlock(block); });
}

// The block must hold the full 272 bytes, four entries of 68.
int CBanditGangs::LoadBlock(const char* block)
{
    std::memcpy(Gangs, block, sizeof Gangs);
    return 1;
}
