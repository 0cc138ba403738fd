// The fixture of the scripted engine tests: a game on a recording table with scripted chance.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game.h"
#include "recording_table.h"
#include "scripted_chance.h"

namespace tarvel::test {

using Hand = std::array<Card, kHandSize>;

// Field by field, what differs between two states; empty when they are the same. DrawClicked
// is left out on request: it only records the last Draw Cards click.
std::string StateDifferences(const GameState& a, const GameState& b, bool withDrawClicked = true);

// The cards of TrickCards(1 .. TrickPos - 1).
std::vector<Card> TrickOf(const GameState& s);
std::vector<Card> HandOf(const OneBased<Card, kHandSize>& hand);

class EngineTest : public ::testing::Test {
  protected:
    // Scripts what StartGame draws: with a full deck each card is dealt at its first try, in
    // the order player 1, computer 1, player 2, ...; then the back and the first leader.
    void ScriptDeal(const Hand& player, const Hand& comp, int leader = kPlayer, int back = 35);
    // The same, then StartGame.
    void Start(const Hand& player, const Hand& comp, int leader = kPlayer, int back = 35);

    // The cards the table shows in the trick, up to the first empty place; decide clears the
    // state's trick but leaves it on view until the refill.
    std::vector<Card> TrickOnTable() const;

    const GameState& S() const { return game.State(); }

    void TearDown() override;

    ScriptedChance chance;
    RecordingTable table;
    Game game{table, chance};
};

}  // namespace tarvel::test
