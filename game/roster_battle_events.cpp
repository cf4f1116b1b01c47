// The end of a scripted event's battle: the spirits and robbers driven off,
// the god's ending, the defeated party's captives, bounties and loot, the
// masters' tokens, a lost mastership, and the dark guild's jailbreak.
#include <algorithm>

#include "adventure/scenario_manager.h"
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// Settles what follows an event's battle, choosing by the code in PendingEvent and by whether the
// player won. A code below kRosterSize names the roster index whose party was beaten;
// SettleDefeatedParty then deals with each member and its loot, and passes a master's token to
// OfferToken during a challenge. A dead player skips all of this and, if the guards were the
// opponents, gets a chance in RunJailbreak. The world's MasterChallenge and GodInTrueForm flags
// steer these branches, so they are cleared only after the branches have run.
constexpr int kGodFight = 999;
constexpr int kGuards = 900;
constexpr int kFirstSpiritGuardian = 901;
constexpr int kAmbush = 905;
constexpr int kChallenger = 910;
constexpr int kFirstToken = 261;
constexpr int kLastToken = 263;
constexpr int kGodEnding = 7;
constexpr unsigned kTravelCommand = 32840;

bool IsToken(int id) { return id >= kFirstToken && id <= kLastToken; }

// The name stays empty when the player's CurrentTown is no valid town, as the range test keeps
// such an index from GetTownName.
CString PlayerTownName(const CCharRoster& roster)
{
    CString name;
    const int town = roster.Record(roster.PlayerIndex).CurrentTown;
    if (town >= 0 && town < kTownTotal) GetTownName(name, town);
    return name;
}

// The carried slot whose item the winner takes next: unequipped, or
// equipped and unique; -1 when none is left.
int NextLootSlot(const CCharRoster& roster, const CItemCatalog& items, int index)
{
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        const int id = roster.Record(index).Items[slot].Id;
        if (id != -1 && (!roster.IsSlotEquipped(index, slot) || items.IsUniqueItem(id))) return slot;
    }
    return -1;
}

}  // namespace

void CCharRoster::OnEventBattleEnd(int won)
{
    CGame& game = *GetGame();
    CTownManager& towns = *game.m_pTowns;
    CWorld& world = *game.m_pWorld;
    // Cleared ahead of the early returns, so that no way out of this method leaves the event
    // pending in the town manager.
    towns.EventPending = 0;
    const int code = PendingEvent;
    if (PlayerIndex < 0) {
        PendingEvent = -1;
        return;
    }
    // A dead player leaves here with PendingEvent still set, unless RunJailbreak gets past its own
    // checks and clears it.
    if (IsPlayerDead()) {
        if (code == kGuards) RunJailbreak();
        return;
    }
    if (won && code >= kFirstSpiritGuardian && code <= kAmbush) {
        // Codes 901 to 905 become 0 to 4. The same offset is added to HistoryDefeatedWindSpirit
        // below, so those history kinds must keep the order of the codes.
        world.EndSpiritOrGuild(code - kFirstSpiritGuardian, 1);
        towns_detail::AddPlayerHistory(HistoryDefeatedWindSpirit + (code - kFirstSpiritGuardian), PlayerTownName(*this));
    } else if (won && code == kGodFight) {
        if (world.GodInTrueForm) {
            ShowMessage("好啊，你打贏神明我了！以後換你當神守護這個世界。", "神明");
            world.EndingKind = kGodEnding;
            world.EndPending = 1;
            Screen().SetMode(ModeStopped);
            Screen().PostCommand(ID_RETIRE);
        }
    } else if (won && code >= 0 && code < kRosterSize) {
        SettleDefeatedParty(code);
    } else if (!won && code >= SlotMartialMaster && code <= SlotNinjaMaster) {
        const int sex = Record(code).Sex == 1 ? 1 : 0;
        static const char* const kMastersParting[3][2] = {
            {"哎呀，你還是再多鍛鍊一下的好。等你變強了再來。", "我想你還是再多鍛鍊一下的好。等你變強了再來試試看。"},
            {"要向我挑戰，你的智力好像還欠缺磨練呢。", "要向我挑戰，你的智力好像還欠缺磨練呢。"},
            {"忍術之道不是那麼簡單的。你鍛鍊得不夠，差遠呢。", "忍術之道不是那麼簡單的。你鍛鍊得還不夠哦。"},
        };
        // Indexing by code - 1 needs the three master slots to be numbered 1 to 3, in the order of
        // the table's rows.
        ShowMessage(kMastersParting[code - 1][sex], GetName(code));
    }

    // The god's ending above sets EndingKind to something other than -1, which also keeps the
    // division of loot from opening.
    if (world.HasWonItems() && world.EndingKind == -1) {
        world.DivisionRequired = 1;
        Screen().SendCommand(ID_DIVIDE_ITEMS);
    }
    // Must come after SettleDefeatedParty, which reads MasterChallenge to decide whether a token
    // is handed over or lost.
    world.MasterChallenge = 0;
    world.GodInTrueForm = 0;
    game.m_pScenarios->CheckAllAccomplished();
    if (!won && code >= kFirstSpiritGuardian && code <= kAmbush) Screen().PostCommand(kTravelCommand);
    if (!won && code == kChallenger) HandOverMastership();
    PendingEvent = -1;
}

