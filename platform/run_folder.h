// The folder a program of the game runs in: the one that holds the game's
// data folder. A program started from another folder (the checkout's, or
// through a path) finds it beside itself, where the build writes it ("run"
// beside the programs), or in its own folder, as an installation has it.
// Paths are native (UTF-8).
#pragma once

#include <string>

namespace platform {

// The run folder: `current` when it holds a folder named `data` (in any case
// of its letters), else the folder "run" in `programFolder` when it does,
// else `programFolder` when it does; "" when none does.
std::string FindRunFolder(const std::string& current, const std::string& programFolder, const char* data);

// The folder of the running program's file ("" when the system doesn't say).
std::string ProgramFolder();

// Makes the run folder of this program the current folder. False, changing
// nothing, when neither the current folder nor the program's place holds one.
bool EnterRunFolder(const char* data);

}  // namespace platform
