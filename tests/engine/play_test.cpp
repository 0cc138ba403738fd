// Playing a card and the end-of-move check: the End Trick offer, empty slots, ignored input.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tarvel::test {
namespace {

// A position reached by a deal, the computer's tries and the player's clicks.
struct Position {
    // Becomes the test name where Position itself is the parameter or sits in an OfferCase;
    // elsewhere it is left empty.
    std::string name;
    Hand player;
    Hand comp;
    int leader;
    // Used up in order over the whole position. If the computer leads, the first try is its
    // opening card: {1, 2} with the hand 11, 19, 1, 5 leads 11 and later answers with 19.
    std::vector<int> tries;   // GetRand(0, 5) of the computer
    std::vector<int> clicks;  // the player's hand slots
};

void PrintTo(const Position& c, std::ostream* out) {
    *out << c.name;
}

class PlayTest : public EngineTest {
  protected:
    // Queues the computer's tries before StartGame, because a leading computer draws already in
    // that call. Each click also brings the computer's answer before it returns, so the clicks can
    // follow one another directly.
    void Reach(const Position& p) {
        ScriptDeal(p.player, p.comp, p.leader);
        for (int slot : p.tries)
            chance.Slot(slot);
        game.StartGame();
        for (int slot : p.clicks)
            game.ClickHand(slot);
    }
};

struct OfferCase {
    Position position;
    bool offered;
    int winner;  // 0 while the trick is open
};

void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.position.name;
}

class EndTrickOffer : public PlayTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(EndTrickOffer, OfferedOnlyWhenTheComputerTookAndThePlayerCanTakeBack) {
    const OfferCase& c = GetParam();
    Reach(c.position);
    EXPECT_EQ(game.EndTrickOffered(), c.offered);
    EXPECT_EQ(table.EndTrickShown(), c.offered);
    if (c.winner == 0) {
        EXPECT_EQ(game.Waiting(), Wait::None);
        EXPECT_TRUE(S().CanClick);
    } else {
        EXPECT_EQ(game.Waiting(), Wait::DrawCards);
        EXPECT_EQ(table.Winner(), c.winner);
    }
}

// Cards eight apart share a rank, so 11 takes 3, and 19 or the seven 2 could take it back. In
// EmptySlotAndNoTaker 16 takes 8 and slot 1 is left at 0, which is also eight away from 8; that
// empty slot must not count as a card that can take back, so the computer wins at once.
const OfferCase kOfferCases[] = {
    {{"CanTakeBackWithSameRank", {3, 19, 4, 6}, {11, 12, 14, 20}, kPlayer, {1}, {1}}, true, 0},
    {{"CanTakeBackWithASeven", {3, 2, 4, 6}, {11, 12, 14, 20}, kPlayer, {1}, {1}}, true, 0},
    {{"RandomSevenTookAndPlayerCannot", {3, 4, 6, 12}, {2, 5, 13, 14}, kPlayer, {1}, {1}},
     false,
     kComputer},
    {{"AnswerDidNotTake", {3, 19, 4, 6}, {12, 14, 20, 5}, kPlayer, {1}, {1}}, false, kPlayer},
    {{"EmptySlotAndNoTaker", {8, 3, 4, 6}, {16, 1, 5, 9}, kPlayer, {1}, {1}}, false, kComputer},
    // The player holds 27, which would take 11, but the computer led this trick.
    {{"NeverInATrickTheComputerLeads", {3, 27, 13, 14}, {11, 19, 1, 5}, kComputer, {1, 2}, {1}},
     false,
     0},
};

INSTANTIATE_TEST_SUITE_P(Rules, EndTrickOffer, ::testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return info.param.position.name; });

