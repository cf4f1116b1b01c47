/*
 * Routes everything the world asks of the player's screen to whichever CScreen is in place.
 * SetScreen stores a pointer to it, and Screen() returns that object or, while the pointer is
 * null, a built-in one without windows or sound. The free helpers look the screen up anew on each
 * call, so a newly set screen gets the very next message. The built-in screen still remembers the
 * frame's mode, so code that sets a mode can read it back.
 */
#include "game/screen.h"

#include <cstring>

#include "base/dib_surface.h"

namespace {

// No player to reach: nothing is shown, nothing plays, no window opens, and
// every question gets its most cautious answer.
class CNoScreen final : public CScreen {
public:
    int GetMode() const override { return m_nMode; }
    void SetMode(int mode) override { m_nMode = mode; }
    // With no menus, bars or music to switch, the quiet change and the full one come down to the
    // same store.
    void SetModeQuietly(int mode) override { m_nMode = mode; }
    // Stays ModeTitle whatever modes were set, since the setters overwrite the old mode without
    // keeping it.
    int GetPreviousMode() const override { return ModeTitle; }
    int GetGameSpeed() const override { return 0; }
    void SetGameSpeed(int) override {}
    void PostCommand(unsigned) override {}
    void SendCommand(unsigned) override {}
    void PostPendingEvent() override {}
    void RedrawFrame() override {}
    int RefreshWindows(unsigned) override { return 0; }
    int RefreshWindowsExcept(unsigned, int) override { return 0; }
    int ReassignStatusWindows(const int[6], const int[6]) override { return 0; }
    // Reports a row that can't be opened, so the caller doesn't mistake the answer for a modal
    // result.
    int OpenWindow(int) override { return -1; }
    void CloseWindow(int) override {}
    int OpenFacilitySheet(int) override { return -1; }
    bool IsWindowOpen(int) const override { return false; }
    void CloseTownWindows() override {}
    void CreateGameWindows(CGame&) override {}
    void DeleteGameWindows(CGame&) override {}
    void HoldGame(CGame&) override {}
    void ReleaseGame(CGame&) override {}
    // Without windows there is no layout: every slot empty, nothing open.
    void CollectWindowLayout(SavedWindowLayout& layout) override
    {
        std::memset(&layout, 0, sizeof layout);
        // Has to follow the memset, which leaves 0 here; the layout marks "no open children" with
        // -1.
        layout.openCount = -1;
    }
    void LoadWindowLayout(CGame&, const SavedWindowLayout&) override {}
    void ResetWindowLayout(CGame&) override {}
    void FadeToFrame() override {}
    void DissolveTo(CDibSurface&, int) override {}
    void RestoreSnapshot() override {}
    void SaveSnapshot() override {}
    RepaintTarget* GetPictureWindow() override { return nullptr; }
    void DissolveFrom(CDibSurface& picture, RepaintTarget*, const CDibSurface& scene, uint32_t) override
    {
        // The interface promises that the picture becomes the scene, so the copy is made in one
        // go; the window and the step time go unused.
        picture.CopyFrom(scene, nullptr);
    }
    void OnBattleCommand(unsigned) override {}
    void SetBattleEnemies() override {}
    void ClosePartyCommandWindows() override {}
    void HideSheetWindows() override {}
    void ShowSheetWindows() override {}
    void TravelStep() override {}
    void SetShownFloor(int) override {}
    void TravelTick() override {}
    // -1 says that no minstrel is open; 0 would tell the caller that a tale has just ended.
    int MinstrelTick() override { return -1; }
    CString InputText(const char* defaultText, int, const char*) override { return defaultText; }
    int ChooseChildClass(int) override { return 2; }  // IDCANCEL: no class chosen
    void ExplainItem(const ItemRecord&) override {}
    void SortItems() override {}  // the bag stays as it is
    void RunLotteryDialogs() override {}  // no ticket is bought
    int ChooseTestMonsters(int&, int&, int&) override { return 2; }  // IDCANCEL: the caller's opponents
    bool AskYesNo(CString) override { return false; }
    void ShowInfoBox(CString, CString) override {}
    void ShowWarningBox(CString, CString) override {}
    void ShowMessage(CString, CString) override {}
    void ShowMessageNoWait(CString, CString) override {}
    void ShowBattleSpeech(int, CString, int, int) override {}
    void ShowGoldGained(int, CString) override {}
    void ShowNotEnoughMoney() override {}
    void ShowCannotAddMore() override {}
    void ShowPartyFull() override {}
    int PlayEffect(int, int) override { return 0; }
    void StopEffects() override {}
    int PlayCdTrack(int, int) override { return 0; }
    void StopCdMusic(int) override {}
    int GetCurrentCdTrack() const override { return 0; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    // Outlives a change of screen: after SetMode(5) here, setting another screen and later null
    // again, GetMode still gives 5.
    int m_nMode = ModeTitle;
};

CNoScreen g_noScreen;
// Not owned: nothing here deletes it, so whoever sets a screen must keep it alive until it is
// replaced or null is set.
CScreen* g_screen = nullptr;

}  // namespace

// Use the reference at once; a stored one would not follow a later SetScreen.
CScreen& Screen() { return g_screen ? *g_screen : g_noScreen; }

// Null is allowed and brings g_noScreen back. The mode isn't carried over from one screen to the
// next.
void SetScreen(CScreen* screen) { g_screen = screen; }

bool AskYesNo(CString question) { return Screen().AskYesNo(question); }

void ShowInfoBox(CString text, CString caption) { Screen().ShowInfoBox(text, caption); }

void ShowMessage(CString text, CString speaker) { Screen().ShowMessage(text, speaker); }

void ShowMessageNoWait(CString text, CString speaker) { Screen().ShowMessageNoWait(text, speaker); }

void ShowBattleSpeech(int participantId, CString text, int wait, int corner)
{
    Screen().ShowBattleSpeech(participantId, text, wait, corner);
}

void ShowGoldGained(int amount, CString speaker) { Screen().ShowGoldGained(amount, speaker); }

void ShowNotEnoughMoney() { Screen().ShowNotEnoughMoney(); }

void ShowCannotAddMore() { Screen().ShowCannotAddMore(); }

void ShowPartyFull() { Screen().ShowPartyFull(); }
