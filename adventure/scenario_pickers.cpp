// The pickers that fill a new step's town, client, taker, item and target
// from its template codes. A code of 10000 + v is variable v of the
// scenario: its value when set, else the picker's choice, kept there for the
// scenario's later steps.
#include <cstdint>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_picking.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"

// Resolves template codes into the values of a new step. A variable code leads to its slot, a
// value of -1 is replaced by a choice made for the step's Type, and the result is checked. The
// pickers return their values, while the choosers read the record, so Type and Town must be there
// before the item is chosen, and Client and Item before the target. PickClient may itself change
// Town. Failure is shared through CreationFailed: once it is set, the client, taker, item and
// target pickers return 0 at once and leave variables and roster alone.
int32_t* ScenarioVariableOf(const ScenarioRecord& r, int code)
{
    if (code < 10000 || code > 10009 || r.ScenarioId < 0 || r.ScenarioId >= kScenarioIds) return nullptr;
    return &ScenarioVariables[r.ScenarioId][code - 10000];
}

// The range test comes first because -1 and the client codes from 1000 up are no roster indexes
// and must not reach Record.
bool IsDeadCharacter(int index)
{
    return IsRequestCharacter(index) && (GetGame()->m_pRoster->Record(index).Flags & CharFlagDead);
}

// The draw covers towns 0 to 15, so town 16 is used only when the template names it.
int CScenarioManager::PickTown(int /*i*/, int town) { return town == -1 ? RandomRange(0, 15) : town; }

namespace {

// A picker's choice, or 1000 (an unknown client) when it found nobody.
int OrUnknown(int choice) { return choice == -1 ? ClientUnknown : choice; }

// With fromVariable set, most types report an empty search as -1, which leaves the variable unset
// and makes PickClient fail the creation. Without it, many fall back on the unknown client and the
// step goes on.
int ChooseClient(int type, bool fromVariable)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    switch (type) {
    case ScenarioDelivery:
    case ScenarioSmuggling:
        return fromVariable ? ClientUnknown : ClientMerchant;
    case ScenarioPurchase:
    case ScenarioSmuggledPurchase:
        if (fromVariable) return roster.PickIdleAdventurer();
        // Four of the five equally likely values give the merchant, the fifth the unknown client.
        return RandomRange(0, 4) != 0 ? ClientMerchant : ClientUnknown;
    case ScenarioRobbery:
        return fromVariable ? roster.PickEvilAdventurer() : ClientUnknown;
    case ScenarioEscort:
    case ScenarioEscape:
    case ScenarioEscapeDarkGuild:
        // There is no fallback to the unknown client here: ChooseTarget makes the client the
        // target as well, so a real character is needed.
        return roster.PickAdventurerAwayFromHome();
    case ScenarioAssassination:
    case ScenarioAssassinationForHire:
    case ScenarioRevenge:
        return fromVariable ? roster.PickVeryEvilAdventurer() : OrUnknown(roster.PickVeryEvilAdventurer());
    case ScenarioKidnapping:
    case ScenarioKidnappingForHire: {
        const int choice = roster.PickEvilChaoticAdventurer(type == ScenarioKidnappingForHire ? 1 : 0);
        return fromVariable ? choice : OrUnknown(choice);
    }
    case ScenarioRescue:
        return fromVariable ? roster.PickGoodLawfulAdventurer() : OrUnknown(roster.PickGoodLawfulAdventurer());
    case ScenarioExpulsion:
    case ScenarioExpulsion2:
    case ScenarioSubjugation:
    case ScenarioSubjugation2:
        return ClientResidents;
    case ScenarioItemSearch:
    case ScenarioPersonSearch:
        return fromVariable ? roster.PickElderlyAdventurer() : ClientUnknown;
    case ScenarioArrest:
    case ScenarioWantedNotice:
    case ScenarioWantedNotice2:
        return ClientKing;
    case ScenarioJailbreak:
        return OrUnknown(roster.PickChaoticEvilAdventurer());
    default:
        // A type without a case needs its client from the template; -1 makes PickClient fail the
        // creation.
        return -1;
    }
}

// Clients who take their request to the town they are in.
bool ClientMovesRequest(int type)
{
    switch (type) {
    case ScenarioEscort:
    case ScenarioAssassination:
    case ScenarioAssassinationForHire:
    case ScenarioRevenge:
    case ScenarioKidnapping:
    case ScenarioKidnappingForHire:
    case ScenarioItemSearch:
    case ScenarioPersonSearch:
    case ScenarioEscape:
    case ScenarioEscapeDarkGuild:
        return true;
    default:
        return false;
    }
}

int ChooseItem(const ScenarioRecord& r)
{
    CGame& game = *GetGame();
    CItemCatalog& items = *game.m_pItems;
    const int nation = game.m_pTowns->GetTownNation(r.Town);
    switch (r.Type) {
    case ScenarioDelivery:
    case ScenarioSmuggling:
        // Each nation has a range of 64 ids, of which the first 32 are drawn: nation 2 gives 128
        // to 159. A nation outside 0-3 has no range, and the -1 fails the step in PickItem.
        return nation >= 0 && nation < 4 ? 64 * nation + RandomRange(0, 31) : -1;
    case ScenarioPurchase:
    case ScenarioSmuggledPurchase:
        return items.PickRareItem(nation, 0, 1);
    case ScenarioRobbery: {
        const int carried = game.m_pRoster->PickUniqueItemCarriedByAdventurer();
        // A rare item is used when nobody carries a unique one, and also in one case out of three
        // when somebody does.
        if (carried == -1 || RandomRange(0, 2) == 0) return items.PickRareItem(nation, 1, 1);
        return carried;
    }
    case ScenarioItemSearch: {
        const int id = items.PickRareItem(nation, 1, 1);
        // An item already on sale in the request's town would need no search. It is not drawn
        // again: the -1 fails the creation.
        return id != -1 && game.m_pTowns->IsItemInTownShops(r.Town, id) ? -1 : id;
    }
    default:
        return -1;
    }
}

