/*
 * Gives the dialog's two steps empty bodies, so calls change nothing.
 */
#include "adventure/travel_dlg.h"

void CTravelDlg::TravelStep() {}

void CTravelDlg::OnTick() {}
