// The royal auction letter delivered at the inn before the winter's end.
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "game/screen.h"
#include "platform/cstring.h"

using namespace towns_detail;

namespace {

// The facility the letter opens: the royal weapon dealer.
constexpr int kRoyalWeaponDealer = 33117;

}  // namespace

int CTownManager::DeliverAuctionInvitation()
{
    const CString nation = PlayerTownNationName();
    ShowMessage(Line("%s嗎?剛剛王宮使者來說要交給你這封信。", Roster().GetName(Player())), "旅館的主人");
    ShowMessage(Line("信上的收件人姓名是自己，印有%s國的符水印徽章。", nation), "確定");
    ShowMessage(Line("這次將在%s國王宮廣場拍賣王室的武器，屆時敬請蒞臨。", nation), "請柬");
    if (!AskYesNo("要去看看嗎?"))
        return 0;
    ShowTownView(1);
    Screen().RefreshWindows(UPDATE_STATE);
    if (Screen().IsWindowOpen(WND_CONTACT))
        Screen().CloseWindow(WND_CONTACT);
    Screen().OpenFacilitySheet(kRoyalWeaponDealer);
    return 1;
}
