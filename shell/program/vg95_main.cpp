// The game program: its resources, its application object, and the run, in
// the run folder wherever it was started from.
#include "platform/run_folder.h"
#include "platform/startup_time.h"
#include "platform/win_app.h"
#include "resources/vg95_art.h"
#include "resources/vg95_dialogs.h"
#include "resources/vg95_menus.h"
#include "resources/vg95_strings.h"
#include "shell/game_app.h"
#include "shell/start_checks.h"

int main(int argc, char** argv)
{
    platform::MarkProgramStart();
    resources::InstallVg95StringTable();
    resources::InstallVg95Menus();
    resources::InstallVg95Dialogs();
    resources::InstallVg95Art();
    if (!platform::EnterRunFolder(kRunDataFolder)) {
        CNoRunFolderApp refused(kGameProgram);
        return AfxWinMain(argc, argv);
    }
    CGameApp app;
    return AfxWinMain(argc, argv);
}
