// What the engine asks of whatever shows the game: the windows, or a recording fake in tests.
#pragma once

#include <string>

namespace tarvel {

struct GameState;

// Who won the game, by the points each side took; the table says it in the player's words.
enum class GameResult { PlayerWins, ComputerWins, Tie };

// What the game-over dialog shows: three finished texts and the result.
struct GameOverTexts {
    std::string name;
    std::string playerScore;
    std::string computerScore;
    GameResult result = GameResult::Tie;
};

// The engine says what is to be seen, as values; how each value looks is the table's business.
// It never waits: it asks for a pause or for Draw Cards and returns; the front end calls
// Game::PauseElapsed or Game::DrawCards when the moment comes.
class Table {
  public:
    virtual ~Table() = default;

    // Redraws the sixteen card boxes from the state's CompCount, BackFile, PlayerHand and
    // TrickCards, the only fields it reads, and only during the call. Called whenever what
    // they show is to change, and for every new game.
    virtual void ShowCards(const GameState& state) = 0;
    // The trick-winner box: the arrow of the seat that won the trick, or the blank for 0.
    virtual void ShowWinner(int seat) = 0;
    virtual void ShowEndTrick(bool shown) = 0;   // shown: enable, then show; else hide
    virtual void ShowDrawCards(bool shown) = 0;  // likewise
    virtual std::string PlayerName() const = 0;
    // Call Game::PauseElapsed(token) once two seconds have passed; never block meanwhile.
    virtual void StartPause(unsigned token) = 0;
    virtual void ShowGameOver(const GameOverTexts& texts) = 0;
};

}  // namespace tarvel
