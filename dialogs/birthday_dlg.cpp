/*
 * Lets the player choose a birthday and records the birth in the game's history. Month and day are
 * kept as indices from 0, and FillDays brings them into range and refreshes both combo boxes from
 * them. OnCommand takes over the selections, OnCancel restores the opening date, and OnOK writes
 * the history entry and closes the dialog.
 */
#include "dialogs/birthday_dlg.h"

#include <algorithm>

#include "adventure/town_manager.h"
#include "dialogs/status_popup.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

constexpr int kMonths = 1044;
constexpr int kDays = 1045;
constexpr int kHistoryBorn = 0;

int Clamped(int value, int last) { return std::clamp(value, 0, last); }

}  // namespace

const char* const CBirthdayDlg::DayTexts[31] = {
    "１日", "２日", "３日", "４日", "５日", "６日", "７日", "８日", "９日", "10日", "11日",
    "12日", "13日", "14日", "15日", "16日", "17日", "18日", "19日", "20日", "21日", "22日",
    "23日", "24日", "25日", "26日", "27日", "28日", "29日", "30日", "31日"};

// Month and day arrive counted from 1. Values out of range move to the nearest end: month 0
// becomes index 0 and month 13 index 11.
CBirthdayDlg::CBirthdayDlg(int month, int day, CWnd* parent)
    : CDialog(191, parent),
      MonthIndex(Clamped(month - 1, 11)),
      DayIndex(Clamped(day - 1, 30)),
      InitialMonthIndex(MonthIndex),
      InitialDayIndex(DayIndex)
{
}

BOOL CBirthdayDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillDays();
    StatusPopup = ShowPlayerStatusWhileMaking();
    return 1;
}

void CBirthdayDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show) LayCornerPopupsBeside(this);
}

void CBirthdayDlg::FillDays()
{
    MonthIndex = Clamped(MonthIndex, 11);
    const int length = CWorld::DaysPerMonth[MonthIndex];
    // A day the month lacks becomes the first, not the last: with the 31st selected, changing to a
    // month of 30 days selects the 1st.
    if (DayIndex < 0 || DayIndex >= length) DayIndex = 0;
    auto* days = static_cast<CComboBox*>(GetDlgItem(kDays));
    auto* months = static_cast<CComboBox*>(GetDlgItem(kMonths));
    if (!days || !months) return;
    days->ResetContent();
    for (int day = 0; day < length; ++day) days->AddString(DayTexts[day]);
    months->SetCurSel(MonthIndex);
    days->SetCurSel(DayIndex);
}

BOOL CBirthdayDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE) {
        const int id = LOWORD(wParam);
        auto* list = static_cast<CComboBox*>(GetDlgItem(id));
        const int selected = list ? list->GetCurSel() : -1;
        if (selected < 0) return 1;
        if (id == kMonths) {
            MonthIndex = selected;
            // Months differ in length, so the day list is built again and the chosen day checked
            // against it.
            FillDays();
        } else if (id == kDays) {
            DayIndex = selected;
        }
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CBirthdayDlg::OnCancel()
{
    // Cancel doesn't close the dialog; it only puts back the date it opened with.
    MonthIndex = InitialMonthIndex;
    DayIndex = InitialDayIndex;
    FillDays();
}

void CBirthdayDlg::OnOK()
{
    CloseStatusPopup(StatusPopup);
    WriteBirth();
    EndDialog(IDOK);
}

void CBirthdayDlg::WriteBirth() const
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster || !game->m_pWorld) return;
    const CCharRoster& roster = *game->m_pRoster;
    const int player = roster.PlayerIndex;
    if (player < 0 || player >= kRosterSize) return;
    const CharRecord& record = roster.Record(player);
    const int month = MonthIndex + 1;
    const int day = DayIndex + 1;
    // Judged against 12 July, the first day of a new world.
    int age = record.Age;
    // A birthday later in the year hasn't come round yet, so the birth lies one year further back.
    // At age 15 in year 1000, 12 July gives 985 and 13 July gives 984.
    if (month > 7 || (month == 7 && day > 12)) ++age;
    // The entry is added first, because the setters below take no entry number and fill in the one
    // just added.
    game->AddHistoryEntry(kHistoryBorn);
    game->SetHistoryYear(game->m_pWorld->GetYear() - age);
    game->SetHistoryMonth(month);
    game->SetHistoryDay(day);
    game->SetHistoryAge(0);
    CString nation;
    CWorld::GetNationName(nation, record.Nation);
    game->SetHistoryText1(nation);
    CString town;
    GetTownName(town, record.HomeTown);
    game->SetHistoryText2(town);
}
