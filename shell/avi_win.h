// CAviWin: the movie window, a popup over the whole screen in which a movie
// file plays to its end while the sound device is given up. Not built yet.
// Nothing is shown: every movie fails to play, with the sound device given
// up and taken back around the attempt.
#pragma once

class CAviWin {
public:
    // sizeMode: 0 fill the screen, 1 natural size, 2 double size.
    CAviWin(int sizeMode, int fullScreen, int extra);

    // false when the movie played, true when it couldn't.
    bool PlayMovie(const char* path);
};
