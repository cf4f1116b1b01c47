/*
 * Plays a card game for one item among up to six party members. The constructor loads the shared
 * state, deals and seats the claimants; Open plays the computer seats before the player's, and
 * each accepted Click plays his move and the computer turns up to his next one. After two rounds
 * the showdown awards the prize or deals again. The roster's copy of the state is what the view
 * draws and what Load reads back, so a change to m_State has to go through Publish before the next
 * entry call.
 */
#include "dialogs/blackjack_game.h"

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "dialogs/loot_share.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"

namespace {

constexpr int kSeats = 6;
// Two suits of nine: 1-9, and 10-18 which count as 1-9 again. No card has the value 0, so 0 can
// mark an empty hand slot or a used-up deck entry.
constexpr int kValues = 18;

CCharRoster& Roster() { return *GetGame()->m_pRoster; }

// The ends of the tie message by the number of tied seats.
const char* const kTieTexts[kSeats + 1] = {
    "", "", "先生同分。兩人再比一次分勝負。", "先生同分。三人再比一次分勝負。", "先生同分。四人再比一次分勝負。",
    "先生同分。五人再比一次分勝負。", "先生同分。六人再比一次分勝負。",
};

}  // namespace

// The state is loaded first because Seat needs its PrizeItem. NewDeal publishes the players as
// they were loaded; Seat then replaces them and publishes again.
CBlackJackGame::CBlackJackGame(BlackJackView& view) : m_View(view)
{
    Roster().GetBlackJackState(m_State);
    NewDeal();
    Seat();
}

// Each upper bound belongs to the lower level: 30 gives 2, 31 gives 3. Above 80 the level is 5,
// which the roll of 0-4 in Stands can't reach.
int CBlackJackGame::IntelligenceLevel(int intelligence)
{
    if (intelligence < 0) return 0;
    if (intelligence <= 10) return 1;
    if (intelligence <= 30) return 2;
    if (intelligence <= 60) return 3;
    if (intelligence <= 80) return 4;
    return 5;
}

void CBlackJackGame::Seat()
{
    CCharRoster& roster = Roster();
    const int prize = m_State.PrizeItem;
    PartyRecord party;
    roster.GetPlayerParty(party);
    std::vector<int> candidates;
    for (int member : party.Members) {
        if (member == -1) continue;
        // The player sits down without the item checks; room in his bag is settled in AwardPrize,
        // if he wins.
        if (member == roster.PlayerIndex || (roster.CanMakeRoomForItem(member, prize) &&
                                             roster.CanUseItem(member, prize) == 1 && IsFitToShare(roster, member)))
            candidates.push_back(member);
    }
    const int n = static_cast<int>(candidates.size());
    for (int seat = 0; seat < n; ++seat) {
        // The list shrinks by one with each seat, so the last index does too: with three
        // candidates the rolls are 0-2, 0-1 and 0-0. Nobody is seated twice.
        const int j = RandomRange(0, n - seat - 1);
        m_State.Players[seat] = candidates[j];
        candidates.erase(candidates.begin() + j);
    }
    for (int seat = n; seat < kSeats; ++seat) m_State.Players[seat] = -1;
    m_State.PlayerCount = n;
    Publish();
}

void CBlackJackGame::NewDeal()
{
    std::vector<int> values;
    for (int value = 1; value <= kValues; ++value) values.push_back(value);
    for (int i = 0; i < kPositions; ++i) {
        // i values are gone already, so the last index is 17 - i. Twelve of the eighteen values
        // enter the deal without repetition and six stay out.
        const int k = RandomRange(0, kValues - 1 - i);
        m_State.DeckCards[i] = values[k];
        values.erase(values.begin() + k);
        m_State.TableFaces[i] = 0;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        m_State.HandTotals[seat] = 0;
        m_State.FirstCards[seat] = 0;
        m_State.SecondCards[seat] = 0;
    }
    m_State.Round = 0;
    m_State.DealtCount = 0;
    m_State.CurrentSeat = 0;
    Publish();
}

// PrizeItem isn't written back, as the game only reads it; the winner is set separately in
// RunShowdown.
void CBlackJackGame::Publish()
{
    CCharRoster& roster = Roster();
    for (int seat = 0; seat < kSeats; ++seat) {
        roster.SetBlackJackPlayer(seat, m_State.Players[seat]);
        roster.SetBlackJackHandTotal(seat, m_State.HandTotals[seat]);
        roster.SetBlackJackHandCard(0, seat, m_State.FirstCards[seat]);
        roster.SetBlackJackHandCard(1, seat, m_State.SecondCards[seat]);
    }
    for (int i = 0; i < kPositions; ++i) {
        roster.SetBlackJackTableFace(i, m_State.TableFaces[i]);
        roster.SetBlackJackDeckCard(i, m_State.DeckCards[i]);
    }
    roster.SetBlackJackPlayerCount(m_State.PlayerCount);
    roster.SetBlackJackRound(m_State.Round);
    roster.SetBlackJackDealtCount(m_State.DealtCount);
    roster.SetBlackJackCurrentSeat(m_State.CurrentSeat);
}

