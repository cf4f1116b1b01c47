// The event step, the action step, the decision of a command and the scene
// of a fighter. Not built yet. The event step answers only the turn (the
// fighter's command starts as an action) and the new turn (conditions count
// down) and drops every other event; every action ends at its first step
// and its performer's command with it; a fighter without a command (or
// with one aimed at nobody) defends;
// the scene shows the bare background.
#include "base/dib_surface.h"
#include "base/random.h"
#include "battle/battle.h"
#include "game/char_roster.h"

int CBattle::ProcessEvents(int id)
{
    while (const BattleQueueEntry* entry = GetEventEntry(id, 0)) {
        const BattleQueueEntry event = *entry;
        RemoveEvent(id, 0);
        if (event.Type == EventTurn) {
            StartAction(id);
        } else if (event.Type == EventNewTurn && !IsSceneOrGroup(id)) {
            if (IsMonsterParticipant(id))
                Monsters.TickConditions(id);
            else if (IsRosterIndex(id))
                Roster->TickConditions(id);
        }
    }
    return GetActionEntry(id, 0) != nullptr;
}

int CBattle::StepActions(int id)
{
    while (GetActionEntry(id, 0)) {
        RemoveAction(id, 0);
        FinishCommand(id);
    }
    return 0;
}

void CBattle::DecideCommand(int id)
{
    FighterState* state = StateOf(id);
    if (!state) return;
    if (state->Command == BattleCommandNone || state->ActionType == 0 || state->Target == -1)
        SetCommandState(id, BattleCommandDefend, id, ActionDefend, -1, -1);
    state->WaitTicks = RandomRange(10, 30);
}

void CBattle::DrawBattleScene(CDibSurface* target)
{
    if (target && target != BackgroundSurface) target->CopyFrom(*BackgroundSurface, nullptr);
}

void CBattle::ShowBattleBackground()
{
    if (PictureSurface) PictureSurface->CopyFrom(*BackgroundSurface, nullptr);
}
