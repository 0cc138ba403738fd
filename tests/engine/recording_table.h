// A fake table for tests: it keeps what each box shows, the buttons, and every call in order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "table.h"

namespace tarvel::test {

class RecordingTable final : public Table {
  public:
    static constexpr int kBoxes = 17;

    void SetPicture(int box, const std::string& file) override;
    void ShowEndTrick(bool shown) override;
    void ShowDrawCards(bool shown) override;
    std::string PlayerName() const override { return m_name; }
    void StartPause(unsigned token) override;
    void ShowGameOver(const GameOverTexts& texts) override;

    void SetPlayerName(std::string name) { m_name = std::move(name); }
    // The file box 1..17 shows now; empty before anything was loaded into it.
    const std::string& Picture(int box) const;
    bool EndTrickShown() const { return m_endTrickShown; }
    bool DrawCardsShown() const { return m_drawCardsShown; }
    std::optional<unsigned> PauseToken() const { return m_pauseToken; }
    const std::vector<GameOverTexts>& GameOvers() const { return m_gameOvers; }

    // Calls as short lines such as "picture 17 2.dat", "end-trick on", "pause 3", "game-over".
    // Recording them can be switched off where only the current picture matters.
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    void RecordCalls(bool on) { m_recordCalls = on; }
    // The "picture ..." lines of Calls(), in order.
    std::vector<std::string> PictureCalls() const;
    // Index of the first call equal to line, or -1.
    int Find(const std::string& line) const;
    // Both calls were made, the first time of first before the first time of second.
    bool InOrder(const std::string& first, const std::string& second) const;

  private:
    void Record(std::string line);

    std::string m_name = "Alice";
    std::array<std::string, kBoxes> m_pictures;
    bool m_endTrickShown = false;
    bool m_drawCardsShown = false;
    std::optional<unsigned> m_pauseToken;
    std::vector<GameOverTexts> m_gameOvers;
    std::vector<std::string> m_calls;
    bool m_recordCalls = true;
};

}  // namespace tarvel::test
