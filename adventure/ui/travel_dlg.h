// CTravelDlg: leaving a town (window row WND_TRAVEL, template 154). It lists
// the roads out of the party's town with their fares and days, the fairy
// kingdom when it floats overhead and the wind orb, and runs the journey day
// by day while the frame is in ModeTravelling: the figure walks the road on
// the world map and each day may bring an ambush, a vendor, a bandit gang, a
// robber band, monsters or people. Arriving, every member pays the fare.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "adventure/ui/travel_figure.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "resources/encounter_table.h"
#include "shell/base_dlg.h"

class CDibSurface;
class CVisualWnd;

// Today's encounter on the road.
struct RoadEncounter {
    int32_t Ambush;      // 1: an ambush by a request's adversary
    int32_t Step;        // the path point it happens at, -1 none
    int32_t Nation;      // the monster set
    int32_t Terrain;     // the terrain kind of the point
    int32_t BattleKind;
    EncounterGroup Group;
};
static_assert(sizeof(RoadEncounter) == 18 * 4, "RoadEncounter is 18 ints");

class CTravelDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CTravelDlg)

public:
    static constexpr int kRows = 7;
    static constexpr int kWindOrbRow = -999;
    // Journey states.
    enum : int { JOURNEY_IDLE = -1, JOURNEY_START = 0, JOURNEY_WALK = 1, JOURNEY_ARRIVE = 2 };

    CTravelDlg();
    ~CTravelDlg() override;

    void InitContents() override;
    void OnTick();
    void TravelStep();
    void AddDestination(int value);
    int GetDestination(int row) const;
    int HasPassHere() const;
    void RollRoadEncounter();
    void MeetTallWoman(int item);

    void OnSelectDestination();
    void OnDoubleClickDestination();
    void OnMove();
    void OnRoadInfo();
    void OnOK() override;
    // Escape and the close box: the town entered, or in ModeStopped closed.
    void OnCancel() override;
    void OnClose() override;

    // The road of the selected row (RoadTable), -1 none.
    int SelectedRoad() const;

    int m_Rows[kRows];
    int m_nRowCount = 0;
    int m_nSelected = -1;  // the selected row's value
    int m_nPlayer = -1;
    int m_nTown = -1;
    int m_nFairyRow = -1;
    std::unique_ptr<CTravelFigure> m_pFigure;
    CVisualWnd* m_pVisual = nullptr;
    CDibSurface* m_pSurface = nullptr;
    int m_nStep = -1;
    int m_nState = JOURNEY_IDLE;
    int m_nWait = 0;
    int m_nDestination = -1;
    int m_nDays = 0;
    int m_nFare = 0;
    RoadEncounter m_Encounter{};
    int m_nVendor = -1;
    int m_nBand = -1;
    int m_nGang = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void SelectRow(int row);
    // The destination marker, if any, drawn plain and shown.
    void ClearDestinationMarker();
    void WalkOneDay(int road);
    void Arrive();
    // "開戰了！" between the picture's snapshot and its fade to the frame.
    void AnnounceBattle();
    void StartEncounterBattle();
    bool IsSeaPoint(int step) const;
    void RefreshRows(std::initializer_list<int> rows);
    void EnterTown();
};
