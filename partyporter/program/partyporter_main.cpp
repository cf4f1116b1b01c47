// The transfer tool's program: the game's resources, its application object,
// and the run.
#include "partyporter/stock_app.h"
#include "platform/win_app.h"
#include "resources/vg95_art.h"
#include "resources/vg95_dialogs.h"
#include "resources/vg95_strings.h"

int main(int argc, char** argv)
{
    resources::InstallVg95StringTable();
    resources::InstallVg95Dialogs();
    resources::InstallVg95Art();
    CStockApp app;
    return AfxWinMain(argc, argv);
}
