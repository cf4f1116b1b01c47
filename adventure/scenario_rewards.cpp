// Rewards of requests and the town reports of finished ones.
#include <cstring>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/text_field.h"
#include "game/world.h"
#include "platform/cstring.h"

using namespace scenario_rules;

namespace {

// A reward above zero is gold; any other value is an item number with its sign turned, so a reward
// of -120 asks the catalog for item 120. Callers must test for gold first.
CString RewardItemName(int reward)
{
    CString name;
    GetGame()->m_pItems->GetItemName(name, -reward);
    return name;
}

// The length limit passed on is one less than the field's size, so a 16-byte field gives 15. Pass
// sizeof the field itself, as a pointer's size would cut the text short.
void StoreText(char* field, size_t size, const char* text) { StoreTextField(field, size, static_cast<int>(size) - 1, text); }

}  // namespace

// Only shows the reward and redraws the town view; PayReward is what hands anything over.
void CScenarioManager::AnnounceReward(int i)
{
    CGame& game = *GetGame();
    const int reward = Records[i]->Reward;
    CString text;
    if (reward > 0)
        text.Format("得到%dGOLD了！", reward);
    else
        text.Format("得到%s了。", static_cast<const char*>(RewardItemName(reward)));
    CString caption = GetLabel(i);
    caption += "劇本達成";
    game.m_pWorld->ShowEventPicture(0, text, caption);
    game.m_pTowns->RedrawTownView(1);
}

// Gold goes out for any character who took the request, but an item is handed over only when the
// taker is the player. Another character's item reward changes nothing here, and a taker outside
// the roster gets nothing.
void CScenarioManager::PayReward(int i)
{
    CGame& game = *GetGame();
    const ScenarioRecord& record = *Records[i];
    if (!IsCharacter(record.Taker))
        return;
    if (record.Reward > 0) {
        game.m_pRoster->ShareGoldWithParty(record.Taker, static_cast<unsigned>(record.Reward));
    } else if (record.Taker == game.m_pRoster->PlayerIndex) {
        ItemRecord item;
        game.m_pItems->GetItemRecord(item, -record.Reward);
        game.m_pWorld->AddWonItem(item);
    }
}

// Files a finished request at the front of a town's list, where index 0 is the newest. The text is
// copied in, so the report stays readable after the request's record is reused.
void CScenarioManager::AddTownReport(int town, int i)
{
    if (town < 0 || town >= kTownCount)
        return;
    // Reports is one flat array of pointers with kReportsPerTown places per town, so town 2 begins
    // at 2 * kReportsPerTown.
    TownReportRecord** reports = Reports + town * kReportsPerTown;
    // Runs from the oldest place down so that each report is copied before it is overwritten; the
    // oldest one drops out. The contents move and the pointers stay.
    for (int n = kReportsPerTown - 1; n > 0; --n)
        *reports[n] = *reports[n - 1];
    TownReportRecord& report = *reports[0];
    // After the shift, place 0 still holds the previous newest report, so it is cleared before
    // being filled.
    std::memset(&report, 0, sizeof report);
    const CGame& game = *GetGame();
    const ScenarioRecord& record = *Records[i];
    report.Used = 1;
    report.Type = record.Type;
    report.Year = game.m_pWorld->GetYear();
    report.Month = game.m_pWorld->GetMonth();
    report.Day = game.m_pWorld->GetDay();
    StoreText(report.StateText, sizeof report.StateText, GetStateName(i));
    StoreText(report.ClientText, sizeof report.ClientText, GetClientName(i));
    StoreText(report.TakerText, sizeof report.TakerText, IsCharacter(record.Taker) ? GetTakerName(i) : CString("未決定"));
    StoreText(report.LabelText, sizeof report.LabelText, GetLabel(i));
    CString text;
    text.Format("%d日", record.DaysLeft);
    StoreText(report.DaysText, sizeof report.DaysText, text);
    if (record.Reward > 0)
        text.Format("%dG", record.Reward);
    else
        text = RewardItemName(record.Reward);
    StoreText(report.RewardText, sizeof report.RewardText, text);
    CString townName;
    GetTownName(townName, record.Town);
    StoreText(report.TownText, sizeof report.TownText, townName);
    StoreText(report.Description, sizeof report.Description, GetDescription(i));
}

// The pointer names a place in the list, not a fixed report: the next AddTownReport for that town
// puts another report there.
const TownReportRecord* CScenarioManager::GetTownReport(int town, int n) const
{
    if (town < 0 || town >= kTownCount || n < 0 || n >= kReportsPerTown)
        return nullptr;
    return Reports[town * kReportsPerTown + n];
}
