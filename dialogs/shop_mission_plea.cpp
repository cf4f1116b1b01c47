// The inn master's plea: a hard request (monsters driven out or a great one
// subdued) pressed on a player who carries a famous item.
#include "base/random.h"
#include "dialogs/shop_mission_page.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "platform/cstring.h"
#include "resources/request_lines.h"

// Walks the table in order; a carried item must also win a draw, so it may be passed over for a
// later one. The result is -1 if nothing is carried or every draw is lost.
int CShopMissionPage::ChooseFamousItem(int player)
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    for (const resources::HardRequestPlea& plea : resources::HardRequestPleas) {
        if (roster.HasItem(player, plea.item, 1) && RandomRange(0, 1) == 1) return plea.item;
    }
    return -1;
}

void CShopMissionPage::OfferHardRequest()
{
    CGame* game = Game();
    // The draw stands last, so no random number is spent without a candidate and a player. Only a
    // 0 lets the plea go on.
    if (!game || m_nOfferCandidate == -1 || m_nPlayer < 0 || RandomRange(0, 256) != 0) return;
    const int item = ChooseFamousItem(m_nPlayer);
    if (item == -1) return;
    ItemRecord record;
    game->m_pRoster->GetCarriedItem(record, m_nPlayer, item);
    const CString name = ReadTextField(record.Name, sizeof record.Name);
    for (const resources::HardRequestPlea& plea : resources::HardRequestPleas) {
        if (plea.item != item) continue;
        for (const char* line : plea.lines) {
            CString text;
            // Each line is itself the format, so it must not expect more than this one string.
            text.Format(line, static_cast<const char*>(name));
            ShowMessage(text, "旅館的主人");
        }
    }
    // OnDetails reads selectedId, so the candidate has to be made the selection before the call.
    m_rows.selectedId = m_nOfferCandidate;
    m_nOfferCandidate = -1;
    OnDetails();
}
