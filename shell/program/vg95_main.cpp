// The game program: its resources, its application object, and the run.
#include "platform/startup_time.h"
#include "platform/win_app.h"
#include "resources/vg95_art.h"
#include "resources/vg95_dialogs.h"
#include "resources/vg95_menus.h"
#include "resources/vg95_strings.h"
#include "shell/game_app.h"

int main(int argc, char** argv)
{
    platform::MarkProgramStart();
    resources::InstallVg95StringTable();
    resources::InstallVg95Menus();
    resources::InstallVg95Dialogs();
    resources::InstallVg95Art();
    CGameApp app;
    return AfxWinMain(argc, argv);
}
