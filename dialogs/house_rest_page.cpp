/*
 * Lets the player pass a chosen number of days at home and may add a child afterwards. The two
 * radio buttons and the day field set Days, and ShowCost turns it into the estimate that OnOK
 * compares with the player's gold. OnOK notes the date, asks where needed, lets RestDays advance
 * the world and then hands the noted date to TryForChild. A guard object keeps the town view
 * hidden and the world's resting flag set while the days pass.
 */
#include "dialogs/house_rest_page.h"

#include <algorithm>
#include <initializer_list>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

constexpr int kGold = 1029;
constexpr int kCost = 1030;
constexpr int kWholeYear = 1032;
constexpr int kChooseDays = 1033;
constexpr int kDaysEdit = 1070;
constexpr int kDaysUpDown = 1067;
constexpr int kFewestDays = 1;
constexpr int kMostDays = 365;
constexpr int kChosenDays = 30;
constexpr int kCostPerHeadAndDay = 5;
// The test is a strict greater-than: 300 days bring no child, 301 may.
constexpr int kDaysBeforeChild = 300;
// Day-tick flags: no festivals, and the world redrawn every day of a short
// rest, only on the 30th of a month in a long one.
constexpr int kShortRestFlags = DayTickNoFestivals | 1;
constexpr int kLongRestFlags = DayTickNoFestivals | 30;

// The player is at home while it lives, whatever ends the days.
class RestingAtHome {
public:
    // Needs the towns and the world to exist, as neither pointer is tested.
    explicit RestingAtHome(CGame& game) : m_game(game)
    {
        m_game.m_pTowns->HideTownView();
        m_game.m_pWorld->RestingAtHome = 1;
    }
    // Undoes the constructor in reverse order, also when AdvanceDays leaves by an exception.
    ~RestingAtHome()
    {
        m_game.m_pWorld->RestingAtHome = 0;
        m_game.m_pTowns->ShowTownView(1);
    }
    // A copy would run the destructor a second time and end the rest too early.
    RestingAtHome(const RestingAtHome&) = delete;
    RestingAtHome& operator=(const RestingAtHome&) = delete;

private:
    CGame& m_game;
};

}  // namespace

CHouseRestPage::CHouseRestPage() : CFacilityPage(163) {}

void CHouseRestPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kDaysUpDown, m_wndDays);
}

BOOL CHouseRestPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    CGame* game = Game();
    if (game && m_nPlayer >= 0) {
        CString text;
        text.Format("%ld", static_cast<long>(game->m_pRoster->Record(m_nPlayer).Gold));
        SetDlgItemText(kGold, text);
    }
    // The range goes in before the position, because an up-down control holds its position within
    // its range.
    m_wndDays.SetRange(kFewestDays, kMostDays);
    m_wndDays.SetPos(Days);
    // Each showing starts from the whole year: this call sets Days to 365, whatever was chosen
    // before.
    OnWholeYear();
    if (game && game->m_pTowns) game->m_pTowns->RedrawTownView(1);
    CheckRadioButton(kWholeYear, kChooseDays, WholeYear == 1 ? kWholeYear : kChooseDays);
    ShowCost();
    return 1;
}

void CHouseRestPage::EnableDays(bool enable)
{
    for (int id : {kDaysEdit, kDaysUpDown}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
    }
}

void CHouseRestPage::OnWholeYear()
{
    WholeYear = 1;
    Days = kMostDays;
    m_wndDays.SetPos(kMostDays);
    ShowCost();
    EnableDays(false);
}

void CHouseRestPage::OnChooseDays()
{
    // Days must be set before ShowCost, which reads it for the estimate.
    WholeYear = 0;
    Days = kChosenDays;
    m_wndDays.SetPos(kChosenDays);
    ShowCost();
    EnableDays(true);
}

