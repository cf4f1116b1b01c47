// A screen that records what the world asks of the player's side, keeps the
// frame mode (also in a frame whose mode the game step reads) and lets a
// test run code when the battle opens a command dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/screen.h"

namespace testing_support {

class RecordingScreen final : public CScreen {
public:
    explicit RecordingScreen(int* frameMode = nullptr) : m_pFrameMode(frameMode) {}

    int GetMode() const override { return mode; }
    void SetMode(int newMode) override
    {
        modes.push_back(newMode);
        mode = newMode;
        if (m_pFrameMode) *m_pFrameMode = newMode;
    }
    void PostCommand(unsigned) override {}
    void RedrawFrame() override {}
    int RefreshWindows(unsigned what) override
    {
        refreshes.push_back(what);
        return 0;
    }
    int OpenWindow(int) override { return -1; }
    void CloseWindow(int row) override { closed.push_back(row); }
    bool IsWindowOpen(int) const override { return false; }
    int PlayEffect(int id, int pan) override
    {
        effects.push_back({id, pan});
        return 1;
    }
    void StopEffects() override {}
    int PlayCdTrack(int, int) override { return 1; }
    void StopCdMusic(int) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void OnBattleCommand(unsigned command) override
    {
        battleCommands.push_back(command);
        if (onBattleCommand) onBattleCommand(command);
    }
    void CloseBattleCommandWindows() override { ++commandWindowsClosed; }

    struct Effect {
        int id;
        int pan;
    };
    int mode = ModeTown;
    std::vector<int> modes;
    std::vector<unsigned> refreshes;
    std::vector<int> closed;
    std::vector<Effect> effects;
    std::vector<unsigned> battleCommands;
    int commandWindowsClosed = 0;
    std::function<void(unsigned)> onBattleCommand;

private:
    int* m_pFrameMode;
};

}  // namespace testing_support
