// The request (scenario) engine's saved records: the step records, their
// outcome blocks, the town reports and the scenarios' shared variables.
// Saved games hold them as raw images, so every layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kScenarioRecords = 256;
constexpr int kScenarioIds = 256;
constexpr int kScenarioVariableCount = 10;
constexpr int kScenarioOutcomes = 13;
constexpr int kScenarioOutcomeSteps = 5;
constexpr int kReportsPerTown = 10;
constexpr int kTownReports = 170;  // 17 towns, the newest first
constexpr int kScenarioDescriptionSize = 512;

// The state of a step record.
enum ScenarioState : int {
    ScenarioScheduled = 0,  // waits for its days and prerequisites; not listed
    ScenarioOffered = 1,    // on the board of its town
    ScenarioInAction = 2,   // taken; the day limit runs
    ScenarioAchieved = 3,   // done, to be reported; the day limit still runs
    ScenarioFailed = 4,
    ScenarioWithdrawn = 5,  // ended because its own step ended elsewhere
    ScenarioEnded = 6,      // handed over and rewarded
};

// The outcome blocks of a record, by the event that applies them. Blocks 3,
// 7, 8 and 12 are filled from the templates but no event applies them.
enum ScenarioOutcomeCode : int {
    OutcomeEnded = 0,
    OutcomeAchieved = 1,
    OutcomeFailed = 2,
    OutcomeTargetJoined = 4,
    OutcomeTargetLeft = 5,
    OutcomeTargetDead = 6,
    OutcomeItemObtained = 9,
    OutcomeItemSold = 10,
    OutcomeItemDiscarded = 11,
};

// Clients that are not characters of the roster.
enum ScenarioClient : int {
    ClientUnknown = 1000,
    ClientMerchant = 1001,
    ClientResidents = 1002,
    ClientKing = 1003,
};

// How a step is carried out, checked, rewarded and listed.
enum ScenarioType : int {
    ScenarioDelivery = 0,
    ScenarioSmuggling = 1,
    ScenarioPurchase = 10,
    ScenarioSmuggledPurchase = 11,
    ScenarioRobbery = 20,
    ScenarioEscort = 30,
    ScenarioAssassination = 40,
    ScenarioAssassinationForHire = 41,
    ScenarioRevenge = 42,
    ScenarioKidnapping = 50,
    ScenarioKidnappingForHire = 51,
    ScenarioRescue = 60,
    ScenarioExpulsion = 70,
    ScenarioExpulsion2 = 71,
    ScenarioItemSearch = 80,
    ScenarioPersonSearch = 81,
    ScenarioSubjugation = 100,
    ScenarioSubjugation2 = 101,
    ScenarioArrest = 110,
    ScenarioWantedNotice = 120,
    ScenarioWantedNotice2 = 121,
    ScenarioJailbreak = 130,
    ScenarioEscape = 140,
    ScenarioEscapeDarkGuild = 141,
};

// What an event does to the other steps of the scenario and to the taker.
struct ScenarioOutcome {
    int32_t StartSteps[kScenarioOutcomeSteps];  // -1 none
    uint8_t StartBits[kScenarioOutcomeSteps];   // ORed into the started step's prerequisites
    uint8_t Reserved[3];
    int32_t EndSteps[kScenarioOutcomeSteps];    // -1 none
    int32_t OrderTarget;                        // 0-100, -1 none
    int32_t GoodTarget;                         // 0-100, -1 none
    int32_t Spare;
};

static_assert(sizeof(ScenarioOutcome) == 60, "ScenarioOutcome is part of a file format");
static_assert(offsetof(ScenarioOutcome, StartBits) == 20);
static_assert(offsetof(ScenarioOutcome, EndSteps) == 28);
static_assert(offsetof(ScenarioOutcome, OrderTarget) == 48);
static_assert(offsetof(ScenarioOutcome, Spare) == 56);

