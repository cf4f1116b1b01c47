// The frame's commands over a world in town 3 with the player 5 leading 7 and
// 9: whether a command is enabled, and the window manager's calls it makes.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "platform/frame_wnd.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"

using Calls = std::vector<std::string>;

// A world in town 3 with the player 5 leading 7 and 9.
class FrameCommandTest : public FrameTest {
protected:
    void SetUp() override
    {
        Start();
        EnterTown();
        CCharRoster& roster = Roster();
        for (int index : {5, 7, 9}) {
            CharRecord& c = roster.Record(index);
            c.Id = index;
            c.Flags = CharFlagAlive;
            c.PartyLink = index == 5 ? kPartyLeader : 5;
            c.CurrentTown = 3;
            c.House.State = -1;
        }
        roster.PlayerIndex = 5;
        testing_support::MessageBoxes().Reset();
        testing_support::CallLog().clear();
    }

    CCharRoster& Roster() { return *app->m_pGame->m_pRoster; }

    void Command(platform::UINT id) { frame->SendMessage(platform::WM_COMMAND, id); }

    bool Enabled(platform::UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        frame->OnUpdateCmdUI(&ui);
        return ui.m_bEnabled;
    }
    int Checked(platform::UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        frame->OnUpdateCmdUI(&ui);
        return ui.m_nCheck;
    }

    // The window manager's calls of a command, the minstrel's look left out.
    Calls CallsOf(platform::UINT id)
    {
        testing_support::CallLog().clear();
        Command(id);
        Calls calls;
        for (const std::string& call : testing_support::CallLog()) {
            if (call.rfind("OpenWindow", 0) == 0 || call.rfind("CloseWindow", 0) == 0 ||
                call.rfind("RefreshWindows", 0) == 0 || call == "ClosePartyCommandWindows")
                calls.push_back(call);
        }
        return calls;
    }
};

