// What the game and the transfer tool need before they start, said at once
// when it is missing: the game's font, and the run folder that holds the
// game's data. Each is said in one box and on standard error, and the start
// ends as any refused start does, with status 1.
#pragma once

#include "platform/win_app.h"
#include "platform/win_types.h"

// The folder of the game's data that marks the run folder.
constexpr const char* kRunDataFolder = "res";

// A program as the texts name it: its file, and its name for the player.
struct ProgramName {
    const char* file;
    const char* shown;
};

constexpr ProgramName kGameProgram = {"vg95", "遊戲"};
constexpr ProgramName kPorterProgram = {"partyporter", "PartyPorter"};

// Whether the game's font is installed. Without it every Chinese text shows
// as empty boxes, so the box says which font is missing and which package
// installs it in Latin letters too.
bool CheckGameFont(const ProgramName& program);

// The application of a program started where no run folder is found,
// neither the current folder nor beside the program: it says where to start
// the program (after the missing font, if that is missing too) and ends
// with status 1.
class CNoRunFolderApp : public CWinApp {
public:
    explicit CNoRunFolderApp(const ProgramName& program) : m_program(program) {}
    platform::BOOL InitInstance() override;
    int ExitInstance() override;

private:
    ProgramName m_program;
};
