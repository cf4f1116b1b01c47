// The four spirits and the thieves' guild: each chooses a town, is rumoured
// about for a month, falls upon the town for a while, and leaves it beaten
// by the player or after ravaging it.
#include <algorithm>
#include <cstdint>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// The guild shares SpiritTown, SpiritClock and SpiritPresent with the spirits and takes the slot
// after their four, so loops over the spirits stop at 4.
constexpr int kGuild = 4;
const char* const kSpiritNames[4] = {"席魯夫", "火蛇", "風怪", "貝斯摩絲"};
const char* const kSpiritElements[4] = {"風", "火", "水", "土"};
const char kGuildName[] = "竹取";

// The name of the spirit's or guild's town, "哪裡" while it has none.
CString PlaceName(int town)
{
    // The placeholder stays when town is -1, so GetTownName is not asked about a town that isn't
    // there.
    CString name = "哪裡";
    if (town != -1)
        GetTownName(name, town);
    return name;
}

// The town the player is in; -1 without a player.
int PlayerTown()
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    return roster.PlayerIndex >= 0 ? roster.Record(roster.PlayerIndex).CurrentTown : -1;
}

struct Rumour {
    int chance;
    CString text;
};

// The news carries today's date from the world, so the duration counts from the moment of telling.
void Tell(const CWorld& world, int duration, const Rumour& rumour)
{
    GetGame()->m_pTowns->AddNews({rumour.chance, world.Date.Month, world.Date.Day, duration, kFairyTown, rumour.text});
}

}  // namespace

// Each call takes one off every spirit's clock, and the clock alone picks the phase: 30 or more is
// waiting, 29 to 0 is the attack, below 0 is the end. The index k also selects the spirit's nation
// and castle town, so the name and element tables must keep that order.
void CWorld::UpdateSpirits()
{
    for (int k = 0; k < 4; ++k) {
        const CString name = kSpiritNames[k];
        const CString element = kSpiritElements[k];
        int32_t& clock = SpiritClock[k];
        clock = std::min(clock, 10000) - 1;
        if (clock < 0) {
            // The rumour is told before the spirit is ended, because EndSpiritOrGuild sets the
            // town to -1 and PlaceName would then give only the placeholder.
            Tell(*this, 10, {50, PlaceName(SpiritTown[k]) + "帶來驚異的精靈" + "彷彿沒事似的，從那個地方消失了。"});
            EndSpiritOrGuild(k, 0);
        } else if (clock >= 30) {
            SpiritPresent[k] = 0;
            if (SpiritTown[k] == -1)
                SpiritTown[k] = GetGame()->m_pTowns->FindCastleTown(k);
            // The clock passes 60 once per countdown, so these rumours go out a single time, 30
            // updates before the clock reads 30. The town is chosen above, on the first waiting
            // update without one, and so is known by now.
            if (clock != 60)
                continue;
            const CString place = PlaceName(SpiritTown[k]);
            CString nation;
            GetNationName(nation, k);
            const Rumour rumours[] = {
                {15, "最近去" + place + "時，有個自稱精靈使者的男人纏著我一直問城鎮的地理環境，那是在幹嘛啊。"},
                {10, "聽說了沒？巫師和精靈使者共謀即將搞起荒唐事了。"},
                {10, nation + "地方的氣息有所感應,精靈" + name + "將在" + place + "復活"},
                {10, place + "感覺到在" + element + "之氣的混亂" + "這就是精靈出現的前兆。"},
                {10, "感覺到了。" + place + "上空飄浮著不穩的靈氣。"},
                {10, "大家聽著！" + element + "的精靈" + name + "在" + place + "現身了！不是騙人的，是真的！\x81\x49"},
            };
            for (const Rumour& rumour : rumours)
                Tell(*this, 30, rumour);
        } else {
            SpiritPresent[k] = 1;
            // PlayerTown gives -1 without a player, so the test for -1 keeps a spirit without a
            // town from matching a missing player.
            if (SpiritTown[k] != -1 && SpiritTown[k] == PlayerTown()) {
                EndSpiritOrGuild(k, 0);
                continue;
            }
            if (clock != 29)
                continue;
            const CString place = PlaceName(SpiritTown[k]);
            // The CString in the second text is needed because two plain literals can't be joined
            // with +.
            const Rumour rumours[] = {
                {15, "那個精靈使者的目的就是讓" + name + "復活嗎？"},
                {15, "你是勇士嗎？" + CString("那就馬上前往。") + place + "那可是" + "博得英名的好機會。"},
                {10, name + "是" + place + "的守護神才對，城鎮被襲擊，祂又做了什麼。"},
                {10, "現在去" + place + "的話會倒大楣的。" + name + "的精靈，因氣憤自己的土地被荒廢，揚言將那個都市化為烏有而大鬧風波。"},
                {10, place + "是隸屬" + element + "的都市" + "因為信仰不虔誠，惹得精靈狂怒，大舉侵襲城鎮。"},
                {10, "哇啊．．．。" + name + "生氣了。"},
                {10, name + "放心消失了。" + "不用那麼慌張吧。" + "出現在哪裡啊？" + place + "。不過，去也沒用。"},
            };
            for (const Rumour& rumour : rumours)
                Tell(*this, 20, rumour);
        }
    }
}

