// The scenario (request) engine. Only the queries that the roster asks are
// here yet.
#pragma once

class CScenarioManager {
public:
    // True when ch is the client, the taker or the target of a live request.
    int IsCharacterInvolved(int ch) const;
    // True when ch is the client of a live request.
    int IsClient(int ch) const;
    // Checks every running request for completion (not built yet: nothing
    // is found complete).
    void CheckAllAccomplished();
};
