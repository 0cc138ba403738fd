// The end of a game: the pause, the game-over texts, stale pauses and New Game during a pause.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tarvel::test {
namespace {

class GameOverTest : public EngineTest {
  protected:
    // The first trick of a game, eight cards long: the player leads slot 1 and takes back with
    // slots 2, 3 and 4 each time End Trick is offered; the computer answers slots 1 to 4 in
    // turn. The player's hand is then empty with 24 cards left in the deck.
    void PlayEightCardTrick(const Hand& player, const Hand& comp) {
        Start(player, comp);
        chance.Slot(1).Slot(2).Slot(3).Slot(4);
        for (int slot = 1; slot <= kHandSize; ++slot) {
            if (slot > 1) {
                ASSERT_TRUE(game.EndTrickOffered()) << "before the player's card " << slot;
            }
            game.ClickHand(slot);
        }
    }
};

struct TextsCase {
    std::string name;
    Hand player;
    Hand comp;
    std::string playerName;
    GameOverTexts texts;
};

void PrintTo(const TextsCase& c, std::ostream* out) {
    *out << c.name;
}

class GameOverDialog : public GameOverTest, public ::testing::WithParamInterface<TextsCase> {};

TEST_P(GameOverDialog, AfterThePauseTheDialogGetsNameScoresAndResult) {
    const TextsCase& c = GetParam();
    table.SetPlayerName(c.playerName);
    PlayEightCardTrick(c.player, c.comp);

    // An empty hand ends the game although the deck still holds cards.
    EXPECT_EQ(S().CardsLeft, 24);
    EXPECT_EQ(game.Waiting(), Wait::Pause);
    ASSERT_TRUE(table.PauseToken().has_value());
    EXPECT_TRUE(table.GameOvers().empty()) << "the dialog waits for the pause";
    EXPECT_FALSE(table.DrawCardsShown());
    EXPECT_FALSE(S().CanClick);
    EXPECT_NE(table.Winner(), 0) << "the arrow shows during the pause";

    table.ClearCalls();
    game.PauseElapsed(*table.PauseToken());
    ASSERT_EQ(table.GameOvers().size(), 1u);
    const auto& texts = table.GameOvers().front();
    EXPECT_EQ(texts.name, c.texts.name);
    EXPECT_EQ(texts.playerScore, c.texts.playerScore);
    EXPECT_EQ(texts.computerScore, c.texts.computerScore);
    EXPECT_EQ(texts.result, c.texts.result);
    EXPECT_EQ(table.Winner(), 0);
    EXPECT_TRUE(table.InOrder("winner 0", "game-over"));
    EXPECT_EQ(game.Waiting(), Wait::None);
    EXPECT_EQ(TrickOnTable().size(), 8u) << "the last trick stays on view";
}

INSTANTIATE_TEST_SUITE_P(
    Results, GameOverDialog,
    ::testing::Values(
        // 26 takes the guarded lead 1 last: the computer wins 1, 9, 17 and 25.
        TextsCase{"IWin",
                  {1, 2, 10, 18},
                  {9, 17, 25, 26},
                  "Alice",
                  {"Alice", "0", "4", GameResult::ComputerWins}},
        // 5 does not take: the player wins the five point cards.
        TextsCase{"YouWin",
                  {1, 2, 10, 18},
                  {9, 17, 25, 5},
                  "  Ann <b>O'Neil</b>  ",
                  {"  Ann <b>O'Neil</b>  ", "5", "0", GameResult::PlayerWins}},
        // No point card at all.
        TextsCase{"Tie", {3, 2, 10, 18}, {11, 19, 27, 26}, "", {"", "0", "0", GameResult::Tie}}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameOverTest, StalePauseTokensAreIgnored) {
    PlayEightCardTrick({1, 2, 10, 18}, {9, 17, 25, 26});
    const unsigned token = *table.PauseToken();
    game.PauseElapsed(token + 1);
    game.PauseElapsed(token - 1);
    EXPECT_TRUE(table.GameOvers().empty());
    EXPECT_EQ(game.Waiting(), Wait::Pause);
    game.PauseElapsed(token);
    game.PauseElapsed(token);
    EXPECT_EQ(table.GameOvers().size(), 1u) << "one dialog per game";
}

TEST_F(GameOverTest, AfterTheGameNothingButNewGameActs) {
    PlayEightCardTrick({1, 2, 10, 18}, {9, 17, 25, 26});
    game.PauseElapsed(*table.PauseToken());
    const GameState before = S();
    table.ClearCalls();
    for (int slot = 1; slot <= kHandSize; ++slot)
        game.ClickHand(slot);
    game.EndTrick();
    game.DrawCards();
    EXPECT_EQ(StateDifferences(before, S(), false), "");
    EXPECT_TRUE(table.Calls().empty());
}

TEST_F(GameOverTest, TheSecondGameShowsOnlyItsOwnScores) {
    PlayEightCardTrick({1, 2, 10, 18}, {9, 17, 25, 26});
    const unsigned first = *table.PauseToken();
    game.PauseElapsed(first);

    PlayEightCardTrick({1, 2, 10, 18}, {9, 17, 25, 5});
    const unsigned second = *table.PauseToken();
    EXPECT_NE(second, first);
    game.PauseElapsed(first);
    EXPECT_EQ(table.GameOvers().size(), 1u) << "the first game's pause is over and done";
    game.PauseElapsed(second);
    ASSERT_EQ(table.GameOvers().size(), 2u);
    EXPECT_EQ(table.GameOvers()[1].playerScore, "5");
    EXPECT_EQ(table.GameOvers()[1].computerScore, "0");
    EXPECT_EQ(table.GameOvers()[1].result, GameResult::PlayerWins);
}

TEST_F(GameOverTest, NewGameDuringThePauseAbandonsIt) {
    PlayEightCardTrick({1, 2, 10, 18}, {9, 17, 25, 26});
    const unsigned token = *table.PauseToken();
    Start({7, 8, 15, 16}, {3, 4, 19, 20});
    EXPECT_EQ(game.Waiting(), Wait::None);
    EXPECT_EQ(table.Winner(), 0);
    EXPECT_EQ(S().Score[kComputer], 0);

    const GameState before = S();
    table.ClearCalls();
    game.PauseElapsed(token);
    EXPECT_TRUE(table.GameOvers().empty()) << "no dialog for the abandoned game";
    EXPECT_EQ(StateDifferences(before, S()), "");
    EXPECT_TRUE(table.Calls().empty());
}

}  // namespace
}  // namespace tarvel::test
