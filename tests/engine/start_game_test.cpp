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

    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(table.Picture(CompBox(k)), backFile) << "back " << k;
    EXPECT_TRUE(Shows(PlayerBox(1), 5));
    EXPECT_TRUE(Shows(PlayerBox(2), 12));
    EXPECT_TRUE(Shows(PlayerBox(3), 30));
    EXPECT_TRUE(Shows(PlayerBox(4), 1));
    for (int pos = 1; pos <= kTrickSize; ++pos)
        EXPECT_TRUE(Shows(TrickBox(pos), 0)) << "trick box " << pos;
    EXPECT_TRUE(Shows(kWinnerBox, 0));
    // Both buttons are withdrawn, whatever the game before left on view.
    EXPECT_NE(table.Find("end-trick off"), -1);
    EXPECT_NE(table.Find("draw-cards off"), -1);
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

    EXPECT_TRUE(Shows(TrickBox(1), 11));
    EXPECT_TRUE(Shows(TrickBox(2), 0));
    // The backs fill from the left whichever slot the card left.
    EXPECT_EQ(table.Picture(CompBox(1)), "B 36.dat");
    EXPECT_EQ(table.Picture(CompBox(3)), "B 36.dat");
    EXPECT_TRUE(Shows(CompBox(4), 0));
}

// Within a game a redraw sends only the boxes whose picture changes, so a card played costs the
// boxes it leaves and enters.
TEST_F(EngineTest, RedrawsSendOnlyTheBoxesThatChange) {
    Start({3, 5, 6, 14}, {4, 12, 20, 28});
    EXPECT_EQ(table.PictureCalls().size(), 17u) << "a new table gets every box";
    chance.Slot(2);  // no candidate against 3: a random answer, 12, which does not take
    table.ClearCalls();
    game.ClickHand(1);
    EXPECT_EQ(
        table.PictureCalls(),
        (std::vector<std::string>{"picture 5 C 0.dat", "picture 9 C 3.dat", "picture 1 C 0.dat",
                                  "picture 10 C 12.dat", "picture 17 2.dat"}));
}

// New Game sends every box again, also those that show the same as before, so the table shows
// the new deal whatever was loaded into its boxes meanwhile.
TEST_F(EngineTest, NewGameSendsEveryBoxAgain) {
    Start({3, 5, 6, 14}, {4, 12, 20, 28});
    table.SetPicture(PlayerBox(2), "B 34.dat");  // not what the engine sent
    table.ClearCalls();
    Start({3, 5, 6, 14}, {4, 12, 20, 28});
    std::vector<std::string> calls = table.PictureCalls();
    EXPECT_EQ(calls.size(), 17u);
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(std::unique(calls.begin(), calls.end()), calls.end()) << "a box sent twice";
    EXPECT_TRUE(Shows(PlayerBox(2), 5));
    EXPECT_TRUE(Shows(kWinnerBox, 0));
}

}  // namespace
}  // namespace tarvel::test