// One step of a scenario. Free while Kind or Step is -1.
struct ScenarioRecord {
    int32_t ScenarioId;      // 0-255, -1 free
    int32_t Kind;            // 0-33, -1 free
    int32_t Step;            // -1 free
    uint8_t Prerequisites;   // a scheduled step is offered only at 0xFF
    uint8_t Reserved[3];
    int32_t State;           // ScenarioState
    int32_t Client;          // roster index or ScenarioClient; -1 none
    int32_t Taker;           // roster index, -1 none
    int32_t Type;            // ScenarioType
    char Label[8];           // two Big5 characters, zero padded
    int32_t StandingGain;
    int32_t DaysLeft;        // counted down in states 2 and 3
    int32_t OfferDays;       // counted down in state 1
    int32_t WaitDays;        // counted down in state 0
    int32_t Reward;          // gold above 0, else minus the reward item's id
    int32_t Town;            // 0-16
    int32_t Destination;     // town 0-16, or 1000 + dungeon
    int32_t Place;           // FacilityKind in the destination
    int32_t Target;          // roster index, -1 none
    int32_t Opponent;        // kidnapper, monster index or guard index
    int32_t Item;            // item id, -1 none
    int32_t Spare;
    int32_t ShownOnBoard;
    int32_t OutcomesEnabled;
    int32_t TextTemplate;
    char Description[kScenarioDescriptionSize];
    ScenarioOutcome Outcomes[kScenarioOutcomes];  // by ScenarioOutcomeCode
};

static_assert(sizeof(ScenarioRecord) == 1392, "ScenarioRecord is part of a file format");
static_assert(offsetof(ScenarioRecord, Prerequisites) == 12);
static_assert(offsetof(ScenarioRecord, State) == 16);
static_assert(offsetof(ScenarioRecord, Label) == 32);
static_assert(offsetof(ScenarioRecord, StandingGain) == 40);
static_assert(offsetof(ScenarioRecord, Reward) == 56);
static_assert(offsetof(ScenarioRecord, Town) == 60);
static_assert(offsetof(ScenarioRecord, Item) == 80);
static_assert(offsetof(ScenarioRecord, ShownOnBoard) == 88);
static_assert(offsetof(ScenarioRecord, TextTemplate) == 96);
static_assert(offsetof(ScenarioRecord, Description) == 100);
static_assert(offsetof(ScenarioRecord, Outcomes) == 612);

// One finished request as the information pages show it.
struct TownReportRecord {
    int32_t Used;  // 0 empty
    int32_t Type;
    int32_t Year;
    int32_t Month;
    int32_t Day;
    char StateText[8];
    char ClientText[17];
    char TakerText[17];
    char LabelText[8];
    char DaysText[16];
    char RewardText[32];
    char TownText[17];
    char Description[513];
};

static_assert(sizeof(TownReportRecord) == 648, "TownReportRecord is part of a file format");
static_assert(offsetof(TownReportRecord, StateText) == 20);
static_assert(offsetof(TownReportRecord, ClientText) == 28);
static_assert(offsetof(TownReportRecord, TakerText) == 45);
static_assert(offsetof(TownReportRecord, LabelText) == 62);
static_assert(offsetof(TownReportRecord, DaysText) == 70);
static_assert(offsetof(TownReportRecord, RewardText) == 86);
static_assert(offsetof(TownReportRecord, TownText) == 118);
static_assert(offsetof(TownReportRecord, Description) == 135);

// The persons, items and towns the steps of one scenario share, one row per
// scenario id; -1 not chosen yet. Saved with the engine.
extern int32_t ScenarioVariables[kScenarioIds][kScenarioVariableCount];

// The engine's saved block: the records, the town reports, the id of the
// scenario started last and the variables.
constexpr size_t kScenarioRecordsSize = sizeof(ScenarioRecord) * kScenarioRecords;
constexpr size_t kTownReportsSize = sizeof(TownReportRecord) * kTownReports;
constexpr size_t kScenarioIdOffset = kScenarioRecordsSize + kTownReportsSize;
constexpr size_t kScenarioVariablesOffset = kScenarioIdOffset + sizeof(int32_t);
constexpr size_t kScenarioBlockSize = kScenarioVariablesOffset + sizeof ScenarioVariables;
static_assert(kScenarioRecordsSize == 356352);
static_assert(kScenarioIdOffset == 466512);
static_assert(kScenarioVariablesOffset == 466516);
static_assert(kScenarioBlockSize == 476756);

// A running step: live and taken, in action or achieved.
inline bool IsRunningStep(const ScenarioRecord& r)
{
    return r.Kind != -1 && r.Step != -1 && (r.State == ScenarioInAction || r.State == ScenarioAchieved);
}

// A roster index: clients, takers and targets outside 0-255 are no
// characters.
inline bool IsRequestCharacter(int index) { return index >= 0 && index < 256; }

// Item ids a request can be about: 0-271 and 302-445.
inline bool IsRequestItem(int id) { return (id >= 0 && id <= 271) || (id >= 302 && id <= 445); }
