/*
 * Turns a request's reward and remaining days into list texts, and runs the follow-up once a
 * request has been taken. The functions hold no state of their own and expect a running game with
 * its scenario manager.
 */
#include "dialogs/request_common.h"

#include "adventure/scenario_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "shell/window_manager.h"

CString ListedReward(int record)
{
    const int reward = GetGame()->m_pScenarios->GetReward(record);
    CString text;
    // Zero and negative rewards count as items: 500 gives "500G", -12 the item word.
    if (reward > 0) {
        text.Format("%ldG", static_cast<long>(reward));
    } else {
        text = "道具";
    }
    return text;
}

CString DaysLeftText(int days)
{
    CString text;
    text.Format("%d日", days);
    return text;
}

void FinishAcceptance(int record, int board)
{
    CGame& game = *GetGame();
    CScenarioManager& scenarios = *game.m_pScenarios;
    game.m_pRoster->ReactToAcceptedRequest(scenarios.GetType(record));
    scenarios.CheckItemsObtained();
    scenarios.CheckTargetsJoined();
    scenarios.CheckTargetsDead();
    scenarios.CheckAllAccomplished();
    scenarios.ReportAccomplished(board);
    game.CountMissionAccepted();
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
}
