// The window manager's life and its look-ups. The frame's tests replace this
// file and window_refresh.cpp as a whole.
#include "shell/window_manager.h"

#include "base/memory_block.h"
#include "game/screen.h"
#include "platform/wnd.h"
#include "shell/visual_wnd.h"

// Allocates the placement block before Reset, which ends by zeroing it, then makes the fonts. The
// slot array m_windows starts out null, so the first Reset finds nothing to close. The look-ups
// only read that array and answer null or -1 when nothing fits.
CWindowManager::CWindowManager(CGame* game) : m_pGame(game)
{
    m_pPlacements = static_cast<WindowPlacements*>(AllocBlock(sizeof(WindowPlacements)));
    Reset();
    m_fontLarge.CreateFont(-16, kWindowFontFace);
    m_fontMedium.CreateFont(-14, kWindowFontFace);
    m_fontSmall.CreateFont(-12, kWindowFontFace);
}

CWindowManager::~CWindowManager()
{
    // Windows close while the block still exists, because SavePlacement writes through
    // m_pPlacements without testing it.
    CloseAll();
    FreeBlock(m_pPlacements);
    m_pPlacements = nullptr;
}

CWnd* CWindowManager::GetOpenWindow(int row) const
{
    return row >= 0 && row < kWindowRowCount ? m_windows[row] : nullptr;
}

CVisualWnd* CWindowManager::GetVisualWnd() const { return dynamic_cast<CVisualWnd*>(m_windows[WND_VISUAL]); }

int CWindowManager::FindRow(const CWnd* window) const
{
    for (int row = 0; row < kWindowRowCount; ++row) {
        // Without the test for null, a null window would match the first empty slot; as it is,
        // FindRow(nullptr) gives -1.
        if (window && m_windows[row] == window) return row;
    }
    return -1;
}
