/*
 * Searches the world for a name the player gives and sells one answer about where it is. The order
 * of calls is SetText, CleanText if wanted, Search, ComposeAnswer, TellAnswer. Search fills the
 * exact and partial tables through AddResult and sets a base fee; ComposeAnswer reads the exact
 * table alone and hands one entry to AnswerOne or AnswerOfMany, which turn it into a phrase and
 * may scale the fee. TellAnswer then charges whatever m_nFee holds, so no other search may come
 * between.
 */
#include "adventure/broker_search.h"

#include <cstring>
#include <initializer_list>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/town_manager.h"
#include "base/expand_template.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"

namespace {

// Dungeons 0 to 64 can be found by name. Those from 66 up, which GetTownOfDungeon resolves through
// FindCastleTown, lie outside this range.
constexpr int kSearchedDungeons = 65;
constexpr int kTownsWithDungeons = 16;
// A box with this Content is passed over by the item search instead of being looked up as an item
// id.
constexpr int kBoxGold = 1000;
constexpr int kCaptiveBox = 2;
// ExpandTemplate is not told this size, so a pattern with its texts filled in must fit in it,
// ending zero included.
constexpr int kAnswerSize = 2048;

// The name of the town's nation with "國".
CString NationOf(int town)
{
    CString name;
    CWorld::GetNationName(name, GetGame()->m_pTowns->GetTownNation(town));
    return name + "國";
}

CString TownName(int town)
{
    CString name;
    GetTownName(name, town);
    return name;
}

CString PersonName(int index) { return GetGame()->m_pRoster->GetName(index); }

// The template with %A, %B, ... filled from the texts in order.
CString Expand(const char* pattern, std::initializer_list<CString> texts)
{
    TemplateValue values[kTemplateValueCount] = {};
    // Slot 10 stands for %A, 11 for %B and so on, and letters without a text become empty. The
    // list may hold at most kTemplateValueCount - 10 texts.
    for (int i = 10; i < kTemplateValueCount; ++i) values[i].text = "";
    int slot = 10;
    for (const CString& text : texts) values[slot++].text = text;
    char output[kAnswerSize];
    ExpandTemplate(pattern, output, values);
    return output;
}

// BrokerResult gives its numbers no starting values, so searches begin from this entry and the
// fields a kind does not use stay -1.
BrokerResult EmptyResult()
{
    BrokerResult entry;
    entry.Source = -1;
    entry.Kind = -1;
    entry.First = -1;
    entry.Second = -1;
    entry.Name = "";
    entry.Where = -1;
    entry.Third = -1;
    return entry;
}

// The fee for news of an item: unique items of the later ranks cost more.
int ItemFee(int id)
{
    // The order of the tests matters: an item that is not unique costs 50 whatever its id. Among
    // unique ones, 300 costs 2000, 187 costs 500 because 187 % 64 is 59, and 70 costs 200 because
    // 70 % 64 is 6.
    if (!GetGame()->m_pItems->IsUniqueItem(id)) return 50;
    if (id >= 256) return 2000;
    return id % 64 >= 56 ? 500 : 200;
}

}  // namespace

CBrokerSearch::CBrokerSearch() { ClearResults(); }

void CBrokerSearch::SetText(const char* text)
{
    // One byte is held back for the ending zero. m_nTextLength must always agree with the text, as
    // AddResult compares name lengths with it.
    const size_t length = strnlen(text, kTextSize - 1);
    std::memcpy(m_szText, text, length);
    m_szText[length] = '\0';
    m_nTextLength = static_cast<int>(length);
}

void CBrokerSearch::CleanText()
{
    // Only ever shortens: the write position never passes the read one.
    int out = 0;
    for (int in = 0; in < m_nTextLength; ++in) {
        const auto lead = static_cast<unsigned char>(m_szText[in]);
        // The test on in + 1 keeps a lone 0x81 at the end from being paired with the byte after
        // the text. The bytes 81 40 41 become 20 41, and the length drops from 3 to 2.
        if (lead == 0x81 && in + 1 < m_nTextLength && static_cast<unsigned char>(m_szText[in + 1]) == 0x40) {
            m_szText[out++] = ' ';
            ++in;
        } else {
            m_szText[out++] = m_szText[in];
        }
    }
    m_szText[out] = '\0';
    m_nTextLength = out;
}

