// The main frame's movies: the prologue, and a movie looked for and played
// with the sound device given up meanwhile.
#include <cstdint>
#include <string>

#include "base/sound_manager.h"
#include "base/wait_timer.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "shell/avi_win.h"
#include "shell/main_frame.h"

using namespace platform;

namespace {

constexpr uint32_t kMovieWaitMs = 500;

}  // namespace

void CMainFrame::OnPrologue()
{
    // The system here registers no MPEG player with the movie device.
    PlayMovie("avi\\OPENING.avi");
}

void CMainFrame::PlayMovie(const char* path)
{
    if (m_pSoundManager) m_pSoundManager->SuspendDevice();
    // The path itself; this system has no drive letters to try it on.
    if (!FileExists(path)) {
        MessageBox("ＣＤ－ＲＯＭ還沒準備好。", nullptr, MB_ICONWARNING);
    } else {
        { const CWaitTimer wait(kMovieWaitMs, false, 0); }
        {
            CAviWin movie(m_nMovieSize, 1, 0);
            { const CWaitTimer wait(kMovieWaitMs, false, 0); }
            movie.PlayMovie(path);
        }
        { const CWaitTimer wait(kMovieWaitMs, false, 0); }
        ForceRepaint();
    }
    if (m_pSoundManager) m_pSoundManager->ResumeDevice();
}
