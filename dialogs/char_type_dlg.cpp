/*
 * Lets the player choose which character to play next. The check boxes and sort buttons shape a
 * list of candidates, the two arrow commands walk through it, and the candidate at Position is
 * shown in a status popup. Each filter change rebuilds the list from the roster and sorts it,
 * while a new sort key only reorders it; both return to the first entry. OK makes the shown
 * candidate the player.
 */
#include "dialogs/char_type_dlg.h"

#include "dialogs/status_popup.h"

#include <utility>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/window_styles.h"
#include "shell/window_manager.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CCharTypeDlg, CBaseDlg)

namespace {

constexpr int kNext = 1064;
constexpr int kPrevious = 1012;
// The check boxes of filters 0-2 and 3-10.
constexpr int kAgeBoxes = 1052;
// The eight boxes take 1056-1063: filter 5 is 1056 + 5 - 3 = 1058. A further filter would collide
// with kNext at 1064.
constexpr int kOtherBoxes = 1056;
// The place in this array is the sort key handed to SetSortKey. The ids skip 1073.
constexpr int kSortButtons[4] = {1070, 1071, 1072, 1074};
constexpr int kUndyingAndMasters = 4;
constexpr int kWithoutGreatDeedLevel = 4;

// The control of a filter.
int FilterBox(int filter) { return filter < 3 ? kAgeBoxes + filter : kOtherBoxes + filter - 3; }

}  // namespace

// Index -1 marks an unused entry; OnOK relies on it to refuse an empty list.
CCharTypeDlg::CCharTypeDlg()
{
    for (CharTypeEntry& entry : Candidates) entry = {-1, -1, -1, -1, 0};
}

CCharTypeDlg::~CCharTypeDlg() { CloseStatusPopup(StatusPopup); }

// The base call comes first so that the controls exist. The filters must be set before
// RebuildList, which would find nobody with all of them off.
BOOL CCharTypeDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (int filter = 0; filter < kFilterCount; ++filter) {
        Filters[filter] = 1;
        CheckDlgButton(FilterBox(filter), 1);
    }
    CheckRadioButton(kSortButtons[0], kSortButtons[3], kSortButtons[3]);
    StatusPopup = nullptr;
    RebuildList();
    return 1;
}