void CBrokerSearch::ClearResults()
{
    m_nExactCount = 0;
    m_nPartialCount = 0;
    for (int i = 0; i < kTableSize; ++i) {
        m_exact[i] = EmptyResult();
        m_partial[i] = EmptyResult();
    }
}

// Finds the text anywhere in the name. An empty text would match every name, which is why the
// searches return at once when the length is 0.
bool CBrokerSearch::Matches(const char* name) const { return std::strstr(name, m_szText) != nullptr; }

void CBrokerSearch::AddResult(const BrokerResult& entry)
{
    // SearchDungeons compares only the start of the name, so a dungeon counts as exact even when
    // its name is longer than the text.
    if (entry.Kind == 3) {
        m_exact[m_nExactCount] = entry;
        m_exact[m_nExactCount].Source = 2;
        m_nExactCount = 1;
        return;
    }
    // The other searches call this after Matches, so the name already contains the text and equal
    // length means equal names. Source is filled in here, and the answer methods branch on it.
    const bool exact = static_cast<int>(std::strlen(entry.Name)) == m_nTextLength;
    BrokerResult* table = exact ? m_exact : m_partial;
    int& count = exact ? m_nExactCount : m_nPartialCount;
    if (count >= kTableUse) return;
    table[count] = entry;
    table[count].Source = m_nSearchKind == BrokerSearchItem ? 1 : 0;
    ++count;
}

void CBrokerSearch::Search()
{
    // Results and fee are cleared before the kind is looked at, so an unknown kind ends as a
    // search that found nothing.
    ClearResults();
    m_nFee = 0;
    switch (m_nSearchKind) {
    case BrokerSearchItem: SearchItems(); break;
    case BrokerSearchPerson: SearchPersons(); break;
    case BrokerSearchDungeon: SearchDungeons(); break;
    default: break;
    }
}

void CBrokerSearch::AddItem(int id, int kind, int first, int second, int& lastMatch)
{
    CString name;
    GetGame()->m_pItems->GetItemName(name, id);
    if (!Matches(name)) return;
    BrokerResult entry = EmptyResult();
    entry.Kind = static_cast<int16_t>(kind);
    entry.First = first;
    entry.Second = second;
    entry.Name = name;
    AddResult(entry);
    // Whole and partial matches both set this, so the last match found decides the base fee in
    // SearchItems.
    lastMatch = id;
}

