// The request (scenario) engine: the step records and the town reports, the
// daily update, creation from the template table, and the queries and checks
// that the roster, the towns and the dialogs ask for.
#pragma once

#include <cstdint>

#include "adventure/scenario_records.h"
#include "game/char_enums.h"
#include "platform/cstring.h"
#include "platform/object.h"

namespace platform {
class CFile;
}

class CScenarioManager : public CObject {
public:
    CScenarioManager();
    ~CScenarioManager() override;
    CScenarioManager(const CScenarioManager&) = delete;
    CScenarioManager& operator=(const CScenarioManager&) = delete;

    // --- Storage ---
    // Every variable cleared, every record freed, every report emptied.
    void Reset();
    int Save(platform::CFile& file) const;
    // A short or failing read reports the failure and changes nothing.
    int Load(platform::CFile& file);
    // Takes the block from its whole saved bytes (GetSaveSize of them), as
    // Load does after reading them; 1, or 0 when it refuses them.
    int LoadBlock(const char* block);
    static int GetSaveSize() { return static_cast<int>(kScenarioBlockSize); }

    // --- Records ---
    // The lowest free record; -1 when all are live.
    int FindFreeRecord() const;
    int FindRecord(int id, int kind, int step) const;
    int FindScenarioRecord(int id, int kind) const;
    // Frees record i; the scenario's variables are cleared when asked or when
    // no record of its id and kind remains.
    int FreeRecord(int i, int resetVariables);
    void ClearVariables(int id);
    void ResetAllVariables();
    static bool IsLive(const ScenarioRecord& record) { return record.Kind != -1 && record.Step != -1; }
    // Frees every live record that failed, withdrew or ended.
    void PurgeEnded();
    // True when the record became failed.
    bool EndRecord(int i);
    // 1 when the record's outcomes are enabled, else 0.
    int ApplyOutcome(int i, int outcome);

    // --- The daily update ---
    void OnDayPassed();
    void CountDownDays();
    void UpdateStates();
    void PostWantedNews(int i);

    // --- Notifications from the roster and the dialogs ---
    void CheckTargetsJoined();
    void OnTargetLeft(int taker, int person);
    void CheckTargetsDead();
    // Re-checks the running requests whose goal is an item the taker now
    // carries.
    void CheckItemsObtained();
    void OnItemSold(int character, int item);
    void OnItemDiscarded(int character, int item);

    // --- Creation from the template table ---
    // Fills every town's board up to its quota.
    void CreateNewScenarios();
    int PickTownBelowQuota() const;
    // 1 when at least one step was created.
    int StartScenario(int kind, int town);
    int NewScenarioId() const;
    // The new record's index, or -1.
    int CreateStep(int id, int kind, int step, int town);
    int PickTown(int i, int town);
    int PickClient(int code, int i);
    int PickTaker(int code, int i);
    int PickItem(int code, int i);
    int PickTarget(int code, int i);
    int PickDestination(int code, int i);
    int PickPlace(int code, int i);
    int PickOpponent(int code, int i);
    int ComputeReward(int i);
    // Variable 9 of the record's scenario := the taker.
    void SetTakerVariable(int i, int taker);

    // --- Texts ---
    // The record's description, also written into it.
    const char* BuildDescription(int i);

    // --- Queries ---
    // True when ch is the client, the taker or the target of a live request.
    int IsCharacterInvolved(int ch) const;
    // True when ch is the client of a live request.
    int IsClient(int ch) const;
    // The two queries above read an index of the people the live records
    // name: after record i's kind, step, client, taker or target changed, it
    // learns the record again; RebuildIndex learns every record.
    void IndexRecord(int i);
    void RebuildIndex();
    // 0 the inn, 1 the dark guild.
    static int GetBoardOfType(int type);

    // Checks every running request for completion.
    void CheckAllAccomplished();

    // --- Adventurers' own requests ---
    // Adventurers carrying out requests, daily.
    void AdvanceAdventurerRequests();
    // Adventurers reporting back, daily after the former.
    void CompleteAdventurerRequests();
    // ch stops being part of the world's requests.
    void DropRequestsOf(int ch);

    // --- The dark guild's test ---
    // The town of an offered jailbreak request, the given town preferred;
    // -1 none.
    int FindJailbreakTown(int town) const;
    // The offered jailbreak request whose prison lies in the town; -1 none.
    int FindJailbreakForPrisonTown(int town) const;
    // The target of a live request; -1 for a free one.
    int GetTarget(int request) const;
    // The taker accepts the request; 0 when nothing changed.
    int Accept(int request, int taker);
    int AcceptForPlayer(int request);
    // The opponents defeated in the battle just ended (monster types and
    // roster indices, -1 in unused entries).
    void SetLastBattleOpponents(const int opponents[9]);
    void ClearLastBattleOpponents();

