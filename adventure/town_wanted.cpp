// The party's standing with a town: hero points and wanted notices.
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "adventure/town_tables.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

using namespace towns_detail;

// Keeps two per-town values that end in a single event: hero points, which make the player a hero
// or villain once, and the days of a wanted notice. AddHeroPoints returns 100 or -100 on the call
// that crosses the limit and 0 otherwise.
int CTownManager::AddHeroPoints(int town, int points)
{
    TownRecord& record = Town(town);
    // Once marked, a town ignores all further points.
    if (record.HeroMark)
        return 0;
    record.HeroPoints += points;
    if (record.HeroPoints > -100 && record.HeroPoints < 100)
        return 0;
    const bool good = record.HeroPoints >= 100;
    record.HeroMark = 1;
    // Cut to the limit: 90 points plus 25 are stored as 100, not 115.
    record.HeroPoints = good ? 100 : -100;
    CString name;
    GetTownName(name, PlayerTown());
    AddPlayerHistory(good ? HistoryTownHero : HistoryTownVillain, name);
    CWorld& world = *GetGame()->m_pWorld;
    if (good)
        world.ShowEventPicture(8, "你成為這個城鎮的正義的英雄!", "達成英雄項目");
    else
        world.ShowEventPicture(9, "你成為這個城鎮的惡的英雄!", " 達成英雄項目");
    return good ? 100 : -100;
}

void CTownManager::SetWanted(int town, int state, int days)
{
    Town(town).WantedState = state;
    Town(town).WantedDays = days;
}

void CTownManager::CountDownWanted(int town)
{
    TownRecord& record = Town(town);
    // A notice set with 0 days is never counted down, so its state stays until SetWanted changes
    // it.
    if (record.WantedDays < 1)
        return;
    if (--record.WantedDays > 0)
        return;
    CString text;
    GetTownName(text, town);
    ShowMessage(text + "的指名通緝時效到了。", "確定");
    record.WantedState = -1;
}

int CTownManager::GetWantedDays(int town) const { return Town(town).WantedDays; }
