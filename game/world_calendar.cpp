// The world's calendar: spending days, the day tick that drives every other
// manager, the dungeon's thirty-second clock, the redraw and the day numbers.
#include <algorithm>
#include <initializer_list>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"

namespace {

// The periods of the dark guild's invitation; the stronger the force, the
// shorter the period.
constexpr int kInvitationPeriods[6] = {30, 17, 8, 5, 3, 2};

int CurrentFrameMode() { return Screen().GetMode(); }

// The day of the year of a date, 0 for 1 January.
int DayOfYear(int month, int day)
{
    int days = day - 1;
    for (int m = 1; m < month && m <= 12; ++m)
        days += CWorld::DaysPerMonth[m - 1];
    return days;
}

// Every member of the player's party regains hit and magic points, each
// within its maximum; the dead gain nothing.
void RestPlayerParty(CCharRoster& roster)
{
    if (roster.PlayerIndex < 0)
        return;
    PartyRecord party;
    roster.GetParty(party, roster.PlayerIndex);
    for (int member : party.Members) {
        if (member < 0)
            continue;
        roster.DamageHP(member, -60);
        roster.DamageMP(member, -40);
    }
}

// Keeps the game busy while it lives: the heartbeat's step and tick then
// return at once.
class BusyGame {
public:
    explicit BusyGame(CGame& game) : m_game(game), m_before(game.m_bBusy) { m_game.m_bBusy = 1; }
    ~BusyGame() { m_game.m_bBusy = m_before; }
    BusyGame(const BusyGame&) = delete;
    BusyGame& operator=(const BusyGame&) = delete;

private:
    CGame& m_game;
    int m_before;
};

}  // namespace

bool IsRedrawDay(int flags, int day)
{
    const int period = flags & DayTickRedrawPeriod;
    return period != 0 && day % period == 0;
}

int CWorld::GetDayNumber(int year, int month, int day)
{
    return (year - 971) * 365 + DayOfYear(month, day) - DayOfYear(7, 12);
}

void CWorld::AdvanceDays(int days, int flags)
{
    Screen().BeginWaitCursor();
    CCharRoster& roster = *GetGame()->m_pRoster;
    for (int i = 0; i < days; ++i) {
        if (CurrentFrameMode() == ModeTown)
            RestPlayerParty(roster);
        if (DayTick(flags) == 1)
            break;
    }
    Screen().RefreshWindows(UPDATE_STATE);
    Screen().EndWaitCursor();
}

int CWorld::DayTick(int flags)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    CTownManager& towns = *game.m_pTowns;
    // The day asks the player questions (an omen, a proposal, a companion
    // leaving, a birthday); the heartbeat runs inside them and must not
    // start the day again, whoever began this one.
    const BusyGame busy(game);

    DarkGuildRolledToday = 0;
    EventResult = 0;
    RunWorldEvents();
    if (Date.Day % 5 == 1)
        roster.SpawnCharacter();

    game.m_pScenarios->OnDayPassed();
    game.m_pDungeon->OnDayPassed();
    towns.OnDayPassed();
    game.m_pBands->OnDayPassed();
    game.m_pGangs->OnDayPassed();
    game.m_pVendors->OnDayPassed();

    switch (CurrentFrameMode()) {
    case ModeTown:
    case ModeTravelling:
        roster.SimulateAdventurersDay();
        break;
    case ModeDungeon:
        roster.DrinkPotionsInDungeon();
        break;
    default:
        break;
    }
    roster.OnDayPassed();

    if (IsRedrawDay(flags, Date.Day))
        RedrawWorld();

    // The player's death of old age ends the day before the date moves.
    if (roster.CelebrateBirthdays() == 1)
        return 1;

    towns.UpdateFairyKingdom();
    towns.UpdateBard();

    ++Date.DayCount;
    ++Date.Day;
    if (!(flags & DayTickNoFestivals))
        EventResult |= towns.CheckFestivals(Date.Year, Date.Month, Date.Day);
    if (Date.Day > DaysPerMonth[Date.Month - 1]) {
        Date.Day = 1;
        if (++Date.Month > 12) {
            Date.Month = 1;
            ++Date.Year;
        }
    }

    if (Date.Day == 5)
        towns.OnMonthPassed();
    else if (Date.Day == 15)
        roster.PurgeDead();
    else if (Date.Day == 20)
        game.m_pItems->ReregisterTrackedItems();
    else if (Date.Day == 1 && Date.Month == 1)
        ApplyYearlyTrends();

    towns.ExpireNews(Date.Month, Date.Day);
    return EventResult;
}

int CWorld::AddThirtySeconds()
{
    Date.Second += 30;
    if (Date.Second >= 60) {
        Date.Second = 0;
        AdvanceMinute();
    }
    return Date.Second;
}

void CWorld::AdvanceMinute()
{
    if (++Date.Minute >= 60) {
        Date.Minute = 0;
        AdvanceHour();
    }
    if (Date.Minute % 5 != 0 || CurrentFrameMode() != ModeDungeon)
        return;

    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    bool regenerated = false;
    if (player >= 0 && game.m_pDungeon->HPRegeneration) {
        roster.DamageHP(player, -1);
        regenerated = true;
    }
    if (player >= 0 && game.m_pDungeon->MPRegeneration) {
        roster.DamageMP(player, -1);
        regenerated = true;
    }
    if (regenerated) {
        Screen().RefreshWindows(WND_STATUS_FIRST);
        Screen().RefreshWindows(WND_EXSTATUS_FIRST);
    }
    roster.DrinkPotionsInDungeon();
}

void CWorld::AdvanceHour()
{
    if (++Date.Hour >= 24) {
        Date.Hour = 0;
        DayTick(1);  // a dungeon day stops nothing
    }
}

void CWorld::RedrawWorld()
{
    if (SuppressRedraw)
        return;
    Screen().RefreshWindowsExcept(UPDATE_STATE, WND_TOWN_FACILITY);
    Screen().RedrawFrame();
}

int CWorld::RollDarkGuildInvitation()
{
    if (DarkGuildRolledToday)
        return 0;
    const int dayNumber = GetDayNumber(Date.Year, Date.Month, Date.Day);
    for (const int force : {Forces[ForceEvil], Forces[ForceChaos], Forces[ForceEvil]}) {
        const int index = std::clamp((RandomRange(0, 199) + force) / 200, 0, 5);
        if (dayNumber % kInvitationPeriods[index] == 0) {
            DarkGuildRolledToday = 1;
            return 1;
        }
    }
    return 0;
}