void CBrokerSearch::SearchItems()
{
    if (m_nTextLength == 0) return;
    CGame& game = *GetGame();
    CTownManager& towns = *game.m_pTowns;
    CCharRoster& roster = *game.m_pRoster;
    int lastMatch = -1;

    // The three shop blocks are refilled for each town. Ordinary stock of all three goes in before
    // their extra stock, and the same item sold in two towns gives two entries.
    ShopBlock shops[3];
    for (int town = 0; town < kTownTotal; ++town) {
        towns.CopyWeaponShop(shops[0], town);
        towns.CopyItemShop(shops[1], town);
        towns.CopyTempleShop(shops[2], town);
        for (const ShopBlock& shop : shops) {
            if (shop.Present == -1) continue;
            for (int id : shop.Stock)
                if (id != -1) AddItem(id, 0, town, -1, lastMatch);
        }
        for (const ShopBlock& shop : shops) {
            if (shop.Present == -1) continue;
            for (int id : shop.Extra)
                if (id != -1) AddItem(id, 0, town, -1, lastMatch);
        }
    }

    for (int town = 0; town < kTownsWithDungeons; ++town) {
        int dungeons[8];
        towns.GetTownDungeons(dungeons, town);
        for (int dungeon : dungeons) {
            if (dungeon == -1) continue;
            // A captive's box holds a person, not an item.
            for (const DungeonTreasureBox& box : game.m_pDungeon->GetState(dungeon).Boxes) {
                if (box.Present == 0 || box.Kind == kCaptiveBox || box.Content == kBoxGold || box.Content == -1)
                    continue;
                // For a box, First is the dungeon and Second its town, while a shop entry has its
                // town in First; the answer methods rely on this difference.
                AddItem(box.Content, 1, dungeon, town, lastMatch);
            }
        }
    }

    for (int slot = 0; slot < kRosterSize; ++slot) {
        if (!roster.IsUsed(slot)) continue;
        const CharRecord& record = roster.Record(slot);
        // The dead and the retired are left out, but the player is not, so items the player
        // carries are found too.
        if ((record.Flags & CharFlagDead) || record.Activity == ActivityRetired) continue;
        for (const ItemRecord& item : record.Items) {
            if (item.Category == CategoryEmpty) continue;
            CString name;
            game.m_pItems->GetItemName(name, item.Id);
            if (!Matches(name)) continue;
            BrokerResult entry = EmptyResult();
            entry.Kind = 2;
            entry.First = slot;
            entry.Name = name;
            entry.Where = record.Whereabouts;
            switch (record.Whereabouts) {
            case WhereaboutsRoad: entry.Second = roster.GetDestination(slot); break;
            case WhereaboutsTown: entry.Second = roster.GetCurrentTown(slot); break;
            case WhereaboutsDungeon:
                entry.Second = roster.GetDungeon(slot);
                entry.Third = CDungeon::GetTownOfDungeon(entry.Second);
                break;
            // This goes on to the next item, skipping AddResult and lastMatch, so a carrier at
            // none of the three places gives no news and does not affect the fee.
            default: continue;
            }
            AddResult(entry);
            lastMatch = item.Id;
        }
    }

    // Looked up once after the three passes. This is the base price that AnswerOne raises and
    // AnswerOfMany lowers.
    if (lastMatch != -1) m_nFee = ItemFee(lastMatch);
}

void CBrokerSearch::SearchPersons()
{
    if (m_nTextLength == 0) return;
    CCharRoster& roster = *GetGame()->m_pRoster;
    for (int slot = 0; slot < kRosterSize; ++slot) {
        if (slot == roster.PlayerIndex || !roster.IsUsed(slot)) continue;
        const CharRecord& record = roster.Record(slot);
        const CString name = roster.GetName(slot);
        if (!Matches(name) || record.Activity == ActivityRetired) continue;
        BrokerResult entry = EmptyResult();
        entry.Kind = 2;
        entry.First = slot;
        entry.Name = name;
        // The -1 makes the answer report a death, but the switch below still reads the real
        // whereabouts, so a dead person at none of the three places is skipped.
        entry.Where = (record.Flags & CharFlagDead) ? -1 : record.Whereabouts;
        const int level = roster.GetLevel(slot);
        switch (record.Whereabouts) {
        case WhereaboutsRoad:
            entry.Second = roster.GetDestination(slot);
            // Each located match overwrites the fee. At level 10 the road costs 300, a town 250
            // and a dungeon 350.
            m_nFee = level * 20 + 100;
            break;
        case WhereaboutsTown:
            entry.Second = roster.GetCurrentTown(slot);
            m_nFee = level * 20 + 50;
            break;
        case WhereaboutsDungeon:
            entry.Second = roster.GetDungeon(slot);
            entry.Third = CDungeon::GetTownOfDungeon(entry.Second);
            m_nFee = level * 20 + 150;
            break;
        default: continue;
        }
        AddResult(entry);
    }
}

void CBrokerSearch::SearchDungeons()
{
    if (m_nTextLength == 0) return;
    for (int dungeon = 0; dungeon < kSearchedDungeons; ++dungeon) {
        const CString name = CDungeon::GetDungeonName(dungeon);
        // The text must be the start of the name, and the first dungeon that fits ends the search.
        if (std::strncmp(name, m_szText, static_cast<size_t>(m_nTextLength)) != 0) continue;
        const int town = CDungeon::GetTownOfDungeon(dungeon);
        // A dungeon that belongs to no town gives no result at all, so the answer becomes that
        // nothing was found.
        if (town == -1) return;
        BrokerResult entry = EmptyResult();
        entry.Kind = 3;
        entry.First = dungeon;
        entry.Second = town;
        entry.Name = name;
        AddResult(entry);
        m_nFee = 30;
        return;
    }
}

