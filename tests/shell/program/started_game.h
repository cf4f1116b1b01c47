// The game's application with a step of the test once it has started, before
// its message loop runs (the whole program run by AfxWinMain in the test's
// process), and the game's own files in a runtime folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/win_types.h"
#include "shell/game_app.h"

class StartedApp : public CGameApp {
public:
    std::function<void()> started;
    platform::BOOL InitInstance() override
    {
        if (!CGameApp::InitInstance()) return 0;
        started();
        return 1;
    }
};

// The names of the game's claim's lock and socket left in the folder.
inline std::string GameFilesIn(const std::filesystem::path& folder)
{
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("vg95-", 0) == 0) names += entry.path().filename().string() + " ";
    return names;
}
