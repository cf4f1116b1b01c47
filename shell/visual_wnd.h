// The picture window. Only the fade that the game step calls is here yet;
// until the picture window's issue lands it does nothing.
#pragma once

class CVisualWnd {
public:
    // Fades the picture to the empty frame picture.
    void FadeToFrame();
};
