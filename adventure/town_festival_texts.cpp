/*
 * Formats the towns' dialogue lines and carries out small effects on the player for the festival
 * code. GiveItemToPlayer builds its messages with Line and ItemName, while AddPlayerHistory and
 * PlayerPartyLeader look the player up in the roster. Nothing is stored here: all state lives in
 * the game, roster and screen objects.
 */
#include "adventure/town_festival_texts.h"

#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "game/char_enums.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"

namespace towns_detail {

// Typed parameters turn a CString argument into const char* before it reaches the variadic Format.
// The format's placeholders must match the chosen overload in order and type.
CString Line(const char* format, const char* a)
{
    CString text;
    text.Format(format, a);
    return text;
}

CString Line(const char* format, const char* a, const char* b)
{
    CString text;
    text.Format(format, a, b);
    return text;
}

CString Line(const char* format, int n)
{
    CString text;
    text.Format(format, n);
    return text;
}

CString Line(const char* format, const char* a, int n)
{
    CString text;
    text.Format(format, a, n);
    return text;
}

CString Line(const char* format, const char* a, const char* b, int n)
{
    CString text;
    text.Format(format, a, b, n);
    return text;
}

CString Line(const char* format, int n, int m)
{
    CString text;
    text.Format(format, n, m);
    return text;
}

CString ItemName(int id)
{
    CString name;
    GetGame()->m_pItems->GetItemName(name, id);
    return name;
}

CString PlayerTownNationName()
{
    CString name;
    CWorld::GetNationName(name, GetGame()->m_pTowns->GetPlayerTownNation());
    return name;
}

// The free slot is looked up again after each sort, so the question repeats until a slot opens or
// the player declines and loses the item.
void GiveItemToPlayer(int id)
{
    const int player = Player();
    while (Roster().FindFreeItemSlot(player) < 0) {
        ShowMessage("道具有一堆", "確定");
        if (AskYesNo("要整理道具嗎?")) {
            Screen().SortItems();
        } else {
            ShowMessage(Line("放棄%s。", ItemName(id)), "確定");
            return;
        }
    }
    Roster().AddItemById(player, id, 0);
    ShowMessage(Line("得到%s了。", ItemName(id)), "確定");
}

void AddPlayerHistory(int kind, const char* text)
{
    CGame& game = *GetGame();
    const CWorld& world = *game.m_pWorld;
    // The setters take no index, so the entry has to be added before they fill it in.
    game.AddHistoryEntry(kind);
    game.SetHistoryYear(world.Date.Year);
    game.SetHistoryMonth(world.Date.Month);
    game.SetHistoryDay(world.Date.Day);
    game.SetHistoryAge(Player() >= 0 ? Roster().Record(Player()).Age : 0);
    game.SetHistoryText1(text);
}

// A PartyLink outside 0 to kRosterSize - 1 falls back to the player's own index.
int PlayerPartyLeader()
{
    const int player = Player();
    const int link = Roster().Record(player).PartyLink;
    return link >= 0 && link < kRosterSize ? link : player;
}

}  // namespace towns_detail
