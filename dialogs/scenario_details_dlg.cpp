/*
 * Shows one request or one town report and lets the player take the request or hear the companions
 * on it. ShowScenario sets the buttons, keeps the id in m_nId and passes it to ShowRecord or
 * ShowReport; the button handlers and Refresh later work from that id. Report ids start at
 * kReportId, so a single number tells both kinds apart, and the handlers turn away ids that are
 * not records.
 */
#include "dialogs/scenario_details_dlg.h"

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "dialogs/request_common.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "platform/cstring.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/request_lines.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CScenarioDetailsDlg, CBaseDlg)

namespace {

constexpr int kHearOpinions = 1012;
constexpr int kDescription = 1048;
constexpr int kReward = 1049;
constexpr int kDaysLeft = 1050;
constexpr int kClient = 1051;
constexpr int kTaker = 1052;
constexpr int kState = 1053;
constexpr int kTown = 1054;
constexpr int kAccept = 1056;

const char* const kHosts[2] = {"旅館的主人", "黑暗同業公會的主人"};

bool IsRecordId(int id) { return id >= 0 && id < kScenarioRecords; }

// A member of the player's party other than the player, with no state bit
// and alive.
bool HasCompanionToAsk(const CCharRoster& roster, const PartyRecord& party)
{
    for (int k = 0; k < party.MemberCount && k < 6; ++k) {
        const int member = party.Members[k];
        // The player is in the party list too and must not count as a companion to ask.
        if (member < 0 || member == roster.PlayerIndex) continue;
        if ((roster.Record(member).Flags & (CharFlagStateBits | CharFlagDead)) == 0) return true;
    }
    return false;
}

}  // namespace

CScenarioDetailsDlg::CScenarioDetailsDlg() = default;

int CScenarioDetailsDlg::OpinionGroupOf(int type)
{
    for (int group = 0; group < resources::kOpinionGroups; ++group) {
        // -1 fills unused places of the table, so it is passed over; otherwise a type of -1 would
        // find a group.
        for (int listed : resources::OpinionGroupTypes[group])
            if (listed != -1 && listed == type) return group;
    }
    return -1;
}

const char* CScenarioDetailsDlg::GetOpinionLine(int type, int sex, int opinion, int variant)
{
    const int woman = sex == 1 ? 1 : 0;
    const int group = OpinionGroupOf(type);
    // A type without a group, or an opinion or variant out of range, gets the sex's general line
    // instead of an index outside the table.
    if (group == -1 || opinion < 0 || opinion > 2 || variant < 0 || variant > 3)
        return resources::OpinionLineUnknown[woman];
    // Each group has 24 lines: four variants for each of three opinions, first for men, then for
    // women. A woman (1) disapproving (2) with variant 3 gets (2 + 3) * 4 + 3 = 23, the last one.
    return resources::OpinionLineTable[group][(opinion + 3 * woman) * 4 + variant];
}

void CScenarioDetailsDlg::ShowScenario(int id, int mayAccept)
{
    CGame* game = GetGame();
    if (!game || !game->m_pScenarios || !game->m_pRoster) return;
    CScenarioManager& scenarios = *game->m_pScenarios;
    CCharRoster& roster = *game->m_pRoster;
    // All three must hold: the caller allows it, the id is a record, and nobody has taken it. A
    // report therefore has both buttons disabled.
    const bool accept = mayAccept && IsRecordId(id) && scenarios.GetTaker(id) == -1;
    if (CWnd* button = GetDlgItem(kAccept)) button->EnableWindow(accept);
    PartyRecord party;
    roster.GetPlayerParty(party);
    if (CWnd* button = GetDlgItem(kHearOpinions)) button->EnableWindow(accept && HasCompanionToAsk(roster, party));
    // Kept even when neither branch below shows anything, as with -1 or an id between the records
    // and kReportId.
    m_nId = id;
    if (IsRecordId(id)) {
        ShowRecord(id);
    } else if (id >= kReportId) {
        ShowReport(id - kReportId);
    }
}

void CScenarioDetailsDlg::ShowRecord(int i)
{
    CGame& game = *GetGame();
    const CScenarioManager& scenarios = *game.m_pScenarios;
    SetDlgItemText(kDescription, scenarios.GetDescription(i));
    CString text;
    const int reward = scenarios.GetReward(i);
    // A reward above zero is gold; otherwise its negative is an item number, so -12 names item 12.
    if (reward > 0) {
        text.Format("%dG", reward);
    } else if (game.m_pItems) {
        game.m_pItems->GetItemName(text, -reward);
    }
    SetDlgItemText(kReward, text);
    SetDlgItemText(kDaysLeft, DaysLeftText(scenarios.GetDaysLeft(i)));
    SetDlgItemText(kClient, scenarios.GetClientName(i));
    const CString taker = scenarios.GetTakerName(i);
    // An empty taker name means nobody has the request yet, and the field says so.
    SetDlgItemText(kTaker, taker.IsEmpty() ? CString("未決定") : taker);
    SetDlgItemText(kState, scenarios.GetStateName(i));
    GetTownName(text, scenarios.GetTown(i));
    SetDlgItemText(kTown, text);
}

