// The movie device: opens a movie file (movie_file.h), tells its length and
// natural size, draws it into a rectangle of a window and plays it from one
// time to another as one waiting call. While it plays, windows are painted
// and the movie's own timer runs; the heartbeat's timer messages are dropped
// and the mouse is held, as in the program's other waits.
// Without a display to show a movie on (the offscreen and minimal
// platforms) the device can't be opened.
#pragma once

#include "platform/geometry.h"
#include "platform/movie_file.h"

class CWnd;

namespace platform {

enum MovieError : int {
    MOVIE_OK = 0,
    MOVIE_ERR_NO_DEVICE = 1,   // no display to play on
    MOVIE_ERR_FILE = 2,        // missing, unreadable or not a movie
    MOVIE_ERR_NOT_OPEN = 3,
    MOVIE_ERR_PLAY = 4,        // a damaged frame
};

// Whether movies can be shown at all.
bool MovieDeviceAvailable();

class MovieDevice {
public:
    MovieDevice() = default;
    MovieDevice(const MovieDevice&) = delete;
    MovieDevice& operator=(const MovieDevice&) = delete;
    ~MovieDevice() { Close(); }

    int Open(const char* path);
    void Close();
    bool IsOpen() const { return m_open; }
    bool HasVideo() const { return m_file.HasVideo(); }
    int GetStart() const { return 0; }
    int GetLength() const { return m_file.LengthMs(); }
    SIZE GetSourceSize() const { return SIZE{m_file.Width(), m_file.Height()}; }
    // The window the movie is drawn in and the rectangle of its client area.
    int SetWindow(CWnd* window);
    int PutDestination(const RECT& rect);
    // Plays the frames from one time to another (milliseconds) at the
    // movie's pace and returns once the last has stood its time.
    int Play(int from, int to);
    void Stop() {}

private:
    MovieFile m_file;
    bool m_open = false;
    CWnd* m_window = nullptr;
    RECT m_destination{0, 0, 0, 0};
};

}  // namespace platform
