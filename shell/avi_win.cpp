#include "shell/avi_win.h"

#include "base/sound_manager.h"
#include "shell/main_frame.h"

CAviWin::CAviWin(int, int, int) {}

bool CAviWin::PlayMovie(const char*)
{
    CMainFrame* frame = CMainFrame::Instance();
    CSoundManager* sounds = frame ? frame->m_pSoundManager : nullptr;
    const bool soundLibrary = sounds && sounds->HasSoundLibrary();
    if (soundLibrary) sounds->SuspendDevice();
    // Not built yet. The movie device: no movie opens.
    if (soundLibrary) sounds->ResumeDevice();
    return true;
}
