#include "partyporter/char_detail_wnd.h"

// Not built yet.
void CCharDetailWnd::Show(CWnd*, int slot, const CCharRoster* roster)
{
    m_nSlot = slot;
    m_pRoster = roster;
}

// Not built yet.
void CCharDetailWnd::Close() {}

// Not built yet.
bool CCharDetailWnd::IsOpen() const
{
    return false;
}
