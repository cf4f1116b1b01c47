// The daily update of the bandit gangs. Not built yet. The gangs are not
// kept: none roams or rests.
#include "adventure/bandit_gangs.h"

void CBanditGangs::OnDayPassed() {}
