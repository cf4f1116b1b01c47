// The screen of the world's tests: it is in place while it lives, keeps the
// frame mode a test sets, opens no window, answers the questions from
// `answers` (each "是" or "否" in turn; "否" once they run out) and
// records in the call log what the world shows or asks: "ShowMessage(
// speaker|text)", "RefreshWindows(4096)", "RefreshWindowsExcept(4096,19)",
// "RedrawFrame" and the like (the mode and the cursor go unrecorded; the
// effects played are kept apart).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "game/screen.h"
#include "platform/cstring.h"

namespace testing_support {

class RecordingScreen final : public CScreen {
public:
    RecordingScreen();
    ~RecordingScreen() override;
    RecordingScreen(const RecordingScreen&) = delete;
    RecordingScreen& operator=(const RecordingScreen&) = delete;

    int GetMode() const override { return mode; }
    void SetMode(int m) override
    {
        previousMode = mode;
        mode = m;
    }
    int GetPreviousMode() const override { return previousMode; }
    void SetModeQuietly(int m) override { mode = m; }
    int GetGameSpeed() const override { return gameSpeed; }
    // Recorded, and kept as the speed GetGameSpeed answers.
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
    bool IsWindowOpen(int) const override { return false; }
    void CloseTownWindows() override;

    void CreateGameWindows(CGame&) override {}
    void DeleteGameWindows(CGame&) override {}
    void HoldGame(CGame&) override {}
    void ReleaseGame(CGame&) override {}

    // The layout collected is `layout`; a loaded one is kept there, a reset
    // empties it; each recorded.
    void CollectWindowLayout(SavedWindowLayout& saved) override;
    void LoadWindowLayout(CGame& game, const SavedWindowLayout& saved) override;
    void ResetWindowLayout(CGame& game) override;
    void FadeToFrame() override;
    void DissolveTo(CDibSurface& surface, int composeTown) override;
    void RestoreSnapshot() override;
    void SaveSnapshot() override;
    RepaintTarget* GetPictureWindow() override { return nullptr; }
    // Recorded; the picture becomes the scene at once.
    void DissolveFrom(CDibSurface& picture, RepaintTarget* window, const CDibSurface& scene,
                      uint32_t msPerStep) override;
    void OnBattleCommand(unsigned command) override;
    void SetBattleEnemies() override;
    void ClosePartyCommandWindows() override;
    void HideSheetWindows() override;
    void ShowSheetWindows() override;
    void SetShownFloor(int floorNumber) override;
    void TravelStep() override {}
    void TravelTick() override {}
    int MinstrelTick() override { return -1; }

    CString InputText(const char* defaultText, int maxLength, const char* caption) override;
    int ChooseChildClass(int child) override;
    void ExplainItem(const ItemRecord& record) override;
    // Recorded as "SortItems"; then `sortItems` runs, as the player would
    // sort the bag.
    void SortItems() override;
    // Recorded as "RunLotteryDialogs"; then `lottery` runs, as the player
    // would choose the tickets.
    void RunLotteryDialogs() override;
    // Recorded as "ChooseTestMonsters(mode|number|region)" with the values
    // shown; then `testMonsters` answers as the player would. Without an
    // answer the test fails.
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

    int PlayEffect(int stringId, int pan) override
    {
        effects.push_back({stringId, pan});
        return 0;
    }
    void StopEffects() override {}
    int PlayCdTrack(int track, int) override
    {
        cdTrack = track;
        return 0;
    }
    void StopCdMusic(int) override { cdTrack = 0; }
    int GetCurrentCdTrack() const override { return cdTrack; }

    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    int mode = ModeTitle;
    int previousMode = ModeTitle;
    int gameSpeed = 5;
    // The window layout of the frame: nothing placed, nothing open.
    SavedWindowLayout layout = {{}, -1, {}};
    // The answers to the next questions, first first.
    std::deque<bool> answers;
    // The effects played, {string id, pan}, in order.
    std::vector<std::pair<int, int>> effects;
    // The CD track playing, 0 none.
    int cdTrack = 0;
    // What the player does in the item-sorting dialog; nothing when empty.
    std::function<void()> sortItems;
    // What the player does in the lottery's dialogs; nothing when empty.
    std::function<void()> lottery;
    // What the player does in the test mode's monster choice: it changes the
    // values and returns IDOK (1) or IDCANCEL (2); one call each showing.
    std::deque<std::function<int(int& mode, int& number, int& region)>> testMonsters;
};

}  // namespace testing_support
