// A scripted shop counter, linked into the living world's tests in place of
// the roster's buying and selling: a purchase by id succeeds when the buyer
// can pay the catalogue price and has room in the bag.
#include <string>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "tests/game/life/counter_script.h"
#include "tests/support/call_log.h"

void CCharRoster::RunNpcSelling() {}

bool CCharRoster::BuyItemById(int town, int shopKind, int buyer, int id)
{
    testing_support::RecordCall("CCharRoster::BuyItemById(" + std::to_string(town) + "," + std::to_string(shopKind)
                                + "," + std::to_string(buyer) + "," + std::to_string(id) + ")");
    const int price = GetGame()->m_pItems->GetItemPrice(id);
    if (!testing_support::Counter().shopsSell || static_cast<unsigned>(Record(buyer).Gold) < static_cast<unsigned>(price)
        || FindFreeItemSlot(buyer) == -1)
        return false;
    AddItemById(buyer, id, 0);
    PayGold(buyer, price);
    return true;
}
