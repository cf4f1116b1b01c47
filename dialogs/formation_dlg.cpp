/*
 * Edits a working grid, m_Cells, through nine drop-down lists, each offering the members in party
 * order, so that a list's row number is the member's party position. LoadCells takes the stored
 * grid or a default one, SelectCells shows it, OnSelChangeCell keeps grid and lists in step, and
 * OnOK writes the grid to the roster. The lists must be freshly filled before SelectCells runs,
 * since it selects rows by number and skips empty cells.
 */
#include "dialogs/formation_dlg.h"

#include <cstdint>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CFormationDlg, CBaseDlg)

namespace {

constexpr int kFirstCellList = 1014;
constexpr int kClear = 1012;

PartyRecord PlayerParty(CGame* game)
{
    // The -1 prefill makes a missing game or roster read as an empty party, so callers need no
    // null check of their own.
    PartyRecord party{};
    for (int32_t& member : party.Members) member = -1;
    for (int32_t& cell : party.Formation) cell = -1;
    if (game && game->m_pRoster) game->m_pRoster->GetPlayerParty(party);
    return party;
}

}  // namespace

void CFormationDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    for (int cell = 0; cell < kCells; ++cell) DDX_Control(pDX, kFirstCellList + cell, m_wndCells[cell]);
}

void CFormationDlg::InitContents()
{
    ResetCombos();
    for (int cell = 0; cell < kCells; ++cell) FillCombo(cell);
    LoadCells();
    SelectCells();
}

int CFormationDlg::Refresh(unsigned mask)
{
    if (!(mask & UPDATE_PARTY_CHANGED)) return 0;
    // Reloading drops placements not yet confirmed, as they may name a member who has left.
    InitContents();
    return 1;
}

void CFormationDlg::ResetCombos()
{
    for (CComboBox& list : m_wndCells) list.ResetContent();
}

void CFormationDlg::FillCombo(int cell)
{
    const PartyRecord party = PlayerParty(GetGame());
    for (int i = 0; i < party.MemberCount && i < 6; ++i) AddMemberName(cell, party.Members[i]);
}

void CFormationDlg::AddMemberName(int cell, int index)
{
    CString name;
    name.Format("%s", static_cast<const char*>(GetGame()->m_pRoster->GetName(index)));
    m_wndCells[cell].AddString(name);
}

void CFormationDlg::PlaceByDefault()
{
    const PartyRecord party = PlayerParty(GetGame());
    for (int cell = 0; cell < 6; ++cell) m_Cells[cell] = party.Members[cell];
    for (int cell = 6; cell < kCells; ++cell) m_Cells[cell] = -1;
}

void CFormationDlg::LoadCells()
{
    const PartyRecord party = PlayerParty(GetGame());
    bool stored = false;
    for (int cell = 0; cell < kCells; ++cell) {
        m_Cells[cell] = party.Formation[cell];
        // One occupied cell is enough to count as a stored formation; the default is used only
        // when all nine are -1.
        if (m_Cells[cell] != -1) stored = true;
    }
    if (!stored) PlaceByDefault();
}

void CFormationDlg::SelectCells()
{
    for (int cell = 0; cell < kCells; ++cell) {
        if (m_Cells[cell] == -1) continue;
        const int row = PartyPosition(m_Cells[cell]);
        if (row < 6) SelectComboRow(cell, row);
    }
}

int CFormationDlg::PartyPosition(int index) const
{
    const PartyRecord party = PlayerParty(GetGame());
    for (int i = 0; i < party.MemberCount && i < 6; ++i)
        if (party.Members[i] == index) return i;
    return 6;
}

void CFormationDlg::ResetCombo(int cell)
{
    m_wndCells[cell].ResetContent();
    FillCombo(cell);
}

void CFormationDlg::SelectComboRow(int cell, int row) { m_wndCells[cell].SetCurSel(row); }

// Keeps a member from standing in two cells by swapping. With member 4 in cell 0 and 7 in cell 1,
// choosing 7 in cell 0 puts 4 into cell 1 and selects its row there; had cell 0 been empty, cell 1
// would become -1 and its list be refilled to show nothing. SetCurSel sends no CBN_SELCHANGE, so
// the correction does not re-enter this method.
void CFormationDlg::OnSelChangeCell(int cell)
{
    const int row = m_wndCells[cell].GetCurSel();
    if (row < 0) return;
    const PartyRecord party = PlayerParty(GetGame());
    if (row >= 6 || row >= party.MemberCount) return;
    const int chosen = party.Members[row];
    int former = -1;
    for (int c = 0; c < kCells; ++c)
        if (m_Cells[c] == chosen) former = c;
    if (former != -1 && former != cell) {
        const int occupant = m_Cells[cell];
        m_Cells[former] = occupant;
        if (occupant == -1) {
            ResetCombo(former);
        } else {
            SelectComboRow(former, PartyPosition(occupant));
        }
    }
    m_Cells[cell] = chosen;
}

void CFormationDlg::OnOK()
{
    CGame* game = GetGame();
    if (game && game->m_pRoster) {
        // Cell 5, for example, is rank 1, column 2; SetFormationCell takes the column first.
        for (int rank = 0; rank < 3; ++rank)
            for (int column = 0; column < 3; ++column)
                game->m_pRoster->SetFormationCell(column, rank, m_Cells[rank * 3 + column]);
    }
    CBaseDlg::OnOK();
}

// Only the working copy changes here; the roster keeps its formation until OnOK.
void CFormationDlg::OnClear()
{
    ResetCombos();
    for (int cell = 0; cell < kCells; ++cell) FillCombo(cell);
    PlaceByDefault();
    SelectCells();
}

BOOL CFormationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (id >= kFirstCellList && id < kFirstCellList + kCells && HIWORD(wParam) == CBN_SELCHANGE) {
        OnSelChangeCell(id - kFirstCellList);
        return 1;
    }
    if (id == kClear && HIWORD(wParam) == BN_CLICKED) {
        OnClear();
        return 1;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}
