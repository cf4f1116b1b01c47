// The picture window: the fade that the game step calls through the screen.
// Not built yet. It does nothing.
#pragma once

class CVisualWnd {
public:
    // Fades the picture to the empty frame picture.
    void FadeToFrame();
};
