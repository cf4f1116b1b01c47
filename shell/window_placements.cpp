// The placements of the game's windows, saved and restored with the game.
#include <algorithm>
#include <cstring>

#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/base_child_wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

// Carries window positions between the live windows and m_pPlacements, the block that goes into
// the saved game, with the order of the open children in m_nOpenRows. CollectPlacements fills both
// before a save and RestorePlacements reads both after a load, so the two must belong together.
// Children keep a full system placement; dialogs and framed sheets keep only their top-left
// corner, through SavePlacement and RestorePlacement. A zeroed slot and a count of -1 stand for
// nothing saved.
void CWindowManager::ResetPlacements()
{
    std::memset(m_pPlacements, 0, sizeof(WindowPlacements));
    m_nOpenCount = -1;
}

WindowPlacements* CWindowManager::CollectPlacements()
{
    for (int row = 0; row < kWindowRowCount; ++row) {
        PlacementSlot& slot = m_pPlacements->slots[row];
        slot.length = sizeof(PlacementSlot);
        // Written for each row first, so that rows without a window carry the mark
        // RestorePlacements skips. Left and top aren't cleared: a closed dialog keeps the corner
        // it last saved.
        slot.flags = kPlacementNotOpen;
        CWnd* window = m_windows[row];
        if (!window || !window->GetSafeHwnd()) continue;
        switch (WindowKindOf(row)) {
        case WND_KIND_CHILD: {
            WINDOWPLACEMENT placement;
            static_cast<CBaseChildWnd*>(window)->GetWindowPlacement(&placement);
            // Keeps this one flag and drops the others; either value replaces the not-open mark.
            slot.flags = placement.flags & WPF_RESTORETOMAXIMIZED ? 2 : 0;
            slot.showCmd = placement.showCmd;
            slot.minX = placement.ptMinPosition.x;
            slot.minY = placement.ptMinPosition.y;
            slot.maxX = placement.ptMaxPosition.x;
            slot.maxY = placement.ptMaxPosition.y;
            slot.left = placement.rcNormalPosition.left;
            slot.top = placement.rcNormalPosition.top;
            slot.right = placement.rcNormalPosition.right;
            slot.bottom = placement.rcNormalPosition.bottom;
            break;
        }
        case WND_KIND_MODELESS_DIALOG: SavePlacement(window, row); break;
        case WND_KIND_FRAMED_SHEET: SavePlacement(window->GetParent(), row); break;
        default: break;
        }
    }
    // Bytes of 0xFF make each entry -1, which the range check in RestorePlacements rejects.
    std::memset(m_nOpenRows, 0xFF, sizeof m_nOpenRows);
    m_nOpenCount = 0;
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    for (CMDIChildWnd* child : CMDIChildWnd::GetChildren(frame)) {
        auto* base = dynamic_cast<CBaseChildWnd*>(child);
        if (base && m_nOpenCount < kWindowRowCount) m_nOpenRows[m_nOpenCount++] = base->m_nRow;
    }
    return m_pPlacements;
}

void CWindowManager::RestorePlacements()
{
    // Bottom first, so that the windows lie over one another as they did.
    for (int i = std::min<int>(m_nOpenCount, kWindowRowCount) - 1; i >= 0; --i) {
        const int row = m_nOpenRows[i];
        // The rows come from a saved game, so they are checked before they index anything. With a
        // count of -1 the loop starts at -2 and its body doesn't run.
        if (row < 0 || row >= kWindowRowCount || WindowKindOf(row) != WND_KIND_CHILD) continue;
        PlacementSlot& slot = m_pPlacements->slots[row];
        auto* child = dynamic_cast<CBaseChildWnd*>(m_windows[row]);
        if (slot.flags == kPlacementNotOpen || !child) continue;
        if (!child->m_pLayout) {
            // The style below needs a layout to live in. Owned leaves its deletion to the window.
            child->m_pLayout = new CWndLayout;
            child->m_pLayout->Owned = 1;
        }
        // Creates the window hidden, so that it doesn't flash up at its default place before
        // SetWindowPlacement moves and shows it. The style is put back afterwards for later
        // openings.
        child->m_pLayout->Style &= ~WS_VISIBLE;
        ShowChild(row);
        slot.length = sizeof(PlacementSlot);
        WINDOWPLACEMENT placement;
        placement.flags = slot.flags;
        // A damaged saved game's command that would hide the window, or
        // names none, shows it: a hidden child could not be found again.
        placement.showCmd = IsShowingCommand(slot.showCmd) ? slot.showCmd : static_cast<UINT>(SW_SHOWNORMAL);
        placement.ptMinPosition = POINT{slot.minX, slot.minY};
        placement.ptMaxPosition = POINT{slot.maxX, slot.maxY};
        placement.rcNormalPosition = RECT{slot.left, slot.top, slot.right, slot.bottom};
        child->SetWindowPlacement(&placement);
        child->m_pLayout->Style |= WS_VISIBLE;
    }
}

void CWindowManager::SavePlacement(CWnd* window, int row)
{
    CWnd* main = AfxGetMainWnd();
    if (!window || !main || row < 0 || row >= kWindowRowCount || !window->GetSafeHwnd()) return;
    RECT rect;
    window->GetWindowRect(&rect);
    // Stored relative to the main frame, so the position still fits after the frame itself has
    // moved.
    main->ScreenToClient(&rect);
    m_pPlacements->slots[row].left = rect.left;
    m_pPlacements->slots[row].top = rect.top;
}

void CWindowManager::RestorePlacement(CWnd* window, int row, int width, int height)
{
    CWnd* main = AfxGetMainWnd();
    if (!window || !main || row < 0 || row >= kWindowRowCount) return;
    const PlacementSlot& slot = m_pPlacements->slots[row];
    // A corner of 0, 0 is what ResetPlacements leaves, so it counts as no saved position and the
    // window stays where it is.
    if (slot.left == 0 && slot.top == 0) return;
    // The size comes from the caller because only the corner was saved: a corner of 40, 30 with a
    // size of 200 by 100 gives 40, 30, 240, 130.
    RECT rect{slot.left, slot.top, slot.left + width, slot.top + height};
    main->ClientToScreen(&rect);
    // The shift works on the full rectangle, which is why width and height are needed although
    // only the corner is set.
    ShiftRectIntoFrame(rect);
    window->SetWindowPos(rect.left, rect.top);
}
