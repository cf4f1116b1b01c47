// The adventurers' daily life: the day of everyone whatever the frame mode,
// the others' day in town and on the road, and the party's potions in a
// dungeon.
#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"

namespace {

// The world's calendar decides which steps run: some on a fixed day of the month, some on days
// divisible by seven, some by the running day count, the rest at each call. The two day methods
// hand nothing to each other; what they change lives in the roster and the world. Neither moves
// the date itself, so a second call on the same date would repeat that day's steps.
constexpr int kRedEnvelopeBag = 254;

// The first carried item of either category that the member manages to
// use is drunk and leaves the bag.
bool DrinkOneOf(CCharRoster& roster, int member, int category, int otherCategory)
{
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        // The item is copied, so the bag stays unchanged until the use has succeeded; a refused
        // item is kept and the search goes on.
        const ItemRecord item = roster.Record(member).Items[slot];
        if (item.Id == -1 || (item.Category != category && item.Category != otherCategory))
            continue;
        if (roster.UseItem(item, member, member)) {
            roster.RemoveItemAt(member, slot);
            return true;
        }
    }
    return false;
}

}  // namespace

void CCharRoster::OnDayPassed()
{
    CGame& game = *GetGame();
    const int day = game.m_pWorld->GetDay();
    const int month = game.m_pWorld->GetMonth();
    if (day == 2)
        RunNeighbourhood();
    else if (day == 7)
        RunChildrenLeavingHome();
    if (day % 7 == 0) {
        DriftAffinities();
        // The test for no player comes first so that Record is not asked for a negative index.
        // While the player is recovering, only the drift of affinities takes place.
        if (PlayerIndex < 0 || !(Record(PlayerIndex).Flags & CharFlagRecovering)) {
            RunPartyMoods();
            RunFamilyAffinity();
        }
    }
    AdvanceActivities();
    StartPartyJourneys();
    TakeUpRequests();
    PayHouseUpkeep();
    RefreshAllStates();
    game.m_pScenarios->AdvanceAdventurerRequests();
    game.m_pScenarios->CompleteAdventurerRequests();

    // Nothing here takes the bag away, so its holder is paid again at the next new year.
    if (month == 1 && day == 1 && PlayerIndex >= 0 && HasItem(PlayerIndex, kRedEnvelopeBag, 1)) {
        ShowMessage("從紅包袋中拿出壓歲錢！", "紅包袋項目。");
        PlayGameEffect(857);
        ReceiveGold(PlayerIndex, 10000);
        ShowGoldGained(10000, "確定");
    }
}

void CCharRoster::SimulateAdventurersDay()
{
    CGame& game = *GetGame();
    const int day = game.m_pWorld->GetDay();
    Screen().BeginWaitCursor();
    // This counts elapsed days, not the day of the month, so it falls on shifting dates.
    if (game.m_pWorld->GetDayCount() % 128 == 0)
        BreedCouples();
    RunNpcHouseBuying();
    if (day == 6)
        FormAdventurerParties();
    else if (day == 9)
        GrantMonthlyExperience();
    if (day % 7 == 0) {
        game.m_pTowns->RunWeeklyHouseEvents();
        RunNpcTraining();
    }
    RunNpcCourtship();
    RunNpcSelling();
    RunNpcEquipmentBuying();
    RunNpcItemBuying();
    RunNpcEquipmentImproving();
    RunCompanionsLeaving();
    Screen().EndWaitCursor();
}

void CCharRoster::DrinkPotionsInDungeon()
{
    CGame& game = *GetGame();
    if (game.m_pDungeon->GetCommand() == CommandRest || PlayerIndex < 0)
        return;
    PartyRecord party;
    GetPlayerParty(party);
    bool drunk = false;
    // Counting starts at 1, so the first member of the party never drinks by himself here.
    for (int i = 1; i < party.MemberCount; ++i) {
        const int member = party.Members[i];
        if (Record(member).Flags & CharFlagDead)
            continue;
        // The quarter is rounded down: with a maximum of 50 the limit is 12, so a member drinks at
        // 12 points but not at 13.
        if (Record(member).MaxHP / 4 >= Record(member).HP)
            drunk = DrinkOneOf(*this, member, CategoryHealPotion, CategoryFullPotion) || drunk;
        // The record is read afresh, so what the first potion restored counts. DrinkOneOf stands
        // left of the || so that it runs even when something was already drunk.
        if (Record(member).MaxMP / 4 >= Record(member).MP)
            drunk = DrinkOneOf(*this, member, CategoryMagicPotion, CategoryFullPotion) || drunk;
    }
    if (drunk)
        Screen().RefreshWindows(UPDATE_STATE);
}
