/*
 * Lists the towns the wind orb offers and gives the choice back as a row number. FillRows adds
 * each town to the list box and to m_RowTowns together, so a list row serves directly as an array
 * index and the two must stay in the same order. OnSelect stores the row, and after OnOK the
 * caller turns m_nChosen into a town through GetRowTown.
 */
#include "adventure/ui/wind_orb_dlg.h"

#include "adventure/town_manager.h"
#include "game/game.h"
#include "game/world.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

namespace {

constexpr UINT kTemplate = 464;
constexpr int kTownList = 1000;

}  // namespace

CWindOrbDlg::CWindOrbDlg(CWnd* parent) : CDialog(kTemplate, parent)
{
    for (int& town : m_RowTowns) town = -1;
}

void CWindOrbDlg::AddRow(int town)
{
    // Rows past the seventeenth aren't stored; GetRowTown gives -1 for them, which keeps OK
    // disabled.
    if (m_nRowCount < 17) m_RowTowns[m_nRowCount++] = town;
}

int CWindOrbDlg::GetRowTown(int row) const { return (row >= 0 && row < 17) ? m_RowTowns[row] : -1; }

void CWindOrbDlg::FillRows()
{
    for (int& town : m_RowTowns) town = -1;
    m_nRowCount = 0;
    m_nChosen = -1;
    auto* list = GetSafeHwnd() ? static_cast<CListBox*>(GetDlgItem(kTownList)) : nullptr;
    if (list) list->ResetContent();
    const CGame* game = GetGame();
    if (!game || !game->m_pTowns || !game->m_pWorld) return;
    const CTownManager& towns = *game->m_pTowns;
    for (int town = 0; town < kFairyTown; ++town) {
        const int nation = towns.GetTownNation(town);
        // The range test comes first, so Passes is read only for nations 0 to 3.
        const bool pass = nation >= 0 && nation < 4 && game->m_pWorld->Passes[nation] == 1;
        if (towns.HasCastle(town) && !pass) continue;
        CString place;
        CWorld::GetNationName(place, nation);
        place += "國";
        CString name;
        GetTownName(name, town);
        CString text;
        text.Format("%-12s %-14s", place.GetString(), name.GetString());
        if (list) list->AddString(text);
        AddRow(town);
    }
}

BOOL CWindOrbDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillRows();
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(0);
    return 1;
}

void CWindOrbDlg::OnSelect()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kTownList));
    // OK goes off before the selection is read, so it stays off when no row is selected.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(0);
    const int row = list ? list->GetCurSel() : -1;
    if (row < 0) return;
    m_nChosen = row;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(GetRowTown(row) >= 0 ? 1 : 0);
}

BOOL CWindOrbDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kTownList && HIWORD(wParam) == LBN_SELCHANGE) {
        OnSelect();
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CWindOrbDlg::OnOK()
{
    if (m_nChosen < 0 || GetRowTown(m_nChosen) < 0) return;
    EndDialog(IDOK);
}

void CWindOrbDlg::OnCancel()
{
    // Makes GetRowTown(m_nChosen) give -1 after a cancel.
    m_nChosen = -1;
    EndDialog(IDCANCEL);
}
