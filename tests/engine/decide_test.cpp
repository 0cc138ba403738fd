// Ending a trick that does not end the game: the winner's arrow, Draw Cards, refill, next lead.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tarvel::test {
namespace {

TEST_F(EngineTest, PlayerWinsThenDrawCardsRefillsAndThePlayerLeads) {
    Start({3, 5, 6, 14}, {4, 12, 20, 28});
    chance.Slot(2);  // no candidate against 3: a random answer, 12, which does not take
    game.ClickHand(1);

    EXPECT_EQ(game.Waiting(), Wait::DrawCards);
    EXPECT_EQ(table.Winner(), kPlayer);
    EXPECT_TRUE(table.DrawCardsShown());
    EXPECT_FALSE(S().CanClick);
    EXPECT_EQ(S().Score[kPlayer], 0);
    EXPECT_EQ(S().Score[kComputer], 0);
    for (Card c : S().TrickCards)
        EXPECT_EQ(c, 0) << "the trick is cleared once scored";
    EXPECT_EQ(TrickOnTable(), (std::vector<Card>{3, 12})) << "but stays on view";

    chance.Card(30).Card(31);  // player slot 1, then computer slot 2
    table.ClearCalls();
    game.DrawCards();

    EXPECT_EQ(game.Waiting(), Wait::None);
    EXPECT_FALSE(table.DrawCardsShown());
    EXPECT_EQ(table.Winner(), 0);
    // The button goes and the arrow is cleared before the refilled hands and the empty trick
    // are drawn.
    EXPECT_EQ(table.Calls(), (std::vector<std::string>{"draw-cards off", "winner 0",
                                                       "cards 4 B 35.dat, hand 30 5 6 14, trick"}));
    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{30, 5, 6, 14}));
    EXPECT_EQ(HandOf(S().CompHand), (std::vector<Card>{4, 31, 20, 28}));
    EXPECT_EQ(S().CardsLeft, 22);
    EXPECT_EQ(S().TrickPos, 1);
    EXPECT_TRUE(S().PlayerTurn);
    EXPECT_TRUE(S().CanClick);
}

TEST_F(EngineTest, ComputerWinsItsPointsAndLeadsAtOnceAfterTheRefill) {
    Start({1, 3, 4, 6}, {9, 11, 12, 14});
    chance.Slot(1);  // 9 takes the guarded lead 1; the player cannot take back
    game.ClickHand(1);

    EXPECT_EQ(table.Winner(), kComputer);
    EXPECT_EQ(S().Score[kComputer], 2);
    EXPECT_EQ(S().Score[kPlayer], 0);

    chance.Card(30).Card(17);  // player slot 1, computer slot 1
    chance.Slot(1).Slot(3);    // 17 is no preferred opening card; 12 is
    game.DrawCards();

    EXPECT_EQ(game.Waiting(), Wait::None);
    EXPECT_EQ(table.Winner(), 0);
    EXPECT_EQ(TrickOf(S()), (std::vector<Card>{12}));
    EXPECT_EQ(HandOf(S().CompHand), (std::vector<Card>{17, 11, 0, 14}));
    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{30, 3, 4, 6}));
    EXPECT_EQ(S().CompCount, 3);
    EXPECT_TRUE(S().PlayerTurn);
    EXPECT_TRUE(S().CanClick);
    EXPECT_EQ(TrickOnTable(), (std::vector<Card>{12}));
    EXPECT_EQ(table.Cards().CompCount, 3);
}

TEST_F(EngineTest, DrawCardsWithoutAWaitDoesNothing) {
    Start({3, 5, 6, 14}, {4, 12, 20, 28});
    const GameState before = S();
    table.ClearCalls();
    game.DrawCards();
    EXPECT_EQ(StateDifferences(before, S(), false), "");
    EXPECT_TRUE(table.Calls().empty());
}

// New Game while a trick waits for Draw Cards: the new game is dealt, and the abandoned wait
// makes no change afterwards, whoever leads the new game.
class NewGameDuringDrawCards : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewGameDuringDrawCards, AbandonsTheWait) {
    const int leader = GetParam();
    Start({1, 3, 4, 6}, {9, 11, 12, 14});
    chance.Slot(1);
    game.ClickHand(1);
    ASSERT_EQ(game.Waiting(), Wait::DrawCards);
    ASSERT_EQ(S().Score[kComputer], 2);

    ScriptDeal({7, 8, 15, 16}, {3, 4, 19, 20}, leader, 34);
    if (leader == kComputer)
        chance.Slot(3);
    game.StartGame();
    EXPECT_EQ(game.Waiting(), Wait::None);
    EXPECT_FALSE(table.DrawCardsShown());
    EXPECT_EQ(table.Winner(), 0);
    EXPECT_EQ(S().Score[kComputer], 0);
    EXPECT_FALSE(S().HasPlayed);
    EXPECT_TRUE(S().CanClick);
    EXPECT_EQ(S().CardsLeft, 24);
    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{7, 8, 15, 16}));
    EXPECT_EQ(S().TrickPos, leader == kComputer ? 2 : 1);

    const GameState before = S();
    table.ClearCalls();
    game.DrawCards();
    EXPECT_EQ(StateDifferences(before, S(), false), "") << "no refill, no turn change";
    EXPECT_TRUE(table.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Leaders, NewGameDuringDrawCards, ::testing::Values(kPlayer, kComputer),
                         [](const auto& info) {
                             return info.param == kPlayer ? "PlayerLeadsNext" : "ComputerLeadsNext";
                         });

}  // namespace
}  // namespace tarvel::test