int CBlackJackGame::PlayerSeat() const
{
    for (int seat = 0; seat < m_State.PlayerCount; ++seat)
        if (m_State.Players[seat] == Roster().PlayerIndex) return seat;
    return -1;
}

void CBlackJackGame::Load() { Roster().GetBlackJackState(m_State); }

void CBlackJackGame::Open()
{
    Load();
    ShowMessage("遊戲開始", "確定");
    const int playerSeat = PlayerSeat();
    ComputerTurns(0, playerSeat);
    m_State.CurrentSeat = playerSeat;
    Publish();
}

bool CBlackJackGame::Click(int position)
{
    Load();
    // Round 2 means the deal is played out. RunShowdown then either ends the game or returns Round
    // to 0 with a new deal.
    if (m_bOver || m_State.Round >= 2) return false;
    if (position != kSkip && (position < 0 || position >= kPositions || m_State.TableFaces[position] != 0))
        return false;
    PlayerTurn(position);
    if (m_State.Round == 2) RunShowdown();
    return true;
}

// Keeps two counts equal: the cards left in the deck and the face-down positions are both 12 -
// DealtCount. Six seats with two draws each use up exactly the twelve.
void CBlackJackGame::Draw(int position)
{
    const int seat = m_State.CurrentSeat;
    const int left = kPositions - m_State.DealtCount;
    const int idx = RandomRange(0, left - 1);
    const int value = m_State.DeckCards[idx];
    if (position < 0) {
        int faceDown = 0;
        // The deck index serves as the position's rank too: idx 3 turns over the fourth face-down
        // card. As idx is below the number of face-down positions, the search ends inside the
        // table.
        for (position = 0; position < kPositions; ++position)
            if (m_State.TableFaces[position] == 0 && faceDown++ == idx) break;
    }
    m_State.TableFaces[position] = FaceOf(value);
    // The slot depends on the cards held, not on the round: a seat that skipped round one gets its
    // only card here in round two.
    if (m_State.FirstCards[seat] == 0) {
        m_State.FirstCards[seat] = value;
    } else {
        m_State.SecondCards[seat] = value;
    }
    m_State.HandTotals[seat] += CountedValue(value);
    // Closes the gap so that the undealt cards stay at 0 to left - 2, the range the next draw
    // rolls in.
    for (int i = idx; i < left - 1; ++i) m_State.DeckCards[i] = m_State.DeckCards[i + 1];
    m_State.DeckCards[left - 1] = 0;
    m_State.DealtCount += 1;
    Publish();
    m_View.ShowTable();
}

// Plays from the player's seat to the table's end, then the early seats of the next round. With
// the player at seat 2 of 5, the first click runs 2, 3, 4 and then 0, 1 for round two; the second
// runs 2, 3, 4 and stops at Round 2.
void CBlackJackGame::PlayerTurn(int position)
{
    const int seat = m_State.CurrentSeat;
    if (position == kSkip) {
        ShowMessage(Roster().GetName(m_State.Players[seat]) + "「跳過！」", "確定");
    } else {
        Draw(position);
    }
    ComputerTurns(seat + 1, m_State.PlayerCount);
    m_State.Round += 1;
    if (m_State.Round == 1) {
        ComputerTurns(0, seat);
        m_State.CurrentSeat = seat;
    }
    Publish();
}

void CBlackJackGame::ComputerTurns(int first, int last)
{
    for (int seat = first; seat < last; ++seat) {
        m_State.CurrentSeat = seat;
        ComputerTurn();
    }
}

void CBlackJackGame::ComputerTurn()
{
    const int seat = m_State.CurrentSeat;
    if (Stands(m_State, seat)) {
        ShowMessage(Roster().GetName(m_State.Players[seat]) + "「跳過！」", "確定");
    } else {
        Draw(-1);
    }
}

// Rolls its own random numbers, so two calls on the same state can differ and the answer doesn't
// foretell ComputerTurn's.
bool CBlackJackGame::ShouldStand(int seat) const
{
    BlackJackState state;
    Roster().GetBlackJackState(state);
    return Stands(state, seat);
}

