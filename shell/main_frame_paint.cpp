// Repainting the main frame. The frame has no window on the screen yet, so
// there is nothing to repaint.
#include "shell/main_frame.h"

void CMainFrame::Invalidate(platform::BOOL erase) {}

void CMainFrame::UpdateWindow() {}
