#include "shell/visual_wnd.h"

void CVisualWnd::FadeToFrame() {}
