// The recording table of the engine tests.
#include "recording_table.h"

#include <algorithm>

namespace tarvel {

std::ostream& operator<<(std::ostream& out, GameResult result) {
    switch (result) {
        case GameResult::PlayerWins:
            return out << "PlayerWins";
        case GameResult::ComputerWins:
            return out << "ComputerWins";
        case GameResult::Tie:
            // Tie leaves the switch for the final return, so a value outside the three enumerators
            // also prints as Tie.
            break;
    }
    return out << "Tie";
}

namespace test {

namespace {

std::string CardsLine(const ShownCards& cards) {
    std::string line = "cards " + std::to_string(cards.CompCount) + " " + cards.BackFile + ", hand";
    // Empty hand slots are written as 0, so a number's place in the line tells its slot.
    for (Card c : cards.PlayerHand)
        line += " " + std::to_string(c);
    line += ", trick";
    // Only the zeros after the last card are dropped: 3, 12, 0, 0 gives "trick 3 12", and an empty
    // trick ends the line at "trick".
    int last = kTrickSize;
    while (last > 0 && cards.TrickCards[last] == 0)
        --last;
    for (int i = 1; i <= last; ++i)
        line += " " + std::to_string(cards.TrickCards[i]);
    return line;
}

}  // namespace

void RecordingTable::ShowCards(const GameState& state) {
    m_cards.CompCount = state.CompCount;
    m_cards.BackFile = state.BackFile;
    m_cards.PlayerHand = state.PlayerHand;
    for (int i = 1; i <= kTrickSize; ++i)
        m_cards.TrickCards[i] = state.TrickCards[i];
    // Record tests the flag too; testing it here saves building the line when recording is off.
    if (m_recordCalls)
        Record(CardsLine(m_cards));
}

void RecordingTable::ShowWinner(int seat) {
    m_winner = seat;
    Record("winner " + std::to_string(seat));
}

void RecordingTable::ShowEndTrick(bool shown) {
    m_endTrickShown = shown;
    Record(shown ? "end-trick on" : "end-trick off");
}

void RecordingTable::ShowDrawCards(bool shown) {
    m_drawCardsShown = shown;
    Record(shown ? "draw-cards on" : "draw-cards off");
}

void RecordingTable::StartPause(unsigned token) {
    // ClearCalls leaves the token in place, so a test can still replay it after a new game has
    // started.
    m_pauseToken = token;
    Record("pause " + std::to_string(token));
}

void RecordingTable::ShowGameOver(const GameOverTexts& texts) {
    m_gameOvers.push_back(texts);
    Record("game-over");
}

int RecordingTable::Find(const std::string& line) const {
    const auto found = std::find(m_calls.begin(), m_calls.end(), line);
    return found == m_calls.end() ? -1 : static_cast<int>(found - m_calls.begin());
}

bool RecordingTable::InOrder(const std::string& first, const std::string& second) const {
    const int a = Find(first);
    const int b = Find(second);
    // Without the -1 tests, a missing first call would count as earlier than a second one found at
    // index 0.
    return a != -1 && b != -1 && a < b;
}

void RecordingTable::Record(std::string line) {
    if (m_recordCalls)
        m_calls.push_back(std::move(line));
}

}  // namespace test
}  // namespace tarvel
