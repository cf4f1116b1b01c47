// The main frame. Only the frame mode and the repaint that the world uses are
// here yet.
#pragma once

#include "platform/win_types.h"
#include "platform/wnd.h"

// What the player is doing; every subsystem reads the frame's m_nMode.
enum FrameMode : int {
    ModeTitle = 0,
    ModeNoGame = 1,
    ModeNewGame = 2,
    ModeTown = 3,
    ModeDungeon = 4,
    ModeBattle = 5,
    ModeOutsideTown = 6,
    ModeStopped = 7,
    ModeDividingLoot = 8,
    ModeModal = 9,
    ModeTravelling = 10,
    ModeMinstrel = 11,
    ModeDungeonHold = 12,
    ModeTournament = 13,
    ModeArena = 14,
};

class CMainFrame : public CWnd {
public:
    // Marks the whole frame for repainting, and repaints what is marked at once.
    void Invalidate(platform::BOOL erase = 1);
    void UpdateWindow();

    int m_nMode = ModeTitle;  // FrameMode
};
