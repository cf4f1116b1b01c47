#include "shell/visual_wnd.h"

void CVisualWnd::FadeToFrame() {}

void CVisualWnd::DissolveTo(CDibSurface&, int) {}
