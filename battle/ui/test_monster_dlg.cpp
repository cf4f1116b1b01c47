/*
 * Collects the opponents for a test battle in Mode, Number and Region. OnInitDialog shows these
 * members in the controls, and OnCommand updates them on each click or edit, so they are current
 * whenever the dialog closes.
 */
#include "battle/ui/test_monster_dlg.h"

#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr UINT kTemplate = 450;
constexpr int kFormationButton = 1058;
constexpr int kMonsterButton = 1059;
constexpr int kNumberEdit = 1011;

// The region buttons, by region.
constexpr int kRegionButtons[4] = {1061, 1062, 1063, 1060};

}  // namespace

CTestMonsterDlg::CTestMonsterDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CTestMonsterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Shown again after a refusal, the dialog keeps what was entered last.
    CheckDlgButton(kFormationButton, Mode == 0);
    CheckDlgButton(kMonsterButton, Mode != 0);
    for (int region = 0; region < 4; ++region) CheckDlgButton(kRegionButtons[region], region == Region);
    SetDlgItemInt(kNumberEdit, Number, 1);
    return 1;
}

BOOL CTestMonsterDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kNumberEdit && code == EN_CHANGE) {
        BOOL typed = 0;
        // The number is read as signed. Text that isn't a number, such as an emptied box, leaves
        // typed at 0 and stores 0.
        const int value = static_cast<int>(GetDlgItemInt(kNumberEdit, &typed, 1));
        Number = typed ? value : 0;
        return 1;
    }
    if (code == BN_CLICKED) {
        if (id == kFormationButton || id == kMonsterButton) {
            Mode = id == kFormationButton ? 0 : 1;
            return 1;
        }
        // The button ids don't follow the region order: 1060 is region 3 and 1061 is region 0, so
        // the region is found through the table.
        for (int region = 0; region < 4; ++region) {
            if (id != kRegionButtons[region]) continue;
            Region = region;
            return 1;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
