/*
 * Carries out two weeks of training for one ability, with the four concrete pages differing only
 * in their constructor arguments. OnSetActive fetches the fee and the room left and keeps them;
 * OnOK relies on those stored values, so the page must have been activated first. Payment comes
 * before the days pass and the ability rises after them, provided the player is still the same
 * living character.
 */
#include "dialogs/shop_training_pages.h"

#include "adventure/robber_bands.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/wnd.h"

using namespace platform;

namespace {

constexpr int kFee = 1007;
constexpr int kValue = 1044;
constexpr int kStatus = 1024;
constexpr int kTrainingDays = 14;
// The two weeks redraw the world every day.
constexpr int kRedrawDaily = 1;
// These two are markers in m_nRoom, not amounts; either one blocks training.
constexpr int kAtLimit = -1;
constexpr int kAtMaximum = -2;

// Sets TrainingInProgress for the days of a pass and clears it however they
// end.
class TrainingDays {
public:
    TrainingDays() { TrainingInProgress = 1; }
    ~TrainingDays() { TrainingInProgress = 0; }
    // A copy would clear TrainingInProgress when it was destroyed, while the first object's days
    // were still running.
    TrainingDays(const TrainingDays&) = delete;
    TrainingDays& operator=(const TrainingDays&) = delete;
};

}  // namespace

// The text pointer is kept, not copied, so it must outlive the page; the string literals passed
// below do.
CShopTrainingPage::CShopTrainingPage(UINT templateId, int ability, int dayFlags, const char* maximumText)
    : CFacilityPage(templateId), m_nAbility(ability), m_nDayFlags(dayFlags), m_pszMaximumText(maximumText)
{
}

// Strength is the one ability whose days also carry DayTickNoFestivals.
CShopStrengthPage::CShopStrengthPage()
    : CShopTrainingPage(148, AbilityStrength, kRedrawDaily | DayTickNoFestivals, "已經到達極限了。")
{
}

CShopIntPage::CShopIntPage() : CShopTrainingPage(147, AbilityIntelligence, kRedrawDaily, "已經到達極限了。") {}

CShopAgilityPage::CShopAgilityPage() : CShopTrainingPage(149, AbilityAgility, kRedrawDaily, "已經到達極限了，") {}

CShopCharismaPage::CShopCharismaPage() : CShopTrainingPage(158, AbilityCharisma, kRedrawDaily, "已經到達極限了。") {}

BOOL CShopTrainingPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return 1;
    const CCharRoster& roster = *game->m_pRoster;
    m_nFee = roster.GetTrainingFee(m_nPlayer, m_nAbility);
    m_nRoom = roster.GetTrainingRoom(m_nPlayer, m_nAbility);
    int abilities[4];
    roster.GetAbilities(abilities, m_nPlayer);
    ShowGold();
    CString text;
    text.Format("%ld", static_cast<long>(m_nFee));
    SetDlgItemText(kFee, text);
    // The ability doubles as an index into four values, so it must lie in 0 to 3.
    text.Format("%d", abilities[m_nAbility]);
    SetDlgItemText(kValue, text);
    const bool blocked = m_nRoom == kAtLimit || m_nRoom == kAtMaximum;
    SetDlgItemText(kStatus, m_nRoom == kAtLimit     ? "須要更多經驗，"
                            : m_nRoom == kAtMaximum ? m_pszMaximumText
                                                    : "訓練可提高能力。");
    if (CWnd* train = GetDlgItem(IDOK)) train->EnableWindow(!blocked);
    return 1;
}

void CShopTrainingPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0 || m_nRoom == kAtLimit || m_nRoom == kAtMaximum) return;
    CCharRoster& roster = *game->m_pRoster;
    // A purse that equals the fee is enough: 100 gold pays a fee of 100.
    if (roster.Record(m_nPlayer).Gold < m_nFee) {
        ShowNotEnoughMoney();
        return;
    }
    ShowMessage("訓練大約要花二個禮拜。", "確定");
    if (!AskYesNo("要訓練嗎？")) return;
    {
        // The flag covers the payment, the companions' training and the days, and drops at the
        // closing brace, before the player's own ability is raised.
        const TrainingDays days;
        roster.PayGold(m_nPlayer, m_nFee);
        roster.TrainPartyMembers(m_nPlayer, 0);
        game->m_pTowns->HideTownView();
        game->m_pWorld->AdvanceDays(kTrainingDays, m_nDayFlags);
        game->m_pTowns->ShowTownView(1);
    }
    // A life that ended in those days trains nothing more.
    if (roster.PlayerIndex != m_nPlayer || (roster.Record(m_nPlayer).Flags & CharFlagDead)) return;
    // Reached only after the days are over and the player has survived them. The windows are
    // refreshed before the challenge, so they can show the new value first.
    roster.TrainAbility(m_nPlayer, m_nAbility, 0);
    Screen().RefreshWindows(UPDATE_STATE);
    game->m_pBands->RunDojoChallenge();
    CFacilityPage::OnOK();
}
