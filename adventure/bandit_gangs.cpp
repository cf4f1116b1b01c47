// The daily update of the bandit gangs. The gangs are not kept yet: none
// roams or rests.
#include "adventure/bandit_gangs.h"

void CBanditGangs::OnDayPassed() {}