void CHouseRestPage::OnDaysChanged()
{
    // An edit control also sends EN_CHANGE when the program sets its text, so changes on a hidden
    // page are ignored.
    if (!IsWindowVisible()) return;
    bool number = false;
    Days = ReadTypedNumber(kDaysEdit, m_wndDays, kFewestDays, kMostDays, kChosenDays, "可休養的日數是%d日到%d日。",
                           number);
    // Without a number the last estimate stays on display.
    if (number) ShowCost();
}

void CHouseRestPage::ShowCost()
{
    CGame* game = Game();
    if (!game || !game->m_pRoster) return;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    // Every resident and party member costs 5 a day: two residents and a party of three for 30
    // days make 5 * 30 * 5 = 750.
    const long long cost = static_cast<long long>(roster.CountHouseResidents() + party.MemberCount) * Days
                           * kCostPerHeadAndDay;
    Cost = static_cast<int>(cost);
    CString text;
    text.Format("%ld", static_cast<long>(Cost));
    SetDlgItemText(kCost, text);
}

void CHouseRestPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    const CWorld& world = *game->m_pWorld;
    // The world is a live reference, so the starting date has to be copied before RestDays moves
    // it on.
    const int year = world.GetYear();
    const int month = world.GetMonth();
    const int day = world.GetDay();
    bool rest = true;
    // Lack of gold only raises a question, and a yes still starts the rest. It is tested first, so
    // a whole year that costs too much brings this question and not the second one.
    if (Cost > game->m_pRoster->Record(m_nPlayer).Gold)
        rest = AskYesNo("費用不足，要休養嗎？");
    else if (Days >= kMostDays)
        rest = AskYesNo("休養一整年嗎？");
    if (rest) {
        RestDays();
        // Days is the length asked for, not the days that passed, so a rest cut short gets here
        // too.
        if (Days > kDaysBeforeChild) TryForChild(year, month, day);
    }
    ShowCost();
}

void CHouseRestPage::RestDays()
{
    CGame& game = *Game();
    const RestingAtHome resting(game);
    // The default of 30 days is also the border between short and long: 30 redraws the world
    // daily, 31 monthly. Changing the constant moves both.
    game.m_pWorld->AdvanceDays(Days, Days <= kChosenDays ? kShortRestFlags : kLongRestFlags);
}

void CHouseRestPage::TryForChild(int year, int month, int day)
{
    CGame& game = *Game();
    CCharRoster& roster = *game.m_pRoster;
    const CWorld& world = *game.m_pWorld;
    const int spouse = roster.Record(m_nPlayer).Spouse;
    // Without a spouse the roster is not asked at all.
    if (spouse < 0 || !roster.TryForChild(m_nPlayer, spouse)) return;
    // Goes through the player's children until -1; one still aged 0 rules out another birth.
    for (int n = 0, child; (child = roster.FindChild(m_nPlayer, n)) != -1; ++n) {
        if (roster.Record(child).Age == 0) return;
    }
    // The index counts from 0 and is raised by 1 for CreateChild. A rest that ends in month 5
    // gives (5 + 8) % 12 = 1 up to (5 + 11) % 12 = 4, that is February to May.
    const int monthIndex = (world.GetMonth() + RandomRange(8, 11)) % 12;
    const int length = CWorld::DaysPerMonth[monthIndex];
    int birthDay = RandomRange(1, length);
    // A rest cut short within the month it began: the child is born no
    // earlier than the rest began, and no later than it ended, on a day its
    // month has.
    const int lastDay = world.GetDay();
    if (world.GetYear() == year && world.GetMonth() == month && (birthDay < day || birthDay > lastDay))
        birthDay = std::min(RandomRange(day, lastDay), length);
    if (roster.CreateChild(m_nPlayer, spouse, monthIndex + 1, birthDay) != 0) {
        if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
    }
}

BOOL CHouseRestPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kDaysEdit && code == EN_CHANGE) {
        OnDaysChanged();
        return 1;
    }
    if (id == kWholeYear && code == BN_CLICKED) {
        OnWholeYear();
        return 1;
    }
    if (id == kChooseDays && code == BN_CLICKED) {
        OnChooseDays();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
