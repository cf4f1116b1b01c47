// The demons and the demon king, who revive over the decades and are told by
// their omen items crumbling, and the four monsters that return to their
// nations every forty years.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

constexpr int kDemonKing = 4;
// Equals RevivalDay(kDemonKing): 36500 + 365 * 4.
constexpr int kDemonKingTime = 37960;  // the king's revival day
constexpr int kDemonRavage = 40150;    // a revived demon unbeaten this long ravages the world
// A demon beaten before its ravage day has a clock of at most 40149 - 36500 = 3649, below this
// limit, so it rejoins the others.
constexpr int kDemonsMoveTogether = 4380;
constexpr int kMonsterReturn = 14600;
constexpr int kAsh = 438;
constexpr int kOmenEffect = 983;

const char* const kReturnedMonsterNames[4] = {"死神龍", "姆休弗修", "阿茲悠", "恐龍"};

// The day a demon 0-4 revives on its clock.
int RevivalDay(int k) { return 36500 + 365 * k; }

void TellToday(const CWorld& world, int chance, int duration, const char* text)
{
    GetGame()->m_pTowns->AddNews({chance, world.Date.Month, world.Date.Day, duration, kFairyTown, text});
}

}  // namespace

// The clock goes back by 36500 instead of to zero, so days past that point still count: 36600
// becomes 100. An index out of range is ignored.
void CWorld::DefeatDemon(int k)
{
    if (k < 0 || k > kDemonKing)
        return;
    DemonClock[k] = std::max(DemonClock[k] - 36500, 0);
    DemonRevived[k] = 0;
}

void CWorld::DefeatReturnedMonster(int m)
{
    if (m < 0 || m > 3)
        return;
    MonsterClock[m] = std::max(MonsterClock[m] - kMonsterReturn, 0);
    MonsterReturned[m] = 0;
}

// Expects the clocks to have moved by one since the last call, as AdvanceHistoryClocks does just
// before. The tests with == rely on it to fire once per cycle.
void CWorld::UpdateDemons()
{
    // Taken before the loop so that all young clocks get the same value: with 100, 900 and 36000,
    // the 900 becomes 100 and the 36000 stays.
    const int lowest = *std::min_element(DemonClock, DemonClock + 5);
    for (int32_t& clock : DemonClock) {
        if (clock < kDemonsMoveTogether)
            clock = lowest;
    }

    for (int k = 0; k <= kDemonKing; ++k) {
        // Worked out anew for each demon, because the passes before may have set or cleared flags;
        // the king's pass, the last, thus sees today's state of demons 0-3.
        const bool kingAwaited = std::count(DemonRevived, DemonRevived + 4, 1) > 0 && !DemonRevived[kDemonKing];
        int32_t& clock = DemonClock[k];
        if (clock == RevivalDay(k) - 21 && (k < kDemonKing || kingAwaited))
            CollapseOmenItem(k);

        // Tested before the revival day, which such a clock has passed too. At 40150 the clock
        // restarts from 0.
        if (clock >= kDemonRavage) {
            clock -= kDemonRavage;
            TellToday(*this, 50, 30, "惡魔正在破壞整個世界的城鎮。所有的城鎮都受到很大的毀損。");
            GetGame()->m_pTowns->DamageAllTowns();
            DemonRevived[k] = 0;
        } else if (clock >= RevivalDay(k)) {
            if (k < kDemonKing) {
                DemonRevived[k] = 1;
                if (clock == RevivalDay(k)) {
                    TellToday(*this, 40, 30, "聽說從前存在這個世界的所有惡魔都開始復活了。");
                    TellToday(*this, 40, 30, "惡魔復活的謠言始終流傳著，要是誰不去打倒它們，最後就會出現大魔王。");
                }
            } else if (kingAwaited) {
                DemonRevived[k] = 1;
                if (clock == kDemonKingTime) {
                    TellToday(*this, 40, 30, "聽說大魔王終於復活了。天哪，這個世界會變成什麼樣子啊。");
                    TellToday(*this, 40, 30, "預言實現了，大魔王來了，這個世界快完蛋了。");
                }
            } else if (std::count(DemonRevived, DemonRevived + 5, 1) == 0) {
                // No demon is left when the king's day comes, so he doesn't revive: his clock
                // falls from 37960 to 1460 and joins the young clocks the next day. A king already
                // revived counts himself and isn't sent back.
                clock -= 36500;
            }
        } else {
            DemonRevived[k] = 0;
        }
    }
}

void CWorld::UpdateReturnedMonsters()
{
    for (int m = 0; m < 4; ++m) {
        if (MonsterClock[m] < kMonsterReturn) {
            MonsterReturned[m] = 0;
            continue;
        }
        MonsterReturned[m] = 1;
        // The flag is set again daily, but the news goes out only on the day the clock reaches
        // 14600. The clock then runs on until DefeatReturnedMonster lowers it.
        if (MonsterClock[m] != kMonsterReturn)
            continue;
        // This wording stays in the news if no castle town is found for the monster.
        CString place = "在哪裡";
        const int town = GetGame()->m_pTowns->FindCastleTown(m);
        if (town != -1)
            GetTownName(place, town);
        const CString text = place + "在" + kReturnedMonsterNames[m]
                             + "出現的樣子。好像是以前在這一帶造成恐慌的可怕怪物。當時是被勇士打退的。";
        TellToday(*this, 80, 30, text);
    }
}

// Turns the omen item to ash for every character who holds it, not just the first one found; only
// the player gets the sound and the message.
void CWorld::CollapseOmenItem(int k)
{
    if (k < 0 || k > kDemonKing)
        return;
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    CItemCatalog& items = *game.m_pItems;
    const int omen = OmenItems[k];
    CString name;
    items.GetItemName(name, omen);
    for (int index = 0; index < kRosterSize; ++index) {
        if (!roster.IsUsed(index) || !roster.HasItem(index, omen, 1))
            continue;
        roster.RemoveItemById(index, omen, 1);
        roster.AddItemById(index, kAsh, 0);
        if (index != roster.PlayerIndex)
            continue;
        Screen().PlayEffect(kOmenEffect, 0);
        CString text;
        text.Format("令人毛骨悚然的聲音響起，突然「%s」崩塌下來。說不定是不吉利的事要發生的先兆。", name.GetString());
        ShowMessage(text, "確定");
    }
    ItemRecord ash;
    items.GetItemRecord(ash, kAsh);
    for (ItemRecord* house : {roster.Storage, roster.Exhibit}) {
        for (int slot = 0; slot < 64; ++slot) {
            // The whole record is replaced in its slot, so nothing else in the house moves.
            if (house[slot].Id == omen)
                house[slot] = ash;
        }
    }
    items.SetItemPresent(omen, 0);
}
