// Help by place: the help text of the place the player is at, from the help
// texts kept beside the program ("help\<context>.txt", code page 950), shown
// in the program's help window.
#include <cstddef>
#include <vector>

#include "base/error_boxes.h"
#include "game/game.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "platform/help_window.h"
#include "platform/message_box.h"
#include "platform/win_types.h"
#include "shell/game_app.h"

using namespace platform;

namespace {

// Pairs a value of GetHelpCommand with the number in a help file's name.
struct HelpPlace {
    int command;
    int context;
};

const HelpPlace HelpPlaceTable[] = {
    {128, 4},   {33113, 16}, {32831, 42}, {32832, 43}, {32833, 44}, {32834, 45},
    {32835, 46}, {32837, 47}, {32838, 48}, {32840, 50}, {32865, 53}, {33109, 56},
};

enum : UINT { HELP_CONTEXT = 1, HELP_HELPONHELP = 4, HELP_FINDER = 11 };

void ShowHelpContext(int context)
{
    CString path;
    path.Format("help\\%d.txt", context);
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        CString text;
        text.Format("找不到這裡的說明（%s）。", path.GetString());
        MessageBox(text, "說明", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // One zero byte more than the file holds, so the text ends in a null however little is read: a
    // file of 100 bytes gets a 101-byte buffer. A length of 0 or less leaves an empty text.
    std::vector<char> text(static_cast<size_t>(file.GetLength() > 0 ? file.GetLength() : 0) + 1, 0);
    if (file.Read(text.data(), text.size() - 1) < 0) {
        ShowReadError();
        return;
    }
    ShowHelpWindow("VG95 說明", text.data());
}

}  // namespace

void CGameApp::WinHelp(DWORD, UINT command)
{
    const int place = m_pGame ? m_pGame->GetHelpCommand() : 0;
    // Context 4 stays when no game exists or no row matches; place 32840, for example, gives 50
    // and so "help\50.txt".
    int context = 4;
    for (const HelpPlace& row : HelpPlaceTable) {
        if (row.command == place) context = row.context;
    }
    // These two commands show text 4 whatever place was found above.
    if (command == HELP_HELPONHELP || command == HELP_FINDER) {
        ShowHelpContext(4);
        return;
    }
    ShowHelpContext(context);
}
