// A bandit gang after its battle with the party. Not built yet. The gang is
// left as it was.
#include "adventure/bandit_gangs.h"

void CBanditGangs::OnGangBeaten(int /*gang*/) {}

void CBanditGangs::OnGangWon(int /*gang*/) {}
