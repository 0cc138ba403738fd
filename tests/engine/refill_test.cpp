// Refilling the hands: slot order while the deck suffices, an equal share of a short deck, and
// a game played down to an empty deck.
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tarvel::test {
namespace {

TEST_F(EngineTest, RefillAfterAFourCardTrickGoesInSlotOrderPlayerFirst) {
    Start({3, 19, 4, 6}, {14, 11, 27, 20});
    chance.Slot(2);  // 11 takes 3
    game.ClickHand(1);
    chance.Slot(3);  // 27 takes 3 again after the player's 19
    game.ClickHand(2);
    ASSERT_EQ(game.Waiting(), Wait::DrawCards);
    // Empty now: player slots 1 and 2, computer slots 2 and 3.

    chance.Card(5).Card(11).Card(7);  // 11 is no longer in the deck: drawn again
    chance.Card(8).Card(9);
    chance.Slot(1);  // the computer won and leads 14
    game.DrawCards();

    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{5, 7, 4, 6}));
    EXPECT_EQ(HandOf(S().CompHand), (std::vector<Card>{0, 8, 9, 20}));
    EXPECT_EQ(TrickOf(S()), (std::vector<Card>{14}));
    EXPECT_EQ(S().CardsLeft, 20);
    EXPECT_EQ(S().PlayerCount, 4);
    EXPECT_EQ(S().CompCount, 3);
}

// A game steered so that its last refill comes with 4 or 2 cards left in the deck. The player
// leads from slot 4 in every filler trick and the computer answers from its slot 4 with a card
// that cannot take, so the player wins each one; both slot 4s are refilled, player first.
class DeckRunsOut : public EngineTest {
  protected:
    static constexpr Card kPlayerSlot4[] = {4, 12, 20, 28, 6, 14, 22, 30, 2, 10, 18, 26};
    static constexpr Card kCompSlot4[] = {17, 25, 5, 13, 21, 29, 7, 15, 23, 31, 8, 16};

    // Deals player 3, 27, 1 and computer 9, 11, 19 beside the slot 4 cards, plays the fillers,
    // and then a four-card trick 3, 11, 27, 19 that the player ends with End Trick. Leaves the
    // game waiting for Draw Cards with 24 - 2 * fillers cards in the deck.
    void PlayDown(int fillers) {
        Start({3, 27, 1, kPlayerSlot4[0]}, {9, 11, 19, kCompSlot4[0]});
        for (int f = 0; f < fillers; ++f) {
            chance.Slot(4);
            game.ClickHand(4);
            ASSERT_EQ(game.Waiting(), Wait::DrawCards) << "filler " << f;
            chance.Card(kPlayerSlot4[f + 1]).Card(kCompSlot4[f + 1]);
            game.DrawCards();
        }
        ASSERT_EQ(S().Score[kPlayer], fillers) << "each filler won one point card";
        chance.Slot(2);  // 11 takes 3
        game.ClickHand(1);
        chance.Slot(3);  // 19 takes 3 after the player's 27
        game.ClickHand(2);
        ASSERT_TRUE(game.EndTrickOffered()) << "the player holds the seven of slot 4";
        game.EndTrick();
        ASSERT_EQ(game.Waiting(), Wait::DrawCards);
        ASSERT_EQ(S().CardsLeft, 24 - 2 * fillers);
        // Empty now: player slots 1 and 2, computer slots 2 and 3.
    }
};

TEST_F(DeckRunsOut, DeckThatFillsEverySlotIsDealtInSlotOrder) {
    PlayDown(10);  // leaves 26, 16, 24 and 32 in the deck
    chance.Card(26).Card(16).Card(24).Card(32);
    chance.Slot(1);  // no preferred opening card: the computer leads 9
    game.DrawCards();
    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{26, 16, 1, 18}));
    EXPECT_EQ(HandOf(S().CompHand), (std::vector<Card>{0, 24, 32, 8}));
    EXPECT_EQ(S().CardsLeft, 0);
}

TEST_F(DeckRunsOut, ShortDeckIsSharedEquallyAndTheHandsRunOutTogether) {
    PlayDown(11);  // leaves 24 and 32 for four empty slots
    chance.Card(24).Card(32);
    chance.Slot(1);  // the computer leads 9
    game.DrawCards();
    // One card each, into each hand's first empty slot, the player's first.
    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{24, 0, 1, 26}));
    EXPECT_EQ(HandOf(S().CompHand), (std::vector<Card>{0, 32, 0, 16}));
    EXPECT_EQ(TrickOf(S()), (std::vector<Card>{9}));
    EXPECT_EQ(S().CardsLeft, 0);
    EXPECT_EQ(S().PlayerCount, 3);
    EXPECT_EQ(S().CompCount, 2);

    // 24 fails against 9, the computer claims; the refill from the empty deck changes nothing.
    game.ClickHand(1);
    ASSERT_EQ(game.Waiting(), Wait::DrawCards);
    chance.Slot(2);  // it leads 32
    game.DrawCards();
    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{0, 0, 1, 26}));
    EXPECT_EQ(HandOf(S().CompHand), (std::vector<Card>{0, 0, 0, 16}));
    EXPECT_EQ(S().CardsLeft, 0);

    game.ClickHand(3);  // 1 fails against 32: claimed again
    chance.Slot(4);     // it leads 16, its last card
    game.DrawCards();
    EXPECT_EQ(S().CompCount, 0);

    // The player answers with his last card; the computer, holding nothing, does nothing, and
    // the trick is judged on the player's seven, which takes.
    game.ClickHand(4);
    EXPECT_EQ(game.Waiting(), Wait::Pause);
    EXPECT_EQ(table.Winner(), kPlayer);
    EXPECT_EQ(S().LastPlayer, kPlayer);
    game.PauseElapsed(*table.PauseToken());
    ASSERT_EQ(table.GameOvers().size(), 1u);
    EXPECT_EQ(table.GameOvers()[0].playerScore, "12");
    EXPECT_EQ(table.GameOvers()[0].computerScore, "4");
    EXPECT_EQ(table.GameOvers()[0].result, GameResult::PlayerWins);
}

}  // namespace
}  // namespace tarvel::test
