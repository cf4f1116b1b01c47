// The frame's part of a saved game's window layout: the tool bar's and the
// tool palette's state in the placement slots of rows 1 and 2, which have no
// windows of their own; and a new adventurer's windows where no saved layout
// places them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "platform/geometry.h"
#include "platform/tool_bar.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "shell/frame_mode.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

// A bar's state as it lies in a placement slot.
struct BarState {
    uint32_t barStyle;     // its alignment bits tell the docking side
    uint32_t floating;     // 1 when the bar floats
    uint32_t windowStyle;  // WS_VISIBLE when shown
    int32_t unused[4];     // never written
    int32_t left, top, right, bottom;  // on the screen (the floating frame's when it floats)
};
static_assert(sizeof(BarState) == sizeof(PlacementSlot), "a bar's state fills one placement slot");
static_assert(offsetof(BarState, floating) == 4 && offsetof(BarState, windowStyle) == 8 &&
                  offsetof(BarState, left) == 28,
              "the bar's fields lie where the saved layout keeps them");

constexpr int kToolBarSlot = 1;
constexpr int kPaletteSlot = 2;

BarState ReadBarState(const PlacementSlot& slot)
{
    BarState state;
    std::memcpy(&state, &slot, sizeof state);
    return state;
}

void WriteBarState(PlacementSlot& slot, const CToolBar& bar)
{
    BarState state = ReadBarState(slot);  // the unused words stay as they are
    state.barStyle = bar.GetBarStyle();
    state.floating = bar.IsFloating() ? 1 : 0;
    state.windowStyle = bar.IsWindowVisible() ? static_cast<uint32_t>(WS_VISIBLE) : 0u;
    RECT rect;
    bar.GetWindowRect(&rect);
    state.left = rect.left;
    state.top = rect.top;
    state.right = rect.right;
    state.bottom = rect.bottom;
    std::memcpy(&slot, &state, sizeof state);
}

// Floats the bar at its saved top-left, or docks it on its saved side.
void PlaceBar(CToolBar& bar, const BarState& state)
{
    RECT rect{state.left, state.top, state.right, state.bottom};
    ClampRectToScreen(rect);
    if (state.floating) {
        bar.FloatAt(POINT{rect.left, rect.top});
        return;
    }
    if (state.barStyle & CBRS_ALIGN_LEFT)
        bar.DockAt(CBRS_ALIGN_LEFT);
    else if (state.barStyle & CBRS_ALIGN_RIGHT)
        bar.DockAt(CBRS_ALIGN_RIGHT);
    else if (state.barStyle & CBRS_ALIGN_BOTTOM)
        bar.DockAt(CBRS_ALIGN_BOTTOM);
    else
        bar.DockAt(CBRS_ALIGN_TOP);
}

}  // namespace

WindowPlacements* CMainFrame::CollectWindowLayout()
{
    CWindowManager* manager = Manager();
    if (!manager) return nullptr;
    WindowPlacements* block = manager->CollectPlacements();
    WriteBarState(block->slots[kToolBarSlot], m_wndToolBar);
    WriteBarState(block->slots[kPaletteSlot], m_wndToolPalette);
    if (!m_wndToolPalette.IsFloating()) m_bPalettePlaced = 1;
    return block;
}

void CMainFrame::RestoreWindowLayout()
{
    CWindowManager* manager = Manager();
    if (!manager) return;
    manager->RestorePlacements();
    const BarState toolBar = ReadBarState(manager->m_pPlacements->slots[kToolBarSlot]);
    if (toolBar.windowStyle & WS_VISIBLE) {
        PlaceBar(m_wndToolBar, toolBar);
        m_wndToolBar.ShowWindow(true);
    } else {
        m_wndToolBar.ShowWindow(false);
    }
    const BarState palette = ReadBarState(manager->m_pPlacements->slots[kPaletteSlot]);
    m_bPaletteWanted = palette.windowStyle & WS_VISIBLE ? 1 : 0;
    if (m_bPaletteWanted) {
        PlaceBar(m_wndToolPalette, palette);
        m_wndToolPalette.ShowWindow(true);
        m_bPalettePlaced = 1;
    }
    RecalcLayout();
}

void CMainFrame::OpenPlayWindows()
{
    for (UINT window : {ID_WINDOW_VISUAL, ID_WINDOW_INFO, ID_WINDOW_MAP, ID_WINDOW_STATUS_ALL})
        SendMessage(WM_COMMAND, window);
    if (CWindowManager* manager = Manager()) manager->UncoverPicture();
}
