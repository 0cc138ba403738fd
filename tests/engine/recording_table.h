// A fake table for tests: it keeps what it was told to show, the buttons, and every call in order.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game.h"
#include "table.h"

namespace tarvel {

// For the tests' messages: the result by its name.
std::ostream& operator<<(std::ostream& out, GameResult result);

namespace test {

// The fields of the state that ShowCards was last given: what the card boxes show.
struct ShownCards {
    int CompCount = 0;
    std::string BackFile;
    OneBased<Card, kHandSize> PlayerHand{};
    OneBased<Card, kTrickSize> TrickCards{};
    bool operator==(const ShownCards&) const = default;
};

class RecordingTable final : public Table {
  public:
    void ShowCards(const GameState& state) override;
    void ShowWinner(int seat) override;
    void ShowEndTrick(bool shown) override;
    void ShowDrawCards(bool shown) override;
    std::string PlayerName() const override { return m_name; }
    void StartPause(unsigned token) override;
    void ShowGameOver(const GameOverTexts& texts) override;

    void SetPlayerName(std::string name) { m_name = std::move(name); }
    // Empty boxes until the first ShowCards.
    const ShownCards& Cards() const { return m_cards; }
    // The seat whose arrow is on view, 0 for the blank.
    int Winner() const { return m_winner; }
    bool EndTrickShown() const { return m_endTrickShown; }
    bool DrawCardsShown() const { return m_drawCardsShown; }
    std::optional<unsigned> PauseToken() const { return m_pauseToken; }
    const std::vector<GameOverTexts>& GameOvers() const { return m_gameOvers; }

    // Calls as short lines such as "cards 4 B 35.dat, hand 0 5 6 14, trick 3 12" (the trick
    // up to its last card), "winner 1", "end-trick on", "pause 3", "game-over". Recording them
    // can be switched off where only what is on view matters.
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    void RecordCalls(bool on) { m_recordCalls = on; }
    // Index of the first call equal to line, or -1.
    int Find(const std::string& line) const;
    // Both calls were made, the first time of first before the first time of second.
    bool InOrder(const std::string& first, const std::string& second) const;

  private:
    void Record(std::string line);

    std::string m_name = "Alice";
    ShownCards m_cards;
    int m_winner = 0;
    bool m_endTrickShown = false;
    bool m_drawCardsShown = false;
    std::optional<unsigned> m_pauseToken;
    std::vector<GameOverTexts> m_gameOvers;
    std::vector<std::string> m_calls;
    bool m_recordCalls = true;
};

}  // namespace test
}  // namespace tarvel