TEST_F(PlayTest, EndTrickGivesTheTrickToTheComputer) {
    // 13 takes the led 5 and the player still holds 21 of the same rank, so End Trick is on offer
    // and the trick is not yet decided.
    Reach({"", {5, 21, 3, 4}, {13, 11, 12, 14}, kPlayer, {1}, {1}});
    ASSERT_TRUE(game.EndTrickOffered());
    game.EndTrick();
    EXPECT_EQ(S().LastPlayer, kComputer);
    EXPECT_EQ(table.Winner(), kComputer);
    EXPECT_EQ(S().Score[kComputer], 2);  // 5 and 13
    EXPECT_EQ(S().Score[kPlayer], 0);
    EXPECT_FALSE(game.EndTrickOffered());
    EXPECT_FALSE(table.EndTrickShown());
    EXPECT_EQ(game.Waiting(), Wait::DrawCards);
    EXPECT_EQ(HandOf(S().PlayerHand), (std::vector<Card>{0, 21, 3, 4})) << "21 stays in hand";
}

class EmptySlotClick : public PlayTest, public ::testing::WithParamInterface<Position> {};

TEST_P(EmptySlotClick, ChangesNothing) {
    Reach(GetParam());
    const GameState before = S();
    const bool offered = game.EndTrickOffered();
    int empty = 1;
    // The search has no upper limit and relies on Reach having emptied a slot. Both positions
    // click slot 1, so it stops at 1.
    while (S().PlayerHand[empty] != 0)
        ++empty;
    table.ClearCalls();
    game.ClickHand(empty);
    EXPECT_EQ(StateDifferences(before, S()), "");
    EXPECT_EQ(game.EndTrickOffered(), offered);
    EXPECT_EQ(table.EndTrickShown(), offered);
    EXPECT_EQ(game.Waiting(), Wait::None);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, EmptySlotClick,
    ::testing::Values(
        Position{"WhileEndTrickIsOffered", {3, 19, 4, 6}, {11, 12, 14, 20}, kPlayer, {1}, {1}},
        Position{
            "WhileAnsweringTheComputer", {3, 12, 13, 14}, {11, 19, 1, 5}, kComputer, {1, 2}, {1}}),
    [](const auto& info) { return info.param.name; });

// Input that must be ignored in a position: clicks while CanClick is 0, End Trick when it is
// not on offer.
struct IgnoredCase {
    std::string name;
    Position position;
    // Takes the game as an argument because the cases are built outside the fixture that owns it.
    std::function<void(Game&)> input;
};

void PrintTo(const IgnoredCase& c, std::ostream* out) {
    *out << c.name;
}

class IgnoredInput : public PlayTest, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredInput, ChangesNothing) {
    const IgnoredCase& c = GetParam();
    Reach(c.position);
    const GameState before = S();
    const Wait waiting = game.Waiting();
    table.ClearCalls();
    c.input(game);
    EXPECT_EQ(StateDifferences(before, S()), "");
    EXPECT_EQ(game.Waiting(), waiting);
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(table.Calls().empty()) << table.Calls().front();
}

// No tries and no clicks: the player is to lead and the trick is empty. In the next position the
// computer has led 11; in the last, 12 fails to take 3 and the player has won.
const Position kFreshDeal{"", {3, 19, 4, 6}, {11, 12, 14, 20}, kPlayer, {}, {}};
const Position kComputerLed{"", {3, 12, 13, 14}, {11, 19, 1, 5}, kComputer, {1}, {}};
const Position kDrawCardsWait{"", {3, 5, 6, 14}, {4, 12, 20, 28}, kPlayer, {2}, {1}};

void EndTrick(Game& g) {
    g.EndTrick();
}
// In the Draw Cards position slot 1 is already empty and slots 2 to 4 hold cards, so both kinds of
// click are tried.
void ClickEverySlot(Game& g) {
    for (int slot = 1; slot <= kHandSize; ++slot)
        g.ClickHand(slot);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, IgnoredInput,
    ::testing::Values(IgnoredCase{"EndTrickBeforeTheLead", kFreshDeal, EndTrick},
                      IgnoredCase{"EndTrickWhileAnswering", kComputerLed, EndTrick},
                      IgnoredCase{"EndTrickWhileDrawCardsWaits", kDrawCardsWait, EndTrick},
                      IgnoredCase{"ClicksWhileDrawCardsWaits", kDrawCardsWait, ClickEverySlot}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvel::test