// These are the types that have a case in ChooseItem. For the others -1 is a valid result, so a
// type added there must be added here too if it cannot do without an item.
bool ItemRequired(int type)
{
    return type == ScenarioDelivery || type == ScenarioSmuggling || type == ScenarioPurchase
        || type == ScenarioSmuggledPurchase || type == ScenarioRobbery || type == ScenarioItemSearch;
}

// The type's own choice of target; listed is false for the types that have
// none.
int ChooseTarget(const ScenarioRecord& r, bool& listed)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    listed = true;
    switch (r.Type) {
    case ScenarioRobbery: {
        // Needs r.Item to be filled. The present carrier is the target; if there is none, the item
        // is given to an adventurer, who puts it on in 2 of 11 cases. This changes the roster
        // while the step is still being created.
        const int carrier = roster.FindCarrierOfItem(r.Item);
        if (carrier != -1) return carrier;
        const int planted = roster.PlantItemOnAdventurer(r.Item);
        if (planted != -1 && RandomRange(0, 10) < 2) roster.AutoEquip(planted);
        return planted;
    }
    case ScenarioEscort:
    case ScenarioEscape:
    case ScenarioEscapeDarkGuild:
        return r.Client;
    case ScenarioAssassination:
        return roster.PickAssassinationTarget(r.Client, 40);
    case ScenarioAssassinationForHire:
    case ScenarioRevenge:
        // A revenge is type 42 but asks for its target with 41, the same as an assassination for
        // hire.
        return roster.PickAssassinationTarget(r.Client, 41);
    case ScenarioKidnapping:
    case ScenarioKidnappingForHire:
        return roster.PickKidnappingTarget(r.Client, r.Type);
    case ScenarioRescue:
    case ScenarioPersonSearch:
        return roster.PickFriendOf(r.Client);
    case ScenarioArrest:
        return roster.PickWickedAdventurer();
    case ScenarioWantedNotice:
    case ScenarioWantedNotice2:
        return roster.PickNotoriousAdventurer();
    case ScenarioJailbreak:
        return roster.PickFriendOrRogueOf(r.Client);
    default:
        // Tells PickTarget that -1 is no failed search here.
        listed = false;
        return -1;
    }
}

}  // namespace

int CScenarioManager::PickClient(int code, int i)
{
    // 0 is also a valid roster index, so a caller must look at CreationFailed and not at the
    // value.
    if (CreationFailed) return 0;
    ScenarioRecord& r = *Records[i];
    int value = code;
    if (int32_t* variable = ScenarioVariableOf(r, code)) {
        value = *variable;
        // Only an unset variable is filled, so later steps with the same code get the same client.
        if (value == -1) value = *variable = ChooseClient(r.Type, true);
    } else if (code == -1) {
        value = ChooseClient(r.Type, false);
    }
    // The codes 1000 to 1003 skip these checks and leave Town as it is.
    if (IsRequestCharacter(value)) {
        const CCharRoster& roster = *GetGame()->m_pRoster;
        const bool movesWithClient = r.Type == ScenarioEscort || r.Type == ScenarioEscape
            || r.Type == ScenarioEscapeDarkGuild;
        // Applies to clients from templates and variables as well as to fresh choices. Someone who
        // travels with the taker must not already be the client of another live request. An
        // accepted client of a type in ClientMovesRequest overwrites r.Town, so the item has to be
        // chosen after the client.
        if (roster.MatchesFilter(value, 3) || IsDeadCharacter(value) || (movesWithClient && IsClient(value)))
            value = -1;
        else if (ClientMovesRequest(r.Type))
            r.Town = roster.Record(value).CurrentTown;
    }
    if (value == -1) CreationFailed = 1;
    return value;
}

// A new step has no taker, whatever its template code says.
int CScenarioManager::PickTaker(int /*code*/, int /*i*/)
{
    if (CreationFailed) return 0;
    return -1;
}

int CScenarioManager::PickItem(int code, int i)
{
    if (CreationFailed) return 0;
    ScenarioRecord& r = *Records[i];
    int32_t* variable = ScenarioVariableOf(r, code);
    int value = variable ? *variable : code;
    if (value == -1) {
        value = ChooseItem(r);
        // A failed choice stores -1, which leaves the variable unset.
        if (variable) *variable = value;
        if (value == -1 && ItemRequired(r.Type)) CreationFailed = 1;
    }
    return value;
}

int CScenarioManager::PickTarget(int code, int i)
{
    if (CreationFailed) return 0;
    ScenarioRecord& r = *Records[i];
    int32_t* variable = ScenarioVariableOf(r, code);
    int value = variable ? *variable : code;
    bool listed = true;
    // True also when the code is a variable that is still unset, as value has been read through it
    // by now.
    const bool codeGaveNone = value == -1;
    if (value == -1) {
        value = ChooseTarget(r, listed);
        if (variable) *variable = value;
    }
    if (IsDeadCharacter(value)) value = -1;
    // -1 passes only if no target was given and the type has none of its own. An expulsion with
    // code -1 goes on without a target; a dead character named by the template fails the creation,
    // and so does an empty search for a rescue.
    if (value == -1 && !(codeGaveNone && !listed)) CreationFailed = 1;
    return value;
}
