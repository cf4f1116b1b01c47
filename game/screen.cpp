#include "game/screen.h"

namespace {

// No player to reach: nothing is shown, nothing plays, and every question
// gets its most cautious answer.
class CNoScreen final : public CScreen {
public:
    int GetMode() const override { return m_nMode; }
    void SetMode(int mode) override { m_nMode = mode; }
    void PostCommand(unsigned) override {}
    void RedrawFrame() override {}
    int RefreshWindows(unsigned) override { return 0; }
    int OpenWindow(int) override { return -1; }
    void CloseWindow(int) override {}
    bool IsWindowOpen(int) const override { return false; }
    int PlayEffect(int, int) override { return 0; }
    void StopEffects() override {}
    int PlayCdTrack(int, int) override { return 0; }
    void StopCdMusic(int) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    int m_nMode = ModeTitle;
};

CNoScreen g_noScreen;
CScreen* g_screen = nullptr;

}  // namespace

void CScreen::OnBattleCommand(unsigned) {}
void CScreen::CloseBattleCommandWindows() {}
void CScreen::SetBattleEnemies() {}
void CScreen::CloseTownWindows() {}
void CScreen::ClosePartyCommandWindows() {}
void CScreen::FadeToFrame() {}
void CScreen::RestoreSnapshot() {}
RepaintTarget* CScreen::GetPictureWindow() { return nullptr; }

CScreen& Screen() { return g_screen ? *g_screen : g_noScreen; }

void SetScreen(CScreen* screen) { g_screen = screen; }
