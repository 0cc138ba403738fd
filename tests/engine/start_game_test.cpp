// StartGame: the deal, the card back, the first leader and what the table shows.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tarvel::test {
namespace {

class StartGame : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(StartGame, DealsInSlotOrderWithThePlayerToLead) {
    const int back = GetParam();
    Start({5, 12, 30, 1}, {7, 20, 2, 17}, kPlayer, back);
    const GameState& s = S();

    EXPECT_EQ(HandOf(s.PlayerHand), (std::vector<Card>{5, 12, 30, 1}));
    EXPECT_EQ(HandOf(s.CompHand), (std::vector<Card>{7, 20, 2, 17}));
    EXPECT_EQ(s.PlayerCount, 4);
    EXPECT_EQ(s.CompCount, 4);
    EXPECT_EQ(s.CardsLeft, 24);
    for (Card c = 1; c <= kDeckSize; ++c) {
        const bool dealt =
            c == 5 || c == 12 || c == 30 || c == 1 || c == 7 || c == 20 || c == 2 || c == 17;
        EXPECT_EQ(s.Deck[c], !dealt) << "card " << c;
    }
    const std::string backFile = "B " + std::to_string(back) + ".dat";
    EXPECT_EQ(s.BackFile, backFile);
    EXPECT_TRUE(s.PlayerTurn);
    EXPECT_EQ(s.TrickPos, 1);
    for (Card c : s.TrickCards)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(s.Score[kPlayer], 0);
    EXPECT_EQ(s.Score[kComputer], 0);
    EXPECT_FALSE(s.HasPlayed);
    EXPECT_TRUE(s.CanClick);
    EXPECT_EQ(s.LastPlayer, 0);
    EXPECT_EQ(game.Waiting(), Wait::None);
    EXPECT_FALSE(game.EndTrickOffered());

    // Both buttons are withdrawn and the winner's box cleared, whatever the game before left on
    // view, and then the whole table is drawn.
    EXPECT_EQ(table.Calls(),
              (std::vector<std::string>{"end-trick off", "draw-cards off", "winner 0",
                                        "cards 4 " + backFile + ", hand 5 12 30 1, trick"}));
    EXPECT_FALSE(table.EndTrickShown());
    EXPECT_FALSE(table.DrawCardsShown());
}

INSTANTIATE_TEST_SUITE_P(Backs, StartGame, ::testing::Values(34, 35, 36),
                         [](const auto& info) { return "Back" + std::to_string(info.param); });

TEST_F(EngineTest, DealRetriesACardThatIsNoLongerInTheDeck) {
    // The second try for player slot 2 names card 5, already dealt: the draw is repeated.
    chance.Card(5).Card(7).Card(5).Card(7).Card(12);
    chance.Card(20).Card(30).Card(2).Card(1).Card(17);
    chance.Back(34).Leader(kPlayer);
    game.StartGame();
    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{5, 12, 30, 1}));
    EXPECT_EQ(HandOf(S().CompHand), (std::vector<Card>{7, 20, 2, 17}));
    EXPECT_EQ(S().CardsLeft, 24);
}

TEST_F(EngineTest, ComputerToLeadHasItsOpeningCardOnTheTableAtOnce) {
    ScriptDeal({3, 4, 5, 6}, {1, 2, 11, 16}, kComputer, 36);
    chance.Slot(3);  // 11, its only preferred opening card
    game.StartGame();
    const GameState& s = S();

    EXPECT_EQ(s.TrickCards[1], 11);
    EXPECT_EQ(s.TrickPos, 2);
    EXPECT_EQ(s.CompCount, 3);
    EXPECT_EQ(HandOf(s.CompHand), (std::vector<Card>{1, 2, 0, 16}));
    EXPECT_EQ(s.PlayerCount, 4);
    EXPECT_EQ(s.LastPlayer, kComputer);
    EXPECT_TRUE(s.PlayerTurn);
    EXPECT_TRUE(s.CanClick);
    EXPECT_FALSE(s.HasPlayed);
    EXPECT_EQ(game.Waiting(), Wait::None);

    // The deal is drawn, the computer's four cards with an empty trick, and then the table with
    // the opening card.
    EXPECT_EQ(table.Calls(),
              (std::vector<std::string>{"end-trick off", "draw-cards off", "winner 0",
                                        "cards 4 B 36.dat, hand 3 4 5 6, trick",
                                        "cards 3 B 36.dat, hand 3 4 5 6, trick 11"}));
}

// Each card is shown on the table as soon as it is played, the player's before the answer.
TEST_F(EngineTest, EveryCardPlayedIsShownAtOnce) {
    Start({3, 5, 6, 14}, {4, 12, 20, 28});
    chance.Slot(2);  // no candidate against 3: a random answer, 12, which does not take
    table.ClearCalls();
    game.ClickHand(1);
    EXPECT_EQ(table.Calls(),
              (std::vector<std::string>{"end-trick off", "cards 4 B 35.dat, hand 0 5 6 14, trick 3",
                                        "cards 3 B 35.dat, hand 0 5 6 14, trick 3 12",
                                        "end-trick off", "winner 1", "draw-cards on"}));
}

// New Game in the middle of a trick draws the whole new table, also where it looks as before.
TEST_F(EngineTest, NewGameDrawsTheWholeTable) {
    Start({3, 5, 6, 14}, {4, 12, 20, 28});
    chance.Slot(1);  // a random answer, 4, which does not take: the trick is over
    game.ClickHand(1);
    ASSERT_EQ(TrickOnTable(), (std::vector<Card>{3, 4}));
    table.ClearCalls();
    Start({3, 5, 6, 14}, {4, 12, 20, 28});
    EXPECT_EQ(table.Calls(),
              (std::vector<std::string>{"end-trick off", "draw-cards off", "winner 0",
                                        "cards 4 B 35.dat, hand 3 5 6 14, trick"}));
}

}  // namespace
}  // namespace tarvel::test