// Works like UpdateSpirits with shorter phases: waiting down to 15, then present from 14 to 0. The
// clock is capped first, so a value of 5000 becomes 3649 on the next update.
void CWorld::UpdateThievesGuild()
{
    const CString guild = kGuildName;
    int32_t& clock = SpiritClock[kGuild];
    clock = std::min(clock, 3650) - 1;
    if (clock < 0) {
        const CString place = PlaceName(SpiritTown[kGuild]);
        Tell(*this, 10, {25, "哎呀。" + place + "佔據該地的盜賊集團，把" + "非常強的傢伙" + "趕走了。"});
        Tell(*this, 10, {25, place + "栽在盜賊集團手裡，" + "遭到相當的破壞。"});
        EndSpiritOrGuild(kGuild, 0);
    } else if (clock >= 15) {
        SpiritPresent[kGuild] = 0;
        if (SpiritTown[kGuild] == -1)
            SpiritTown[kGuild] = RandomRange(0, 15);
        // Unlike the spirits' single round of rumours, these are repeated on every update while
        // the clock runs from 28 down to 15.
        if (clock > 28)
            return;
        const CString place = PlaceName(SpiritTown[kGuild]);
        Tell(*this, 14, {30, guild + "下一個目標就是" + place + "了。"});
        Tell(*this, 14, {20, guild + "，就是指盜賊集團。" + "不知從何處出現，將城鎮剝削一空後就走了。" + "荒唐的傢伙。"});
        Tell(*this, 14, {10, place + "在此地出現的" + guild + "，攢下不少珍奇寶藏。"});
    } else {
        SpiritPresent[kGuild] = 1;
        // The player's presence is tested before the arrival news, so a guild that finds the
        // player in its town on the first day ends without being announced.
        if (SpiritTown[kGuild] != -1 && SpiritTown[kGuild] == PlayerTown())
            EndSpiritOrGuild(kGuild, 0);
        else if (clock == 14)
            Tell(*this, 10, {80, PlaceName(SpiritTown[kGuild]) + "此處，" + "盜賊集團「" + guild + "」出現了。"});
    }
}

// Closes a visit and winds the clock for the next one. A defeat brings a much longer pause: 5475
// to 7300 instead of 365 to 729 for a spirit. An index outside 0 to 4 is ignored.
void CWorld::EndSpiritOrGuild(int index, int defeated)
{
    if (index < 0 || index > kGuild)
        return;
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    CTownManager& towns = *game.m_pTowns;
    const int player = roster.PlayerIndex;
    // Standing and the prize's nation follow the town the player is in, while damage goes to the
    // town stored for the spirit or guild.
    const int playerTown = PlayerTown();
    int32_t& clock = SpiritClock[index];
    if (index < kGuild) {
        if (defeated) {
            roster.AddTownStanding(player, playerTown, 31);
            clock = RandomRange(5475, 7300);
        } else {
            towns.DamageTownHeavily(SpiritTown[index]);
            clock = 365 + NextRandom() % 365;
        }
    } else if (defeated) {
        roster.AddTownStanding(player, playerTown, 23);
        ShowMessage("今天就這麼算了，饒了你！", kGuildName);
        CItemCatalog& items = *game.m_pItems;
        const int id = items.PickRareItem(towns.GetTownNation(playerTown), 1, 0);
        if (id != -1) {
            ItemRecord record;
            items.GetItemRecord(record, id);
            if (AddWonItem(record)) {
                CString name;
                items.GetItemName(name, id);
                CString text;
                text.Format("盜賊集團%s打下%s了。", kGuildName, name.GetString());
                ShowMessage(text, kGuildName);
            } else {
                // The pick marked it present; it stays free when the pool has no room.
                items.SetItemPresent(id, 0);
            }
        }
        clock = RandomRange(3650, 5475);
    } else {
        clock = RandomRange(730, 1095);
        towns.DamageTownLightly(SpiritTown[index]);
    }
    // The town is cleared last because the damage calls above still need it; -1 makes the next
    // waiting phase choose a new one.
    SpiritTown[index] = -1;
    SpiritPresent[index] = 0;
}
