// The fairy kingdom that floats over a town every fourth spring, and the bard
// who stays a week in a town every month.
#include <initializer_list>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/game.h"
#include "game/world.h"
#include "platform/cstring.h"

// Moves the two visitors by the calendar, keeping their places in FairyKingdomTown and BardTown,
// where -1 means nowhere. Both methods act only on exact days, so they count on being called on
// each day of the world. An arrival draws one of the towns 0-15 and spreads news with its name.
void CTownManager::UpdateFairyKingdom()
{
    const CWorld& world = *GetGame()->m_pWorld;
    const int month = world.Date.Month;
    // Year 7 passes, since 7 % 4 is 3, and so does year 11. Month 2 brings rumours, month 3 the
    // arrival and month 4 the departure.
    if (world.Date.Year % 4 != 3 || world.Date.Day != 3)
        return;
    if (month == 2) {
        for (const char* text : {"妖精之國好像每幾年就會出現在城鎮的上空，但不知會出現在哪個城鎮。",
                                 "你聽說妖精之國的傳聞了嗎？妖精之國好像不管什麼珍奇的道具都有在賣哦。",
                                 "根據我的計算，妖精之國該出現了才對啊，難道是算錯了。"})
            AddNews({20, month, 3, 30, kFairyTown, text});
    } else if (month == 3) {
        FairyKingdomTown = RandomRange(0, 15);
        CString name;
        GetTownName(name, FairyKingdomTown);
        AddNews({40, 3, 3, 30, kFairyTown, "不得了，不得了! " + name + "的上空好像出現妖精之國了!!我也要早點去看!!"});
        AddNews({40, 3, 3, 30, kFairyTown, "好像出現在" + name + "的上空哦。那個國家不知住了什麼妖精。"});
        AddNews({40, 3, 3, 30, kFairyTown, "妖精之國好像來到" + name + "的上空。我是沒什麼興趣啦。"});
    } else if (month == 4) {
        FairyKingdomTown = -1;
    }
}

void CTownManager::UpdateBard()
{
    const CWorld& world = *GetGame()->m_pWorld;
    if (world.Date.Day == 7) {
        BardTown = RandomRange(0, 15);
        CString name;
        GetTownName(name, BardTown);
        AddNews({20, world.Date.Month, 7, 7, kFairyTown, "前陣子在" + name + "遇到吟遊詩人哦，是個相當標緻的美女呢。"});
        AddNews({20, world.Date.Month, 7, 7, kFairyTown, "你有沒有聽過吟遊詩人唱歌？他現在好像在" + name + "，要不要去聽一次看看。"});
    } else if (world.Date.Day == 14) {
        // Day 7 to day 14 makes the week.
        BardTown = -1;
    }
}
