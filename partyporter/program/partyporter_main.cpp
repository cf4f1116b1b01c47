// The transfer tool's program: the game's resources, its application object,
// and the run, in the game's run folder wherever it was started from.
#include "partyporter/stock_app.h"
#include "platform/run_folder.h"
#include "platform/win_app.h"
#include "resources/vg95_art.h"
#include "resources/vg95_dialogs.h"
#include "resources/vg95_strings.h"
#include "shell/start_checks.h"

int main(int argc, char** argv)
{
    resources::InstallVg95StringTable();
    resources::InstallVg95Dialogs();
    resources::InstallVg95Art();
    if (!platform::EnterRunFolder(kRunDataFolder)) {
        CNoRunFolderApp refused(kPorterProgram);
        return AfxWinMain(argc, argv);
    }
    CStockApp app;
    return AfxWinMain(argc, argv);
}