BOOL CCharTypeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED) return CBaseDlg::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    if (id == kNext) {
        Browse(1);
        return 1;
    }
    if (id == kPrevious) {
        Browse(-1);
        return 1;
    }
    for (int key = 0; key < 4; ++key) {
        if (id == kSortButtons[key]) {
            SetSortKey(key);
            return 1;
        }
    }
    for (int filter = 0; filter < kFilterCount; ++filter) {
        if (id == FilterBox(filter)) {
            // The dialog flips its own copy instead of reading the box. The two agree because
            // OnInitDialog starts both at 1.
            Filters[filter] = Filters[filter] == 1 ? 0 : 1;
            RebuildList();
            return 1;
        }
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

// Wraps at both ends: of five candidates, 4 goes on to 0 and 0 goes back to 4.
void CCharTypeDlg::Browse(int step)
{
    if (CandidateCount <= 0) return;
    if (step > 0)
        Position = (Position + 1) % CandidateCount;
    else
        Position = Position == 0 ? CandidateCount - 1 : Position - 1;
    ShowCandidate(Candidates[Position].Index);
}

void CCharTypeDlg::SetSortKey(int key)
{
    // Stored even when the list is empty, so the next rebuild sorts by it.
    SortKey = key;
    Position = 0;
    if (CandidateCount <= 0) return;
    SortList();
    ShowCandidate(Candidates[0].Index);
}

void CCharTypeDlg::RebuildList()
{
    for (CharTypeEntry& entry : Candidates) entry = {-1, -1, -1, -1, 0};
    CandidateCount = 0;
    Position = 0;
    if (!m_pGame || !m_pGame->m_pRoster || !m_pGame->m_pWorld) return;
    const CCharRoster& roster = *m_pGame->m_pRoster;
    const int previous = m_pGame->m_pWorld->PreviousPlayer;
    const bool hadPrevious = previous >= 0 && previous < kRosterSize;
    constexpr int kCandidates = CharFilterPlayerParty | CharFilterLeader | CharFilterFollower | CharFilterAlone;
    for (int i = 0; i < kRosterSize; ++i) {
        if (!roster.MatchesFilter(i, kCandidates) || !MatchesFilters(i)) continue;
        const CharRecord& record = roster.Record(i);
        int maxima[2];
        roster.GetMaxHPMP(maxima, i);
        // The byte 255, which MatchesFilters reads as not knowing the previous player, becomes -1
        // here. That is also the value used without a previous player, and it sorts below 0.
        const int familiarity = hadPrevious ? static_cast<signed char>(record.Familiarity[previous]) : -1;
        Candidates[CandidateCount++] = {i, record.Nation, maxima[0], maxima[1], familiarity};
    }
    if (CandidateCount > 0) {
        SortList();
        ShowCandidate(Candidates[0].Index);
        return;
    }
    // With nobody left, the popup of the last candidate would no longer match the list. OK then
    // finds index -1 and leaves the dialog open.
    CloseStatusPopup(StatusPopup);
    ShowMessage("沒有符合的角色。", "確定");
}

// The filters form four groups: age, sex, class and nation. A character needs one ticked box in
// each, so clearing a whole group empties the list.
int CCharTypeDlg::MatchesFilters(int index) const
{
    if (!m_pGame || !m_pGame->m_pRoster || !m_pGame->m_pWorld || index < 0 || index >= kRosterSize) return 0;
    const CCharRoster& roster = *m_pGame->m_pRoster;
    const CWorld& world = *m_pGame->m_pWorld;
    const CharRecord& record = roster.Record(index);
    const int previous = world.PreviousPlayer;
    const bool knewPrevious = previous >= 0 && previous < kRosterSize && record.Familiarity[previous] != 255;
    // Until an ending has been shown, a character of level 4 or more has to have known the
    // previous player. A stranger of level 3 passes, one of level 4 doesn't.
    if (!knewPrevious && world.EndingShown == 0 && roster.GetLevel(index) >= kWithoutGreatDeedLevel) return 0;
    // The first four roster entries can't be chosen, whatever the filters say.
    if (index < kUndyingAndMasters) return 0;
    if (record.Activity == ActivityRetired) return 0;
    const int age = record.Age;
    // The brackets meet without a gap or overlap: 19 is in the first, 20 and 29 in the second, 30
    // in the third.
    if (!((Filters[0] && age < 20) || (Filters[1] && age > 19 && age < 30) || (Filters[2] && age >= 30))) return 0;
    if (!((Filters[3] && record.Sex == 0) || (Filters[4] && record.Sex == 1))) return 0;
    const int kind = record.FirstClass;
    const bool fighter = kind == ClassWarrior || kind == ClassThief;
    const bool caster = kind == ClassMagic || kind == ClassPriest;
    if (!((Filters[5] && fighter) || (Filters[6] && caster))) return 0;
    // The range test comes first because the nation is used as an index: nation 2 reads
    // Filters[9].
    if (record.Nation < 0 || record.Nation >= kNationCount || !Filters[7 + record.Nation]) return 0;
    return 1;
}

// Swaps neighbours until a pass changes nothing. Nation runs upwards, the other keys from the
// highest down. Equal entries keep their order, so sorting by HP and then by nation leaves each
// nation sorted by HP. The comparisons must stay strict: with >= or <= two equal entries would be
// swapped for ever.
void CCharTypeDlg::SortList()
{
    auto outOfOrder = [this](const CharTypeEntry& a, const CharTypeEntry& b) {
        switch (SortKey) {
        case CharTypeSortNation: return a.Nation > b.Nation;
        case CharTypeSortHP: return a.MaxHP < b.MaxHP;
        case CharTypeSortMP: return a.MaxMP < b.MaxMP;
        default: return a.Familiarity < b.Familiarity;
        }
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < CandidateCount; ++i) {
            if (outOfOrder(Candidates[i], Candidates[i + 1])) {
                std::swap(Candidates[i], Candidates[i + 1]);
                swapped = true;
            }
        }
    }
}

void CCharTypeDlg::ShowCandidate(int index)
{
    // The popup is kept so that the destructor and an empty list can close it.
    if (CWindowManager* manager = Manager()) StatusPopup = manager->ShowStatusPopup(index, 0);
}

void CCharTypeDlg::OnOK()
{
    if (Position < 0 || Position >= kRosterSize) return;
    const int index = Candidates[Position].Index;
    if (index < 0 || index >= kRosterSize || !m_pGame || !m_pGame->m_pRoster) return;
    // The player is changed before the base call ends the dialog; the early returns above skip
    // both.
    m_pGame->m_pRoster->ChangePlayer(index);
    CBaseDlg::OnOK();
}
