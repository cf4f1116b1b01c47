// The dungeon after a battle with a group: where the group and the party
// stand, what is left of the group, the demons' fall and the mission.
#include <algorithm>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "resources/dungeon_tables.h"

// Carries a battle's outcome back into the dungeon. ApplyBattleResult moves the side that fled,
// stores the opponents still standing in the contacted group and drops the contact; it has to run
// before RedrawAfterBattle, which reads the m_bBossBeaten it sets. RedrawAfterBattle reloads the
// sprites, shows the view again and, in dungeons 52 to 55, credits a demon's fall.
// CheckMissionAfterBattle has the scenario manager test the dungeon's mission.
void CDungeon::ApplyBattleResult(int won, int fled, const int opponents[9])
{
    if (m_pState && m_nContactGroup >= 0 && m_nContactGroup < kDungeonGroups) {
        DungeonGroup& group = m_pState->Groups[m_nContactGroup];
        const DungeonCell party{m_nFloor, m_nX, m_nY};
        const DungeonCell where{group.Floor, group.X, group.Y};
        if (won && fled) {
            const DungeonCell to = FindFreeNeighbour(where, party);
            group.X = to.X;
            group.Y = to.Y;
            group.Facing = RandomRange(0, 3);
            group.MovementMode = 1;
        } else if (!won && fled) {
            // The arguments swap roles here: the party gives way, and stays where it is if no
            // neighbouring cell is free.
            const DungeonCell to = FindFreeNeighbour(party, where);
            m_nX = to.X;
            m_nY = to.Y;
            m_nFacing = RandomRange(0, 3);
        }
        std::copy(opponents, opponents + 9, group.Formation);
        // Nine entries of -1 mean nobody is left. Boss is read before ClearGroup gets the slot.
        if (std::all_of(opponents, opponents + 9, [](int id) { return id == -1; })) {
            if (group.Boss == 1) m_bBossBeaten = 1;
            ClearGroup(m_nCurrentDungeon, m_nContactGroup, 1);
        }
    }
    m_bContact = 0;
    m_nContactGroup = -1;
    m_nContactSide = -1;
    m_bWalkWhileHeld = 0;
    m_nPose = 1;
    m_nTimedCounter = 0;
    m_nCommand = CommandIdle;
    Screen().EndWaitCursor();
}

void CDungeon::RedrawAfterBattle()
{
    CGame* game = GetGame();
    if (!m_pState || !game) return;
    // StartContactBattle let the sprites go, so they are loaded again before the view is drawn.
    LoadSprites();
    MarkVisibleCells();
    ShowViewFresh(0, false, true);
    const int d = m_nCurrentDungeon;
    if (d >= 52 && d <= 55 && m_bBossBeaten) {
        if (game->m_pWorld) {
            // Dungeons 52 to 55 map to demons 0 to 3: a boss beaten in 54 fells demon 2.
            game->m_pWorld->DefeatDemon(d - 52);
            game->m_pWorld->ShowEventPicture(10, "打倒惡魔了！", "達成項目");
        }
        m_bBossBeaten = 0;
        if (CCharRoster* roster = game->m_pRoster; roster && roster->GetPlayerIndex() >= 0) {
            const int player = roster->GetPlayerIndex();
            roster->AddTownStanding(player, roster->Record(player).CurrentTown, 40);
        }
        DrawView(1);
    }
}

void CDungeon::CheckMissionAfterBattle()
{
    CGame* game = GetGame();
    if (!m_pState || !game || !game->m_pRoster || !game->m_pScenarios) return;
    const int record = m_pState->MissionRecord;
    // The range test must precede the indexing of Records; a mission taken by another character is
    // left alone.
    if (record < 0 || record >= kScenarioRecords || m_pState->MissionTaker != game->m_pRoster->GetPlayerIndex()) return;
    const ScenarioRecord* request = game->m_pScenarios->Records[record];
    if (request && request->State == ScenarioInAction) game->m_pScenarios->CheckAccomplished(record);
}
