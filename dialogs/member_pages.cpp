/*
 * Keeps a sheet's member pages by party position and ties the rows of a target list to character
 * ids. A null entry in the page array means no page, so building skips the filled positions and
 * deleting clears them for a later build. A target list is reset, filled for field or battle, and
 * then asked to turn a chosen row into the selected id.
 */
#include "dialogs/member_pages.h"

#include "base/half_width_kana.h"
#include "battle/battle.h"
#include "battle/ui/battle_command_dlg.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/property_sheet.h"

void BuildMemberPages(CPropertySheet& sheet, CMemberPage* (&pages)[6], int first,
                      const std::function<CMemberPage*()>& make)
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    for (int i = first; i < party.MemberCount && i < 6; ++i) {
        // A page already there is kept, so a repeated call adds only what is missing.
        if (pages[i]) continue;
        CMemberPage* page = make();
        CString caption = roster.GetPartyMemberName(i);
        ToHalfWidthKana(caption);
        page->SetCaption(caption);
        page->m_nCharacter = party.Members[i];
        sheet.AddPage(page);
        pages[i] = page;
    }
}

void DeleteMemberPages(CPropertySheet& sheet, CMemberPage* (&pages)[6], int from)
{
    for (int i = from; i < 6; ++i) {
        if (!pages[i]) continue;
        // The sheet must let go of the page before it is deleted, or it would keep a dangling
        // pointer.
        sheet.RemovePage(pages[i]);
        delete pages[i];
        pages[i] = nullptr;
    }
}

bool InBattle() { return Screen().GetMode() == ModeBattle; }

void SheetTargets::Reset(CListBox& list)
{
    for (int& id : ids) id = -1;
    count = 0;
    selected = -1;
    list.ResetContent();
}

void SheetTargets::Add(CListBox& list, int id, const CString& text)
{
    // Rows beyond the eighteenth are dropped from both the list box and ids, so that their indexes
    // still match.
    if (count >= kRows) return;
    list.AddString(text);
    ids[count++] = id;
}

void SheetTargets::FillField(CListBox& list)
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    PartyRecord party;
    game->m_pRoster->GetPlayerParty(party);
    for (int i = 0; i < party.MemberCount && i < 6; ++i) Add(list, party.Members[i], game->m_pRoster->GetName(party.Members[i]));
}

void SheetTargets::FillBattle(CListBox& list, int own, bool opponentsFirst)
{
    const CBattle* battle = CurrentBattle();
    if (!battle) return;
    const int sides[2] = {opponentsFirst ? 1 : 0, opponentsFirst ? 0 : 1};
    for (int side : sides) {
        for (int id : battle->Formation[side]) {
            if (id == -1) continue;
            Add(list, id, TargetRowText(*battle, id, side == 1 ? "●" : id == own ? "◎" : "○"));
        }
    }
}

bool SheetTargets::Choose(int row, bool battle)
{
    // A row outside 0-17, such as -1 for no selection, becomes id -1 and leaves the earlier target
    // in place.
    const int id = row >= 0 && row < kRows ? ids[row] : -1;
    if (!battle) {
        if (row >= 0 && row < count) selected = id;
        return true;
    }
    CBattle* current = CurrentBattle();
    if (id == -1 || !current) return true;
    // Leaves before selected changes; clearing the lists is up to the caller.
    if (HasFallen(*current, id)) return false;
    selected = id;
    current->HighlightTarget(id);
    return true;
}
