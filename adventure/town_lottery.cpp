// The lottery of a nation's founding day in its castle town.
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "base/random.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "platform/cstring.h"

using namespace towns_detail;

namespace {

// The seller's offer spells out 100G in its own text, so a new price has to be changed there too.
constexpr int kTicketPrice = 100;
const char kSeller[] = "彩券行的老人";

}  // namespace

void CTownManager::RunLottery()
{
    Screen().RefreshWindows(UPDATE_STATE);
    const CString nation = PlayerTownNationName();
    const int player = Player();
    const int town = PlayerTown();
    ShowMessage(Line("今天是%s國的建國記念日哦!!", nation), kSeller);
    // Gold is compared with the price of a single ticket; none is taken at this point.
    if (Roster().GetGold(player) < kTicketPrice) {
        ShowMessage(Line("一張%dG就可以抽建國記念彩券，但是錢不夠啊。", kTicketPrice), kSeller);
        return;
    }
    ShowMessage("建國記念彩券100G就可以買到一張，你們要不要買啊？", kSeller);
    if (!AskYesNo("要買嗎?")) {
        ShowMessage("為什麼不幹呢?真是無聊的人。", kSeller);
        return;
    }
    ShowMessage("買彩券前要先聽說明嗎?", kSeller);
    if (AskYesNo("要聽嗎?")) {
        ShowMessage("首先，輸入三個想要的數字，如果三個數字完全符合是頭獎，後二位數字相符的話是二獎，最後一個數字符合的話是三獎。",
                    kSeller);
        ShowMessage("可以購買所輸入數字之後連續100個號碼的彩券。要想得到1獎就買多一點試試手氣囉。", kSeller);
    }
    // Last year's tickets are gone: a dialog closed without its OK button
    // buys nothing.
    LotteryFirstNumber = 0;
    LotteryTicketCount = 0;
    // The prize loop uses the first number and the count as they stand after the dialogs. With a
    // count of 0 the draw is still announced, but no prize is given.
    Screen().RunLotteryDialogs();

    const CString host = nation + "小姐";
    ShowMessage(Line("在場的各位!!讓你們久等了，現在開始進行%s建國記念彩券中獎號碼的抽獎大會。", nation), host);
    ShowMessage("中獎號碼是．．．", host);
    const int winning = RandomRange(1, 999);
    ShowMessage(Line("%d號!!", winning), host);

    CItemCatalog& items = *GetGame()->m_pItems;
    // Each ticket takes its best tier only. With 437 drawn and tickets 250 to 349 held, 337 wins
    // second prize and the other nine ending in 7 win third. Tickets past 999 cannot win first
    // prize, but their last digits still count.
    for (int i = 0; i < LotteryTicketCount; ++i) {
        const int ticket = LotteryFirstNumber + i;
        int prize = -1;
        if (ticket == winning) {
            Screen().PlayEffect(861, 0);
            Roster().AddTownStanding(player, town, 5);
            prize = RandomRange(0, 3) == 0 ? 426 : 260;
            ShowMessage(Line("恭禧恭禧，得到頭獎的是%s!!", ItemName(prize)), host);
            Screen().StopEffects();
        } else if (ticket % 100 == winning % 100) {
            Screen().PlayEffect(862, 0);
            Roster().AddTownStanding(player, town, 3);
            prize = items.PickItemByValue(GetPlayerTownNation(), 3000);
            // A negative pick is paid out as gold, and prize stays negative so that no item is
            // handed over below.
            if (prize < 0) {
                Roster().ReceiveGold(player, 3000);
                ShowMessage(Line("恭禧恭禧，二獎獎金是%dG!", 3000), host);
            } else {
                ShowMessage(Line("恭禧恭禧，%s中了二獎!", ItemName(prize)), host);
            }
            Screen().StopEffects();
        } else if (ticket % 10 == winning % 10) {
            Roster().AddTownStanding(player, town, 1);
            prize = items.PickItemByValue(GetPlayerTownNation(), 500);
            if (prize < 0) {
                Roster().ReceiveGold(player, 500);
                ShowMessage(Line("恭禧恭禧，三獎是%dG!", 500), host);
            } else {
                ShowMessage(Line("恭禧恭禧，三獎得主是%s!", ItemName(prize)), host);
            }
        }
        // The item is handed over after the announcement and StopEffects, since GiveItemToPlayer
        // opens dialogs of its own and may end with the prize given up.
        if (prize >= 0)
            GiveItemToPlayer(prize);
    }
}
