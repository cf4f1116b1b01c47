// The screen of the world's tests: it is in place while it lives, keeps the
// frame mode a test sets, opens no window, answers every question "否" and
// records in the call log what the world shows or asks: "ShowMessage(
// speaker|text)", "RefreshWindows(4096)", "RefreshWindowsExcept(4096,19)",
// "RedrawFrame" and the like (the mode, the cursor and sound go unrecorded).
#pragma once

#include "game/screen.h"

namespace testing_support {

class RecordingScreen final : public CScreen {
public:
    RecordingScreen();
    ~RecordingScreen() override;
    RecordingScreen(const RecordingScreen&) = delete;
    RecordingScreen& operator=(const RecordingScreen&) = delete;

    int GetMode() const override { return mode; }
    void SetMode(int m) override { mode = m; }
    void SetModeQuietly(int m) override { mode = m; }
    void PostCommand(unsigned id) override;
    void RedrawFrame() override;

    int RefreshWindows(unsigned what) override;
    int RefreshWindowsExcept(unsigned what, int skipRow) override;
    int ReassignStatusWindows(const int oldIds[6], const int newIds[6]) override;
    int OpenWindow(int row) override;
    void CloseWindow(int row) override;
    bool IsWindowOpen(int) const override { return false; }

    void CreateGameWindows(CGame&) override {}
    void DeleteGameWindows(CGame&) override {}
    void HoldGame(CGame&) override {}
    void ReleaseGame(CGame&) override {}

    void FadeToFrame() override;
    void TravelStep() override {}
    void TravelTick() override {}
    int MinstrelTick() override { return -1; }

    CString InputText(const char* defaultText, int maxLength, const char* caption) override;
    int ChooseChildClass(int child) override;

    bool AskYesNo(CString question) override;
    void ShowInfoBox(CString text, CString caption) override;
    void ShowMessage(CString text, CString speaker) override;
    void ShowMessageNoWait(CString text, CString speaker) override;
    void ShowBattleSpeech(int participantId, CString text, int wait, int corner) override;
    void ShowGoldGained(int amount, CString speaker) override;
    void ShowNotEnoughMoney() override;
    void ShowCannotAddMore() override;
    void ShowPartyFull() override;

    int PlayEffect(int, int) override { return 0; }
    void StopEffects() override {}
    int PlayCdTrack(int, int) override { return 0; }
    void StopCdMusic(int) override {}

    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    int mode = ModeTitle;
};

}  // namespace testing_support