// Call it once per search: the answer methods change m_nFee in place, so a second call would scale
// the fee again.
CString CBrokerSearch::ComposeAnswer()
{
    if (m_nExactCount == 0) {
        m_nFee = 0;
        return "找不到你所需要的情報。";
    }
    CString answer;
    if (m_nExactCount == 1) {
        answer = AnswerOne(m_exact[0]);
    } else {
        // n is 2 or more here: the divisor n - 1 is never 0.
        const int n = m_nExactCount;
        const BrokerResult& entry = m_exact[(RandomRange(200, 300) + m_exact[0].First) % (n - 1)];
        answer = entry.Source == 2 ? AnswerOne(entry) : AnswerOfMany(entry);
    }
    // The answer methods return an empty text for a combination of source, kind and place they
    // have no phrase for; this stands in for it.
    if (answer.IsEmpty()) answer = "情報不足啊。還不是很清楚。";
    return answer;
}

CString CBrokerSearch::AnswerOne(const BrokerResult& e)
{
    if (e.Source == 1) {
        if (e.Kind == 0) return Expand("%A的話「%B」的「%C」有在賣。", {e.Name, NationOf(e.First), TownName(e.First)});
        if (e.Kind == 1) {
            m_nFee = m_nFee * 20 / 10;
            return Expand("嗯，據消息指出，%A正在「%B」的「%C」一個叫「%D」的洞窟。",
                          {e.Name, NationOf(e.Second), TownName(e.Second), CDungeon::GetDungeonName(e.First)});
        }
        if (e.Kind != 2) return "";
        const CString holder = PersonName(e.First);
        switch (e.Where) {
        case WhereaboutsRoad:
            // Multiplying before dividing keeps the half in whole numbers: 50 * 15 / 10 is 75,
            // while 15 / 10 alone would be 1. A box doubles the fee and a carrier in a dungeon
            // triples it.
            m_nFee = m_nFee * 15 / 10;
            return Expand("嗯，%A的話「%B」正好有。不過，「%B」現在好像移往「%C」的「%D」去了。",
                          {e.Name, holder, NationOf(e.Second), TownName(e.Second)});
        case WhereaboutsTown:
            m_nFee = m_nFee * 15 / 10;
            return Expand("%A的話「%B」正好有。 %B現在人停留在「%C」的「%D」。",
                          {e.Name, holder, NationOf(e.Second), TownName(e.Second)});
        case WhereaboutsDungeon:
            m_nFee = m_nFee * 30 / 10;
            return Expand("%A嗎？%A的話「%B」正好有。不過很遺憾，%B現在好像正在「%C」的「%D」一個叫「%E」的洞窟探險呢，"
                          "要不要等一陣子呢？",
                          {e.Name, holder, NationOf(e.Third), TownName(e.Third), CDungeon::GetDungeonName(e.Second)});
        default: return "";
        }
    }
    if (e.Source == 0 && e.Kind == 2) {
        const CString person = PersonName(e.First);
        switch (e.Where) {
        case WhereaboutsRoad:
            return Expand("嗯，找%A啊？%A好像正往「%B」的「%C」去哦。", {person, NationOf(e.Second), TownName(e.Second)});
        case WhereaboutsTown:
            return Expand("啊，%A現在正停留在「%B」的「%C」。", {person, NationOf(e.Second), TownName(e.Second)});
        case WhereaboutsDungeon:
            // In a dungeon Second is the dungeon itself, so nation and town have to come from
            // Third.
            return Expand("找%A啊？很不巧啦，沒辦法立刻見到哦。因為%A現在好像在「%B」的「%C」一個叫「%D」的洞窟呢。",
                          {person, NationOf(e.Third), TownName(e.Third), CDungeon::GetDungeonName(e.Second)});
        case -1: return Expand("%A？謠傳死掉了哦。", {person});
        default: return "";
        }
    }
    if (e.Source == 2 && e.Kind == 3) {
        const CTownManager& towns = *GetGame()->m_pTowns;
        const CCharRoster& roster = *GetGame()->m_pRoster;
        // Without a player the town is -1, which cannot equal Second, as SearchDungeons stores no
        // dungeon without a town.
        const int here = roster.PlayerIndex >= 0 ? roster.GetCurrentTown(roster.PlayerIndex) : -1;
        if (e.Second == here) {
            m_nFee = 0;
            return "啊，那個洞窟就在這條大街。";
        }
        if (towns.GetTownNation(e.Second) == towns.GetTownNation(here))
            return Expand("就在這個國家一條叫「%A」的大街哦。", {TownName(e.Second)});
        return Expand("「%A」嗎？「%A」的話離「%B」的「%C」很近哦。",
                      {e.Name, NationOf(e.Second), TownName(e.Second)});
    }
    return "";
}

