/*
 * Lists the player's children under 16 who live at the family home and lets a course be picked for
 * them. Activation copies their present classes from the roster into Course, the radio buttons
 * change only that copy, and OnOK writes it back to the records. The list box, m_rows and Course
 * share one row number, so they have to be filled in step. Choices not confirmed are lost when the
 * page is activated again.
 */
#include "dialogs/house_education_page.h"

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

using namespace platform;

// The position in this table is the course number; the ids are not consecutive, so code must go
// through the table rather than compute an id.
const int CourseRadioIds[5] = {1076, 1035, 1036, 1077, 1081};

namespace {

constexpr int kList = 1075;
constexpr int kGold = 1032;
constexpr int kFee = 1038;
constexpr int kDetails = 1013;
constexpr int kAdultAge = 16;

}  // namespace

CHouseEducationPage::CHouseEducationPage() : CFacilityPage(463)
{
    m_rows.Clear();
    for (int& course : Course) course = ClassUndecided;
}

CHouseEducationPage::~CHouseEducationPage()
{
    // Closes the status popup that OnDetails may have opened, so it does not outlive the page.
    if (CWindowManager* manager = Manager()) manager->CloseWindow(WND_STATUS_POPUP);
}

void CHouseEducationPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

BOOL CHouseEducationPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_wndList.ResetContent();
    m_rows.Clear();
    for (int& course : Course) course = ClassUndecided;
    CGame* game = Game();
    if (game && m_nPlayer >= 0) {
        const CCharRoster& roster = *game->m_pRoster;
        for (int index = 0; index < 256; ++index) {
            if (!roster.IsUsed(index)) continue;
            const CharRecord& record = roster.Record(index);
            // A child of 15 is listed and one of 16 is not. The last test keeps the row number
            // inside the 256 entries of Course.
            if (record.Lodging != LodgingFamilyHome || record.Age >= kAdultAge || !roster.IsFamily(m_nPlayer, index)
                || m_rows.count >= 256)
                continue;
            // Must come before Push, which raises the count: the first child found gets Course[0]
            // and row 0.
            Course[m_rows.count] = record.FirstClass;
            m_wndList.AddString(roster.GetName(index));
            m_rows.Push(index);
        }
    }
    OnSelect();
    return 1;
}

// With no row chosen, the selection is reset and the radios are disabled, so a course can't be
// picked for nobody.
void CHouseEducationPage::OnSelect()
{
    const int row = m_wndList.GetCurSel();
    if (row < 0) {
        m_rows.selectedId = -1;
        m_rows.selectedRow = -1;
    } else {
        m_rows.Select(row);
    }
    for (int id : CourseRadioIds) {
        if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(row >= 0);
    }
    ShowFigures();
}

void CHouseEducationPage::ShowFigures()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    CString text;
    text.Format("%ld", static_cast<long>(game->m_pRoster->Record(m_nPlayer).Gold));
    SetDlgItemText(kGold, text);
    const int row = m_rows.selectedRow;
    const int course = row >= 0 && row < 256 ? Course[row] : -1;
    // The fee table is indexed by the course, so a value outside the known range shows a fee of 0
    // instead of being looked up.
    const bool known = course >= ClassWarrior && course <= ClassUndecided;
    text.Format("%ld", static_cast<long>(row >= 0 && known ? SchoolFeeTable[course] : 0));
    SetDlgItemText(kFee, text);
    if (row < 0) return;
    // Sets or clears all five buttons, so exactly the one matching the course is checked; an
    // undecided child outside these five leaves none checked.
    for (int c = 0; c < 5; ++c) CheckDlgButton(CourseRadioIds[c], c == course ? 1 : 0);
}

void CHouseEducationPage::OnCourse(int course)
{
    const int row = m_rows.selectedRow;
    if (row < 0 || row >= 256) return;
    Course[row] = course;
    ShowFigures();
}

// Writes the rows back whether or not they were changed, giving both class fields the same course.
// No gold is taken here.
void CHouseEducationPage::OnOK()
{
    CGame* game = Game();
    if (!game) return;
    CCharRoster& roster = *game->m_pRoster;
    for (int row = 0; row < m_rows.count; ++row) {
        CharRecord& child = roster.Record(m_rows.ids[row]);
        child.FirstClass = Course[row];
        child.SecondClass = Course[row];
    }
}

void CHouseEducationPage::OnDetails()
{
    if (m_rows.selectedId < 0) return;
    if (CWindowManager* manager = Manager()) manager->ShowStatusPopup(m_rows.selectedId, WS_SYSMENU);
}

BOOL CHouseEducationPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kList && code == LBN_SELCHANGE) {
        OnSelect();
        return 1;
    }
    if ((id == kDetails && code == BN_CLICKED) || (id == kList && code == LBN_DBLCLK)) {
        OnDetails();
        return 1;
    }
    if (code == BN_CLICKED) {
        // The position of the clicked radio, not its id, is passed on as the course.
        for (int c = 0; c < 5; ++c) {
            if (id == CourseRadioIds[c]) {
                OnCourse(c);
                return 1;
            }
        }
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
