// The scenario (request) engine: the queries and checks that the roster asks
// for and the daily update.
#pragma once

class CScenarioManager {
public:
    // True when ch is the client, the taker or the target of a live request.
    int IsCharacterInvolved(int ch) const;
    // True when ch is the client of a live request.
    int IsClient(int ch) const;

    // The daily countdowns, state changes and new requests.
    void OnDayPassed();

    // Re-checks the running requests whose goal is an item the taker now
    // carries.
    void CheckItemsObtained();

    // Checks every running request for completion (not built yet: nothing
    // is found complete).
    void CheckAllAccomplished();
    // The player's achieved requests of a board (0 the inn's, 1 the dark
    // guild's) are handed over.
    void ReportAccomplished(int board);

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
    // The opponents defeated in the battle just ended (monster types and
    // roster indices, -1 in unused entries).
    void SetLastBattleOpponents(const int opponents[9]);
    int LastBattleOpponents[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};