CString CBrokerSearch::AnswerOfMany(const BrokerResult& e)
{
    if (e.Source == 1) {
        switch (e.Kind) {
        case 0:
            // With several places known the answer is vaguer and cheaper: a shop costs a quarter,
            // so 50 becomes 12, and a box or carrier costs half.
            m_nFee /= 4;
            return Expand("%A%B例如「%C」的「%D」就有賣。",
                          {e.Name, "的話，在某處會有吧。", NationOf(e.First), TownName(e.First)});
        case 1:
            m_nFee /= 2;
            return Expand("聽過的情報是%A在「%B」的「%C」有個叫「%D」的洞窟。",
                          {e.Name, NationOf(e.Second), TownName(e.Second), CDungeon::GetDungeonName(e.First)});
        case 2:
            m_nFee /= 2;
            // Only the holder is named here, not the place, unlike the answer for a single match.
            return Expand("我聽過的情報之一是說%A在「%B」手上。", {e.Name, PersonName(e.First)});
        default: return "";
        }
    }
    if (e.Source == 0 && e.Kind == 2) {
        const CString person = PersonName(e.First);
        switch (e.Where) {
        case WhereaboutsRoad:
            m_nFee /= 2;
            return Expand("問%A的事啊？正向「%B」的「%C」前進。", {person, NationOf(e.Second), TownName(e.Second)});
        case WhereaboutsTown:
            m_nFee /= 2;
            return Expand("%A啊。...同樣名字的人好像有很多哪，其中一個現在停留在「%B」的「%C」。",
                          {person, NationOf(e.Second), TownName(e.Second)});
        case WhereaboutsDungeon:
            m_nFee /= 2;
            return Expand("我不敢說很清楚，%A 好像在「%B」的「%C」一個叫「%D」的洞窟的樣子。",
                          {person, NationOf(e.Third), TownName(e.Third), CDungeon::GetDungeonName(e.Second)});
        case -1: return Expand("問%A的事啊？不是很清楚，但聽說死了。", {person});
        default: return "";
        }
    }
    return "";
}

void CBrokerSearch::TellAnswer(const CString& answer)
{
    // A fee of 0 comes from an empty search or a dungeon in the player's own town, and the answer
    // is then told at once.
    if (m_nFee < 1) {
        ShowMessage(answer, "情報");
        return;
    }
    CString fee;
    fee.Format("費用是%dG。", m_nFee);
    ShowMessage(fee, "情報");
    if (!AskYesNo("要支付嗎？")) return;
    CCharRoster& roster = *GetGame()->m_pRoster;
    // The answer is shown only after PayGold succeeds; declining or lacking the gold ends the talk
    // without it.
    if (roster.PayGold(roster.PlayerIndex, m_nFee)) {
        ShowMessage(answer, "情報");
        Screen().RefreshWindows(UPDATE_STATE);
    } else {
        ShowNotEnoughMoney();
    }
}
