// The loot card game without its window: the claimants of a won item sit
// at a table, draw at most two cards each from a deal of twelve, and the
// highest total not past 10 wins the item; ties and tables where everyone
// passes 10 play again. The state lives in the roster (BlackJackState);
// messages and questions go to the player through the screen, and the
// table's view is told to show the state again and, once a winner has the
// item, to close.
#pragma once

#include "game/blackjack_state.h"

class BlackJackView {
public:
    virtual ~BlackJackView() = default;
    // The table drawn again from the roster's state and repainted now.
    virtual void ShowTable() = 0;
    // The winner has the prize: the table closes.
    virtual void CloseTable() = 0;
};

class CBlackJackGame {
public:
    static constexpr int kPositions = 12;
    static constexpr int kSkip = -1;

    // The game's entries read the state from the roster and write it back
    // as it changes.

    // The first deal, then the seats: the player, and the followers who can
    // use and carry the prize, alive and without a state bit, in a shuffled
    // order.
    explicit CBlackJackGame(BlackJackView& view);

    // "遊戲開始", and the seats before the player's take their turns.
    void Open();
    // A click on a table position 0-11 or on the skip button (-1): the
    // player's move while the deal lasts, for a face-down position; the
    // showdown once both rounds are played. False when nothing happened.
    bool Click(int position);

    // Whether the computer seat stands rather than draw, weighing its
    // intelligence, its total and whether another seat leads.
    bool ShouldStand(int seat) const;
    // The seats at 10 or less compared: a single highest wins the prize and
    // the table closes; otherwise a new deal, played without a click while
    // the player is out of the game.
    void Showdown();

    // The seat of the player, -1 once the player is out of the game.
    int PlayerSeat() const;
    bool IsOver() const { return m_bOver; }
    const BlackJackState& State() const { return m_State; }

    // The counted value of a card (values 10-18 count value - 9), and the
    // face that shows it (the second suit one above its value).
    static int CountedValue(int value) { return value > 9 ? value - 9 : value; }
    static int FaceOf(int value) { return value > 9 ? value + 1 : value; }
    // The intelligence level 0-5 that weighs a computer seat's choices.
    static int IntelligenceLevel(int intelligence);

private:
    void Load();
    void NewDeal();
    void PlayerTurn(int position);
    void ComputerTurn();
    void AwardPrize(int winner);
    void RunShowdown();
    static bool Stands(const BlackJackState& state, int seat);
    void Seat();
    // A card from the deck for the current seat, shown at the position (the
    // player's click), or at the idx-th face-down position.
    void Draw(int position);
    // The computer turns of the seats from `first` up to `last` (excluded).
    void ComputerTurns(int first, int last);
    void Publish();

    BlackJackView& m_View;
    BlackJackState m_State;
    bool m_bOver = false;
};
