// CFacilityPage: what every page of the facility sheet shares: the player's
// roster index and current town, copied when the sheet is made and kept for
// its life, and the player's gold shown in control 1003.
#pragma once

#include "shell/base_sheet.h"

class CGame;

class CFacilityPage : public CBasePage {
public:
    explicit CFacilityPage(platform::UINT templateId);

    int m_nPlayer = -1;  // the player's roster index when the sheet was made
    int m_nTown = -1;    // the player's current town then

protected:
    // The current game object (null while no world exists).
    static CGame* Game();
    // The town manager's current facility (FacilityKind).
    static int CurrentFacility();
    // The player's gold ("%ld") in control 1003.
    void ShowGold();
    // The list control 1000 of a list page: its notifications' code, or -1
    // for any other control's.
    static int ListNotification(platform::WPARAM wParam);
};
