// The picture window: the fade that the game step calls through the screen,
// and the surface the game object takes. Not built yet. It fades nothing and
// has no surface.
#pragma once

class CDibSurface;

class CVisualWnd {
public:
    // Fades the picture to the empty frame picture.
    void FadeToFrame();
    // Dissolves the picture to the surface, composing the town view into it
    // first when asked.
    void DissolveTo(CDibSurface& surface, int composeTown);
    // The window's 624 x 336 picture, which the rest of the game draws into.
    CDibSurface* GetSurface() const { return m_pSurface; }

private:
    CDibSurface* m_pSurface = nullptr;
};
