// The loot card game's table, kept in the roster while it is played. A seat,
// card or position outside the table is ignored.
#include "game/blackjack_state.h"
#include "game/char_roster.h"

namespace {

// Holds the card game's state in the roster's BlackJack member, which the setters change one value
// at a time and GetBlackJackState copies out whole. Setters that index an array check the position
// with Within first, while single values such as the round or the current seat are stored as
// given.
bool Within(int value, int count) { return value >= 0 && value < count; }

}  // namespace

void CCharRoster::GetBlackJackState(BlackJackState& out) const
{
    out = BlackJack;
    // Only the copy is cleared; the winner stored in the roster stays.
    out.Winner = 0;
}

void CCharRoster::SetBlackJackTableFace(int position, int face)
{
    if (Within(position, 12)) BlackJack.TableFaces[position] = face;
}

void CCharRoster::SetBlackJackDeckCard(int i, int value)
{
    if (Within(i, 12)) BlackJack.DeckCards[i] = value;
}

void CCharRoster::SetBlackJackHandTotal(int seat, int total)
{
    if (Within(seat, 6)) BlackJack.HandTotals[seat] = total;
}

void CCharRoster::SetBlackJackPlayer(int seat, int index)
{
    if (Within(seat, 6)) BlackJack.Players[seat] = index;
}

void CCharRoster::SetBlackJackPlayerCount(int count) { BlackJack.PlayerCount = count; }

void CCharRoster::SetBlackJackRound(int round) { BlackJack.Round = round; }

void CCharRoster::SetBlackJackDealtCount(int count) { BlackJack.DealtCount = count; }

void CCharRoster::SetBlackJackPrize(int id) { BlackJack.PrizeItem = id; }

void CCharRoster::SetBlackJackWinner(int index) { BlackJack.Winner = index; }

// A seat's two cards lie in separate arrays, chosen by card 0 or 1; any other card number changes
// nothing.
void CCharRoster::SetBlackJackHandCard(int card, int seat, int value)
{
    if (!Within(seat, 6)) return;
    if (card == 0) BlackJack.FirstCards[seat] = value;
    else if (card == 1) BlackJack.SecondCards[seat] = value;
}

void CCharRoster::SetBlackJackCurrentSeat(int seat) { BlackJack.CurrentSeat = seat; }
