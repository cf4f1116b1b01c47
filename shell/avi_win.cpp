/*
 * Plays a movie in a black popup that the constructor lays over the main frame's monitor.
 * PlayMovie opens the file, works out the window's and the picture's rectangles, plays the movie
 * and closes the device, with the sound device suspended meanwhile. The cursor stays hidden for
 * the whole life of the object, not just during playback.
 */
#include "shell/avi_win.h"

#include <algorithm>

#include "base/sound_manager.h"
#include "platform/cursor.h"
#include "platform/dc.h"
#include "platform/gdi_types.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/main_frame.h"

using namespace platform;

namespace {

// The main frame's window rectangle; empty without a frame.
RECT FrameRect()
{
    RECT frame{0, 0, 0, 0};
    if (CWnd* main = AfxGetMainWnd()) main->GetWindowRect(&frame);
    return frame;
}

// The whole monitor the main frame stands on; the primary one without a frame.
RECT Desktop() { return MonitorFromRect(FrameRect()).rcMonitor; }

}  // namespace

CAviWin::CAviWin(int sizeMode, int fullScreen, int extra)
{
    ShowCursor(0);
    m_nSizeMode = std::clamp(sizeMode, 0, 2);
    m_bFullScreen = fullScreen;
    m_nExtra = extra;
    const RECT desktop = Desktop();
    if (CreatePopupEx(nullptr, WS_POPUP | WS_DISABLED, desktop, AfxGetMainWnd())) {
        m_bCreated = true;
        EnableWindow(1);
        MoveWindow(desktop.left, desktop.top, desktop.right - desktop.left, desktop.bottom - desktop.top);
        ShowWindow(SW_SHOWNA);
    }
}

CAviWin::~CAviWin()
{
    // The device goes first because it was given this window to draw in. The handle is checked as
    // well as m_bCreated, since PlayMovie destroys the window itself when a movie can't be opened.
    CloseMovie();
    if (m_bCreated && GetSafeHwnd()) DestroyWindow();
    ShowCursor(1);
}

void CAviWin::OnPaint(CDC& dc)
{
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(client, RGB(0, 0, 0));
}

int CAviWin::OpenMovie(const char* path)
{
    const int error = m_device.Open(path);
    if (error != MOVIE_OK) {
        CloseMovie();
        return error;
    }
    // A file that opens but has no video counts as a file error, and the device is closed again
    // before returning.
    if (!m_device.HasVideo()) {
        CloseMovie();
        return MOVIE_ERR_FILE;
    }
    m_nStart = m_device.GetStart();
    m_nLength = m_device.GetLength();
    m_source = m_device.GetSourceSize();
    m_nState = 1;
    return MOVIE_OK;
}

void CAviWin::CloseMovie()
{
    m_device.Stop();
    m_device.Close();
    // Only an open movie goes back to 0. State 2 survives the close, so GetState still tells that
    // the movie has played.
    if (m_nState == 1) m_nState = 0;
}

// Example: a 320x240 movie at mode 2 in full screen on a 1920x1080 monitor gets a window of
// 1920x1080 and a picture of 640x480 at (640, 300).
void CAviWin::ComputeRects(int sizeMode, int fullScreen, SIZE movie, const RECT& desktop, const RECT& frame,
                           Box& window, Box& destination)
{
    const int mode = std::clamp(sizeMode, 0, 2);
    const int scale = mode == 2 ? 2 : 1;
    const int width = desktop.right - desktop.left, height = desktop.bottom - desktop.top;
    if (fullScreen || mode == 0)
        window = Box{0, 0, width, height};
    else
        window = Box{0, 0, movie.cx * scale, movie.cy * scale};
    // The copy is made while the window's corner is still 0, 0, because the destination counts
    // from the window and not from the desktop. Copying after the window is placed would shift the
    // picture.
    if (fullScreen && mode != 0)
        destination = Box{0, 0, movie.cx * scale, movie.cy * scale};
    else
        destination = window;
    if (fullScreen) {
        destination.x = (width - destination.width) / 2;
        destination.y = (height - destination.height) / 2;
    } else {
        // The + 1 rounds an odd remainder up: a frame 801 wide starting at 100 and a window 320
        // wide give 100 + 482 / 2 = 341.
        const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
        window.x = frame.left + (frameWidth - window.width + 1) / 2;
        window.y = frame.top + (frameHeight - window.height + 1) / 2;
    }
    // A window over the whole monitor lies at its corner.
    if (fullScreen || mode == 0) {
        window.x = desktop.left;
        window.y = desktop.top;
    }
}

void CAviWin::SetWindowClientSize(CWnd& window, int width, int height)
{
    // outer.right equals the width only for a window at the left edge of the desktop. A window
    // 1920 wide at x 1920 that should become 320 first gets 3840 - 1600 = 2240 at the origin; the
    // second pass then reaches 2240 - 1920 = 320.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RECT client, outer;
        window.GetClientRect(&client);
        const int missingWidth = width - (client.right - client.left);
        const int missingHeight = height - (client.bottom - client.top);
        if (missingWidth == 0 && missingHeight == 0) return;
        window.GetWindowRect(&outer);
        window.ShowWindow(SW_HIDE);
        window.MoveWindow(0, 0, outer.right + missingWidth, outer.bottom + missingHeight, 0);
    }
}

bool CAviWin::PlayMovie(const char* path)
{
    CMainFrame* frame = CMainFrame::Instance();
    CSoundManager* sounds = frame ? frame->m_pSoundManager : nullptr;
    const bool soundLibrary = sounds && sounds->HasSoundLibrary();
    if (soundLibrary) sounds->SuspendDevice();
    bool failed = true;
    if (OpenMovie(path) == MOVIE_OK) {
        ComputeRects(m_nSizeMode, m_bFullScreen, m_source, Desktop(), FrameRect(), m_window, m_destination);
        if (!m_bFullScreen) SetWindowClientSize(*this, m_window.width, m_window.height);
        MoveWindow(m_window.x, m_window.y, m_window.width, m_window.height);
        ShowWindow(SW_SHOWNA);
        m_device.SetWindow(this);
        m_device.PutDestination(RECT{m_destination.x, m_destination.y, m_destination.x + m_destination.width,
                                     m_destination.y + m_destination.height});
        // The end passed is the last position, not the length: start 0 and length 300 play 0 to
        // 299.
        const int played = m_device.Play(m_nStart, m_nStart + m_nLength - 1);
        if (played == MOVIE_OK) m_nState = 2;
        failed = played != MOVIE_OK;
        CloseMovie();
    } else if (m_bCreated && GetSafeHwnd()) {
        // Without this the black popup would go on covering the screen after a failed open.
        DestroyWindow();
    }
    if (soundLibrary) sounds->ResumeDevice();
    return failed;
}
