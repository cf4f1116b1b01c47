/*
 * Lets the player pick one of four classes for each of a child's two levels. Every click is
 * written straight into the roster record, so closing the dialog has nothing left to store.
 * Opening it already sets both levels to warrior, in step with the two radio buttons it checks. A
 * click then runs from OnCommand to SetClass, which updates the values that depend on the class.
 */
#include "dialogs/child_level_dlg.h"

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/window_styles.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

// The radio buttons of warrior, magic, priest and thief for each level.
constexpr int kFirstLevel[4] = {1078, 1037, 1038, 1079};
// The array index is the class value stored: a click on 1040 matches index 2, so SecondClass
// becomes 2.
constexpr int kSecondLevel[4] = {1080, 1039, 1040, 1081};
constexpr int kDetails = 1082;

}  // namespace

CChildLevelDlg::CChildLevelDlg(int child, CWnd* parent)
    : CDialog(465, parent), Child(child), Roster(GetGame() ? GetGame()->m_pRoster : nullptr)
{
}

BOOL CChildLevelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (Roster && Child >= 0 && Child < kRosterSize) {
        Roster->Record(Child).FirstClass = ClassWarrior;
        Roster->Record(Child).SecondClass = ClassWarrior;
    }
    CheckDlgButton(kFirstLevel[0], 1);
    CheckDlgButton(kSecondLevel[0], 1);
    return 1;
}

BOOL CChildLevelDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        for (int cls = 0; cls < 4; ++cls) {
            if (id == kFirstLevel[cls] || id == kSecondLevel[cls]) {
                SetClass(id == kFirstLevel[cls], cls);
                return 1;
            }
        }
        if (id == kDetails) {
            if (CWindowManager* manager = Manager()) manager->ShowStatusPopup(Child, WS_SYSMENU);
            return 1;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CChildLevelDlg::SetClass(bool first, int cls)
{
    if (!Roster || Child < 0 || Child >= kRosterSize) return;
    CharRecord& record = Roster->Record(Child);
    (first ? record.FirstClass : record.SecondClass) = cls;
    // The order matters: the maxima are recalculated for the new class, read back, and only then
    // copied into current HP and MP.
    Roster->RecalcMaxHPMP(Child);
    int maxima[2];
    Roster->GetMaxHPMP(maxima, Child);
    Roster->SetHPMP(Child, maxima[0], maxima[1]);
    Roster->RecalcCombatValues(Child);
    Screen().RefreshWindows(UPDATE_STATE);
}