bool CBlackJackGame::Stands(const BlackJackState& state, int seat)
{
    int abilities[4];
    Roster().GetAbilities(abilities, state.Players[seat]);
    const int level = IntelligenceLevel(abilities[1]);
    const int total = state.HandTotals[seat];
    bool ahead = false;
    // A seat past 10 can't win, so its higher total doesn't count as a lead.
    for (int other = 0; other < state.PlayerCount; ++other)
        if (state.HandTotals[other] > total && state.HandTotals[other] <= 10) ahead = true;
    const int r = RandomRange(0, 4);
    // Behind, a clever seat draws on and a dull one gives up: from a total of 3 up, level 1 stands
    // on rolls 1-4, level 5 on none.
    if (ahead) return total > 2 && level <= r;
    // Not behind, the roll works the other way: a low level tends to draw regardless of its total.
    // A seat that passes it stands from 7 up; with 5 it stands only if r2 is 0-4.
    if (total <= 2 || level <= r) return false;
    const int r2 = RandomRange(0, 9);
    if (total < 7) return true;
    return total > r2;
}

void CBlackJackGame::Showdown()
{
    Load();
    RunShowdown();
}

void CBlackJackGame::RunShowdown()
{
    // Replays without the player run here to their end, deal after deal.
    for (;;) {
        std::vector<int> candidates;
        // A seat that skipped twice has a total of 0 and still takes part, so it can win when the
        // others pass 10.
        for (int seat = 0; seat < m_State.PlayerCount; ++seat)
            if (m_State.HandTotals[seat] <= 10) candidates.push_back(seat);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](int a, int b) { return m_State.HandTotals[a] > m_State.HandTotals[b]; });
        if (candidates.empty()) {
            ShowMessage("無人獲勝，要再比一次分勝負。", "確定");
        } else if (candidates.size() == 1 ||
                   m_State.HandTotals[candidates[0]] > m_State.HandTotals[candidates[1]]) {
            const int winner = m_State.Players[candidates[0]];
            Roster().SetBlackJackWinner(winner);
            AwardPrize(winner);
            m_bOver = true;
            m_View.CloseTable();
            return;
        } else {
            const int top = m_State.HandTotals[candidates[0]];
            int tied[kSeats];
            int count = 0;
            // The tied players are collected first because Players is overwritten below. Totals 9,
            // 8, 9, 12 leave seats 0 and 2, who move up to seats 0 and 1.
            for (int seat : candidates)
                if (m_State.HandTotals[seat] == top) tied[count++] = m_State.Players[seat];
            CString text;
            for (int i = 0; i < count; ++i) {
                m_State.Players[i] = tied[i];
                text += Roster().GetName(tied[i]);
                if (i < count - 1) text += "先生,";
            }
            for (int i = count; i < kSeats; ++i) m_State.Players[i] = -1;
            m_State.PlayerCount = count;
            text += kTieTexts[count];
            ShowMessage(text, "確定");
        }
        // The deal is cleared but the seats stay: all of them when nobody won, only the tied ones
        // after a tie.
        NewDeal();
        m_View.ShowTable();
        const int playerSeat = PlayerSeat();
        if (playerSeat >= 0) {
            ComputerTurns(0, playerSeat);
            m_State.CurrentSeat = playerSeat;
            Publish();
            return;
        }
        // Brings Round to 2 as two clicks would, so the next pass of the loop compares finished
        // hands.
        for (int round = 0; round < 2; ++round) {
            ComputerTurns(0, m_State.PlayerCount);
            m_State.Round += 1;
        }
        Publish();
    }
}

void CBlackJackGame::AwardPrize(int winner)
{
    CCharRoster& roster = Roster();
    const int prize = m_State.PrizeItem;
    CString item;
    GetGame()->m_pItems->GetItemName(item, prize);
    const CString name = roster.GetName(winner);
    // The order of the test matters: MakeRoomForItem is called for followers only, while the
    // player is asked through PlayerMakesRoomFor.
    if (winner == roster.PlayerIndex || roster.MakeRoomForItem(winner, prize)) {
        // The player may give the prize up rather than sort his bag: it is
        // gone all the same.
        if (winner != roster.PlayerIndex || PlayerMakesRoomFor(item)) {
            roster.AddItemById(winner, prize, 0);
            ShowMessage(name + "先生得到" + item + "了。", "確定");
        }
        TakeFirstWonItem(prize);
    } else {
        // A follower whose bag filled up during the game can't take it: the
        // prize stays to be shared out again.
        ShowMessage(name + "先生的道具有一堆，" + item + "還沒分配。", "確定");
    }
    Screen().RefreshWindows(UPDATE_STATE);
}
