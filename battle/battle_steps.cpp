// The decision of a command and the scene. Not built yet. A fighter
// without a command (or with one aimed at nobody) defends; the scene shows
// the bare background.
#include "base/dib_surface.h"
#include "base/random.h"
#include "battle/battle.h"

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
