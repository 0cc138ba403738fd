// The game state record and the operations of one game of Tarvel, with no toolkit underneath.
#pragma once

#include <cstdint>
#include <string>

#include "cards.h"
#include "one_based.h"
#include "table.h"

namespace tarvel {

class Chance;

// Every field is zero, empty or false before the first game.
struct GameState {
    OneBased<bool, kDeckSize> Deck{};  // true while card n is still in the deck
    int CardsLeft = 0;
    OneBased<Card, kHandSize> PlayerHand{};
    OneBased<Card, kHandSize> CompHand{};
    int PlayerCount = 0;
    int CompCount = 0;
    OneBased<Card, kTrickSize + 1> TrickCards{};  // slot 9 stays 0, a sentinel after card 8
    int TrickPos = 0;                             // next free trick slot; 1 on an empty table
    int LastPlayer = 0;                           // seat decide treats as playing the last card
    bool PlayerTurn = false;
    int Selected = 0;  // hand slot clicked last
    OneBased<int, 2> Score{};
    bool HasPlayed = false;
    bool CanClick = false;
    bool DrawClicked = false;
    std::string BackFile;  // the card back's picture file, "B 34.dat" to "B 36.dat"
};

// What the game is waiting for between calls; the state record itself cannot tell.
enum class Wait : std::uint8_t { None, Pause, DrawCards };

class Game {
  public:
    Game(Table& table, Chance& chance) : m_table(table), m_chance(chance) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A whole number uniformly chosen from high + 1 .. low - 1 (callers pass high < low).
    int GetRand(int high, int low);

    // Discards any game in progress, including a pending wait, and deals a new one.
    void StartGame();

    // The player's events.
    void ClickHand(int slot);  // 1..4; ignored unless CanClick
    void EndTrick();           // ignored unless End Trick is on offer
    void DrawCards();
    // The front end's answer to Table::StartPause; a stale token is ignored.
    void PauseElapsed(unsigned token);

    const GameState& State() const { return m_state; }
    Wait Waiting() const { return m_wait; }
    bool EndTrickOffered() const { return m_endTrickOffered; }

  private:
    void GetCards();
    void DrawInto(Card& slot);
    void Play();
    void EndOfMoveCheck();
    bool ComputerMove();  // true when it ended the trick through decide
    int RandomCompSlot(const OneBased<bool, kHandSize>& Marked);
    void PlayCompSlot(int slot);
    void decide();
    void ShowCards() { m_table.ShowCards(m_state); }
    void SetEndTrick(bool shown);
    Card LastTrickCard() const;

    Table& m_table;
    Chance& m_chance;
    GameState m_state;
    Wait m_wait = Wait::None;
    bool m_endTrickOffered = false;
    int m_winner = 0;           // the judged trick's winner, kept across the Draw Cards wait
    unsigned m_generation = 0;  // bumped by StartGame, so a pause from an old game is dropped
};

}  // namespace tarvel