void CScenarioDetailsDlg::ShowReport(int n)
{
    CGame& game = *GetGame();
    const CCharRoster& roster = *game.m_pRoster;
    if (roster.PlayerIndex < 0) return;
    // Reports belong to the town the player is in now, so the same id can mean another report
    // after a journey. An absent or unused one leaves the fields as they are.
    const TownReportRecord* report = game.m_pScenarios->GetTownReport(roster.Record(roster.PlayerIndex).CurrentTown, n);
    if (!report || !report->Used) return;
    // The report holds finished texts in fixed-size fields, so each read is given the field's size
    // as its limit.
    SetDlgItemText(kDescription, ReadTextField(report->Description, sizeof report->Description));
    SetDlgItemText(kDaysLeft, ReadTextField(report->DaysText, sizeof report->DaysText));
    SetDlgItemText(kReward, ReadTextField(report->RewardText, sizeof report->RewardText));
    SetDlgItemText(kClient, ReadTextField(report->ClientText, sizeof report->ClientText));
    SetDlgItemText(kTaker, ReadTextField(report->TakerText, sizeof report->TakerText));
    SetDlgItemText(kTown, ReadTextField(report->TownText, sizeof report->TownText));
    SetDlgItemText(kState, ReadTextField(report->StateText, sizeof report->StateText));
}

int CScenarioDetailsDlg::Refresh(unsigned mask)
{
    if (!(mask & UPDATE_STATE) || m_nId == -1) return 0;
    // Passing 0 disables both buttons whatever the record's state. The refresh that
    // FinishAcceptance sends can come through here, after which the taken request is only viewed.
    ShowScenario(m_nId, 0);
    return 1;
}

void CScenarioDetailsDlg::OnAccept()
{
    CGame* game = GetGame();
    if (!game || !IsRecordId(m_nId)) return;
    CScenarioManager& scenarios = *game->m_pScenarios;
    CCharRoster& roster = *game->m_pRoster;
    const int i = m_nId;
    // Asked again at the click, since the button's state dates from the last ShowScenario.
    if (scenarios.GetTaker(i) != -1) {
        ShowMessage("已經被接受了。", "確定");
        return;
    }
    // A refusal by the roster ends here, before the host speaks or any follow-up runs.
    if (!roster.AcceptRequest(roster.PlayerIndex, i)) return;
    // The host comes from the record's own board, with anything but 1 counting as the inn, whereas
    // FinishAcceptance gets the board the dialog was opened from.
    const int board = scenarios.GetBoard(i) == 1 ? 1 : 0;
    ShowMessage(resources::RequestAcceptLines[board][RandomRange(0, 4)], kHosts[board]);
    FinishAcceptance(i, m_nBoard);
}

// Gathers every living companion's opinion first and speaks afterwards, because who speaks depends
// on all the counts. One approving companion is picked at random, every disapproving one speaks,
// and an indifferent one is heard only if nobody took a side. With two for, one against and one
// indifferent, two messages appear.
void CScenarioDetailsDlg::OnHearOpinions()
{
    CGame* game = GetGame();
    if (!game || !IsRecordId(m_nId)) return;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    if (party.MemberCount <= 1) return;
    const int type = game->m_pScenarios->GetType(m_nId);
    struct Speaker {
        int member;
        const char* line;
    };
    Speaker lists[3][6];  // indifferent, approving, disapproving
    int counts[3] = {};
    for (int k = 0; k < party.MemberCount && k < 6; ++k) {
        const int member = party.Members[k];
        if (member < 0 || member == roster.PlayerIndex || (roster.Record(member).Flags & CharFlagDead)) continue;
        const int opinion = roster.GetRequestOpinion(member, type);
        // The opinion is the index into lists and counts, so a value outside 0 to 2 must be
        // dropped.
        if (opinion < 0 || opinion > 2) continue;
        const char* line = GetOpinionLine(type, roster.Record(member).Sex, opinion, RandomRange(0, 3));
        if (counts[opinion] < 6) lists[opinion][counts[opinion]++] = {member, line};
    }
    auto speak = [&](const Speaker& speaker) { ShowMessage(speaker.line, roster.GetName(speaker.member)); };
    if (counts[1] > 0) speak(lists[1][RandomRange(0, counts[1] - 1)]);
    for (int k = 0; k < counts[2]; ++k) speak(lists[2][k]);
    if (counts[1] == 0 && counts[2] == 0 && counts[0] > 0) speak(lists[0][RandomRange(0, counts[0] - 1)]);
}

BOOL CScenarioDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAccept) {
        OnAccept();
        return 1;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kHearOpinions) {
        OnHearOpinions();
        return 1;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}
