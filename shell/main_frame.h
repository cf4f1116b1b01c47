// The main frame. Only the frame mode that the game state reads is here yet.
#pragma once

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

class CMainFrame {
public:
    int m_nMode = ModeTitle;  // FrameMode
};
