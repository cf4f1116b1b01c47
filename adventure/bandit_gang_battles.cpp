// A bandit gang after its battle with the party. Not built yet: the gang is
// left as it was.
#include "adventure/bandit_gangs.h"

void CBanditGangs::OnGangBeaten(int gang) {}

void CBanditGangs::OnGangWon(int gang) {}