    // --- Boards: the requests of a town as the request pages list them ---
    // The first listed record of the town, -1 none; the cursor is shared.
    int FindFirstOnBoard(int town);
    int FindNextOnBoard();
    // False for an offered request whose client or target is gone.
    bool IsStillValid(int i) const;
    CString GetLabel(int i) const;
    int GetReward(int i) const;
    int GetTown(int i) const;
    int GetDaysLeft(int i) const;
    CString GetDescription(int i) const;
    CString GetClientName(int i) const;
    int GetTaker(int i) const;
    int GetType(int i) const;
    CString GetTakerName(int i) const;
    CString GetStateName(int i) const;
    int IsShownOnBoard(int i) const;
    void SetTaker(int i, int taker);
    void SetState(int i, int state);
    // The player gives up the request; 1.
    int Cancel(int i);
    void AnnounceReward(int i);
    void PayReward(int i);
    // The request becomes the town's newest report.
    void AddTownReport(int town, int i);
    // Report n (0 newest .. 9 oldest) of the town; null outside the ranges.
    const TownReportRecord* GetTownReport(int town, int n) const;

    // --- Queries about people and requests ---
    int IsTakerOfAchieved(int ch) const;
    int IsRequestedItem(int ch, int item) const;
    int IsKidnapping(int taker, int person) const;
    int IsArresting(int taker, int person) const;
    int IsSearchingFor(int taker, int person) const;
    int IsRescuing(int taker, int person) const;
    int IsBreakingOut(int taker, int person) const;
    int IsRescueTargetOfOthers(int person) const;
    int IsJailbreakTargetOfOthers(int person) const;
    // The board of a live record, -1 for a free one.
    int GetBoard(int i) const;
    // A random offered request of the town, -1 none.
    int PickOfferedInTown(int town) const;
    // Every town's offered requests in record order, gathered in one pass;
    // PickOffered draws from them as PickOfferedInTown does, while no
    // record changes.
    struct OfferedRequests {
        int Start[kTownCount + 1];  // town t's records: Records[Start[t]] to Records[Start[t + 1] - 1]
        int Records[kScenarioRecords];
    };
    void GatherOffered(OfferedRequests& out) const;
    int PickOffered(const OfferedRequests& offered, int town) const;
    // The name of what the request is about (item, person or dungeon).
    CString GetTargetName(int i) const;
    // 1 a person, 2 a dungeon, 0 anything else.
    int GetTargetKind(int i) const;
    // 1 when an adventurer's request against the player's party strikes today.
    int IsAmbushPending() const;
    // 1 when an ambush was set up as the pending event.
    int PickAmbush();
    // The reward the person's death brings the player, -1 none.
    int ClaimBounty(int person);

    // --- Completion and hand-over ---
    // 1 when the player's request i was found done now.
    int CheckAccomplished(int i);
    // Hands over the player's achieved requests of the board (-1 any).
    void ReportAccomplished(int board);
    // 1 when request i was handed over.
    int CompleteRequest(int i, int board);
    // Experience for the character's party; adventurer 1 for the world's.
    void GrantRequestExperience(int type, int character, int adventurer);

    ScenarioRecord* Records[kScenarioRecords] = {};
    TownReportRecord* Reports[kTownReports] = {};
    int CurrentScenarioId = 0;
    // Set by a picker when the step being created can't be filled.
    int CreationFailed = 0;
    int LastBattleOpponents[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};

private:
    void AllocateRecords();
    void AllocateTownReports();
    void FreeRecordBlock();
    void FreeTownReportBlock();
    void FailAtDeadline(int i);
    template <typename Test>
    bool AnyLive(Test test) const;
    bool HasRequestBetween(int taker, int person, int typeA, int typeB, bool achievedToo) const;
    bool IsTargetOfOthers(int person, int type) const;
    bool IsAmbushRecord(const ScenarioRecord& record) const;
    bool TargetsPlayersParty(const ScenarioRecord& record) const;
    bool IsWorkingTaker(int taker) const;
    bool AdvanceRequest(int i);
    bool StealRequestedItem(int i);
    bool ReportBack(int i);
    void FinishAdventurerRequest(int i);
    void GiveItemToClient(const ScenarioRecord& record);

    void* m_pRecordBlock = nullptr;
    void* m_pReportBlock = nullptr;
    // The index: the client, taker and target each record was counted for
    // (-1 none), and per roster slot the live records naming it.
    int32_t m_Indexed[kScenarioRecords][3];
    int32_t m_InvolvedCount[kRosterSize] = {};
    int32_t m_ClientCount[kRosterSize] = {};
};
