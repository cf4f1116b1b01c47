#include "adventure/ui/travel_dlg.h"

void CTravelDlg::TravelStep() {}

void CTravelDlg::OnTick() {}
