// The picture window. Only the fade that the game step calls and the surface
// the game object takes are here. Not built yet: it fades nothing and has no
// surface.
#pragma once

class CDibSurface;

class CVisualWnd {
public:
    // Fades the picture to the empty frame picture.
    void FadeToFrame();
    // The window's 624 x 336 picture, which the rest of the game draws into.
    CDibSurface* GetSurface() const { return m_pSurface; }

private:
    CDibSurface* m_pSurface = nullptr;
};