void CCharRoster::SettleDefeatedParty(int code)
{
    CGame& game = *GetGame();
    CScenarioManager& scenarios = *game.m_pScenarios;
    const CItemCatalog& items = *game.m_pItems;
    CWorld& world = *game.m_pWorld;
    const bool inTown = Screen().GetMode() == ModeTown;
    PartyRecord party;
    GetParty(party, code);
    for (int i = 0; i < party.MemberCount; ++i) {
        const int m = party.Members[i];
        if (m < 0 || !IsUsed(m)) continue;
        // Master slots are marked dead whatever their state, so their loot is always considered;
        // other members must already carry the dead flag, and survivors keep everything.
        if (m <= SlotNinjaMaster) {
            SetFlags(m, CharFlagDead);
        } else if (!(Record(m).Flags & CharFlagDead)) {
            continue;
        } else if (scenarios.IsArresting(PlayerIndex, m) || scenarios.IsKidnapping(PlayerIndex, m)) {
            PartyRecord before;
            // The party is read before and after the captive joins, because ReassignStatusWindows
            // needs both member lists. The captive is revived before being recruited, and then
            // goes on to the looting below like the others.
            GetPlayerParty(before);
            RecoverFromCollapse(m);
            RecruitToParty({PlayerIndex, m, 1});
            PartyRecord after;
            GetPlayerParty(after);
            Screen().ReassignStatusWindows(before.Members, after.Members);
        } else if ((Record(m).Flags & CharFlagWanted) && inTown) {
            const int bounty = scenarios.ClaimBounty(code);
            if (bounty != -1) {
                ShowMessage("警衛往這邊走來了！", "確定");
                CString line;
                line.Format("...這傢伙是「%s」吧。這下可去領賞金了。等一下...", static_cast<const char*>(GetName(code)));
                ShowMessage(line, "警衛");
                line.Format("喂，是%dG。交給你了，辛苦了。", bounty);
                ShowMessage(line, "警衛");
                ShareGoldWithParty(PlayerIndex, static_cast<unsigned>(bounty));
                ShowGoldGained(bounty, "確定");
                Screen().RefreshWindows(UPDATE_STATE);
            }
        }
        // Masters and captives reach this test too: a wanted member beaten outside a town keeps
        // its belongings.
        if ((Record(m).Flags & CharFlagWanted) && !inTown) continue;
        // Each search starts again from slot 0, so the item found must be removed before the next
        // round; otherwise the same slot would come back without end.
        for (int slot = NextLootSlot(*this, items, m); slot != -1; slot = NextLootSlot(*this, items, m)) {
            // A copy, not a reference, because the slot is emptied on the next line while the item
            // is still needed.
            const ItemRecord item = Record(m).Items[slot];
            RemoveItemAt(m, slot);
            if (IsToken(item.Id)) {
                if (!world.MasterChallenge) continue;  // a token not won in a challenge is lost
                OfferToken(m, item);
                continue;
            }
            if (world.AddWonItem(item)) {
                CString name;
                items.FormatItemName(name, item);
                CString line;
                line.Format("%s到手了！ ", static_cast<const char*>(name));
                ShowMessage(line, "戰利品");
            }
        }
    }
}

void CCharRoster::OfferToken(int master, const ItemRecord& token)
{
    CGame& game = *GetGame();
    ShowMessage(Record(master).Sex == 1 ? "我的時代結束了。今後你就是高手了，請好好保存這個高手的證明書。"
                                        : "時代在變．．．。換你當高手了，高手的證明書你拿去吧......。",
                GetName(master));
    // Token 262 gives an offset of 1 from the martial master's entry, so the history kinds must
    // follow the order of the token ids. The same kind serves both the history and the legend.
    const int kind = HistoryDefeatedMartialMaster + (token.Id - kFirstToken);
    towns_detail::AddPlayerHistory(kind, PlayerTownName(*this));
    game.AddLegendEntry(kind);
    game.SetLegendText(GetName(PlayerIndex));
    game.SetLegendNation(Record(PlayerIndex).Nation);
    PlayGameEffect(858);
    game.m_pWorld->AddWonItem(token);
}

void CCharRoster::RunJailbreak()
{
    CGame& game = *GetGame();
    CTownManager& towns = *game.m_pTowns;
    const int town = Record(PlayerIndex).CurrentTown;
    if (town < 0 || town >= kTownTotal || towns.GetWantedState(town) == -1) return;
    // The draw is 0 to 10 and must be below the player's level: level 5 gets out on 5 draws of 11,
    // and level 11 or more every time.
    if (!(Record(PlayerIndex).Flags & CharFlagDarkGuild) || RandomRange(0, 10) >= GetLevel(PlayerIndex)) return;
    ShowMessage("「啐！你這廢物！越獄的事就拜託你了...」", "隱密處的談話");
    RecoverFromCollapse(PlayerIndex);
    Screen().RefreshWindows(UPDATE_STATE);
    // At most one item is lost: the first that is unequipped and for which IsItemPresent gives 1.
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        const int id = Record(PlayerIndex).Items[slot].Id;
        if (id != -1 && !IsSlotEquipped(PlayerIndex, slot) && game.m_pItems->IsItemPresent(id) == 1) {
            RemoveItemAt(PlayerIndex, slot);
            break;
        }
    }
    if (Record(PlayerIndex).Gold > 999) {
        // Leaves 1100 to 1400 gold but never raises the purse: 5000 is cut to the drawn sum, while
        // 1050 stays as it is.
        const int left = 1000 + RandomRange(100, 400);
        if (left < Record(PlayerIndex).Gold) Record(PlayerIndex).Gold = left;
    }
    // The free man is no longer the guards' prisoner: the event is over.
    PendingEvent = -1;
    Screen().SetMode(ModeTown);
    towns.HideTownView();
    game.m_pWorld->AdvanceDays(RandomRange(21, 28), -1);
    towns.ShowTownView(0);
    ShowMessage("沒問題嗎？", "奇怪的男人");
    ShowMessage("好不容易讓你逃獄，可別再幹蠢事", "奇怪的男人");
    ShowMessage("你還在遊手好閒啊。", "奇怪的男人");
}
