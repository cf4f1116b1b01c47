// Qt's font and image services need an application object; the program's
// shell makes one, and whatever draws text before it (a test) gets one here.
#pragma once

namespace platform {

void EnsureGuiApplication();

}  // namespace platform
