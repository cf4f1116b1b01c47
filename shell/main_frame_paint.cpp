// Repainting the whole main frame at once: the MDI client with its
// wallpaper and every window of the program.
#include "platform/frame_wnd.h"
#include "platform/win_types.h"
#include "shell/main_frame.h"

void CMainFrame::Invalidate(platform::BOOL erase)
{
    if (erase) InvalidateClient();
}

void CMainFrame::UpdateWindow() { platform::RepaintAllWindows(); }
