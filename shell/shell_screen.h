// CShellScreen: the screen of the game program. The world's requests go to
// the main frame (mode, commands, repaint, sound), the game object's window
// manager (windows by row, refreshes, messages and questions) and the
// dialogs the world runs. The application puts it in place at start-up and
// takes it away at exit; window tests put one in place themselves.
#pragma once

#include <cstdint>

#include "game/screen.h"
#include "platform/cstring.h"

class CShellScreen final : public CScreen {
public:
    int GetMode() const override;
    int GetPreviousMode() const override;
    void SetMode(int mode) override;
    void SetModeQuietly(int mode) override;
    int GetGameSpeed() const override;
    void SetGameSpeed(int speed) override;
    void PostCommand(unsigned id) override;
    void SendCommand(unsigned id) override;
    void PostPendingEvent() override;
    void RedrawFrame() override;

    int RefreshWindows(unsigned what) override;
    int RefreshWindowsExcept(unsigned what, int skipRow) override;
    int ReassignStatusWindows(const int oldIds[6], const int newIds[6]) override;
    int OpenWindow(int row) override;
    void CloseWindow(int row) override;
    int OpenFacilitySheet(int facilityId) override;
    bool IsWindowOpen(int row) const override;
    void CloseTownWindows() override;

    void CreateGameWindows(CGame& game) override;
    void DeleteGameWindows(CGame& game) override;
    void HoldGame(CGame& game) override;
    void ReleaseGame(CGame& game) override;

    void CollectWindowLayout(SavedWindowLayout& layout) override;
    void LoadWindowLayout(CGame& game, const SavedWindowLayout& layout) override;
    void ResetWindowLayout(CGame& game) override;
    void FadeToFrame() override;
    void DissolveTo(CDibSurface& surface, int composeTown) override;
    void RestoreSnapshot() override;
    void SaveSnapshot() override;
    RepaintTarget* GetPictureWindow() override;
    void DissolveFrom(CDibSurface& picture, RepaintTarget* window, const CDibSurface& scene,
                      uint32_t msPerStep) override;
    void OnBattleCommand(unsigned command) override;
    void SetBattleEnemies() override;
    void ClosePartyCommandWindows() override;
    void HideSheetWindows() override;
    void ShowSheetWindows() override;
    void TravelStep() override;
    void SetShownFloor(int floorNumber) override;
    void TravelTick() override;
    int MinstrelTick() override;

    CString InputText(const char* defaultText, int maxLength, const char* caption) override;
    int ChooseChildClass(int child) override;
    void ExplainItem(const ItemRecord& record) override;
    void SortItems() override;
    void RunLotteryDialogs() override;
    int ChooseTestMonsters(int& mode, int& number, int& region) override;

    bool AskYesNo(CString question) override;
    void ShowInfoBox(CString text, CString caption) override;
    void ShowWarningBox(CString text, CString caption) override;
    void ShowMessage(CString text, CString speaker) override;
    void ShowMessageNoWait(CString text, CString speaker) override;
    void ShowBattleSpeech(int participantId, CString text, int wait, int corner) override;
    void ShowGoldGained(int amount, CString speaker) override;
    void ShowNotEnoughMoney() override;
    void ShowCannotAddMore() override;
    void ShowPartyFull() override;

    int PlayEffect(int stringId, int pan) override;
    void StopEffects() override;
    int PlayCdTrack(int track, int loop) override;
    void StopCdMusic(int keepTrack) override;
    int GetCurrentCdTrack() const override;

    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    // The mode while there is no main frame.
    int m_nMode = ModeTitle;
};
