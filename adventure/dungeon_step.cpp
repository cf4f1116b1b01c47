// The dungeon walk's commands and its step.
#include "adventure/dungeon.h"
#include "game/screen.h"

void CDungeon::Step()
{
    // Not built yet. The party doesn't move.
}

int CDungeon::SetCommand(int command)
{
    if (m_nTimedCounter > 0) return m_nTimedCounter;
    m_nPreviousCommand = m_nCommand;
    m_nCommand = command;
    if (command == CommandIdle) m_bWalkWhileHeld = 0;
    return 0;
}

void CDungeon::CancelLockPicking()
{
    if (m_nCommand != CommandPickLock || m_nTimedCounter <= 0) return;
    m_nPose = 1;
    DrawView(1);
    Screen().EndWaitCursor();
    m_nTimedCounter = 0;
    m_nCommand = CommandIdle;
}
