// CAviWin: the movie window, a black popup over the whole monitor the main
// frame stands on, in which a movie file plays to its end through the
// platform's movie device while the mouse cursor is hidden and the sound
// device is given up. A movie that can't be played (a missing file, one
// without video, no movie device) fails without a message; the caller decides
// what to say.
#pragma once

#include "platform/geometry.h"
#include "platform/movie_device.h"
#include "platform/popup_wnd.h"

class CAviWin : public CPopupWnd {
public:
    // A rectangle as x, y, width and height.
    struct Box {
        int x, y, width, height;
        bool operator==(const Box& o) const
        {
            return x == o.x && y == o.y && width == o.width && height == o.height;
        }
    };

    // sizeMode: 0 fill the screen, 1 natural size, 2 double size (other
    // values are clamped into 0-2); extra is only kept.
    CAviWin(int sizeMode, int fullScreen, int extra);
    ~CAviWin() override;
    CAviWin(const CAviWin&) = delete;
    CAviWin& operator=(const CAviWin&) = delete;

    // false when the movie played, true when it couldn't.
    bool PlayMovie(const char* path);

    // The window's rectangle (desktop coordinates) and the movie's (in the
    // window) for a movie of w x h on the monitor of the desktop rectangle,
    // the window centred on the frame's window rectangle unless it covers
    // the monitor.
    static void ComputeRects(int sizeMode, int fullScreen, platform::SIZE movie, const platform::RECT& desktop,
                             const platform::RECT& frame, Box& window, Box& destination);
    // Sets a window at the screen origin to a client size, in at most two
    // attempts; the window is hidden.
    static void SetWindowClientSize(CWnd& window, int width, int height);

    int GetSizeMode() const { return m_nSizeMode; }
    int GetState() const { return m_nState; }

protected:
    void OnPaint(platform::CDC& dc) override;

private:
    // 0 when the movie is open with its video, else an error.
    int OpenMovie(const char* path);
    void CloseMovie();

    platform::MovieDevice m_device;
    int m_nState = 0;  // 0 closed, 1 open, 2 played
    int m_nSizeMode = 0;
    int m_bFullScreen = 0;
    int m_nExtra = 0;
    int m_nStart = 0;
    int m_nLength = 0;
    platform::SIZE m_source{0, 0};
    Box m_window{0, 0, 0, 0};
    Box m_destination{0, 0, 0, 0};
    bool m_bCreated = false;
};
