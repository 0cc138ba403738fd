// The computer's answers, take-backs, claims, give-ups and leads, case by case from the rules.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tarvel::test {
namespace {

struct MoveCase {
    std::string name;
    Hand player;
    Hand comp;
    int leader;
    std::vector<int> clicks;  // the player's hand slots, in order
    std::vector<int> tries;   // every GetRand(0, 5) the computer makes, misses included
    std::vector<Card> trick;  // the cards played, in order
    int winner;               // the seat that won the trick, or 0 while it is still open
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class ComputerMove : public EngineTest, public ::testing::WithParamInterface<MoveCase> {};

// A miss (a try on a slot that does not qualify) must be drawn again; a hit must be taken at
// once. The fixture's check that the script is used up exactly tells the two apart.
TEST_P(ComputerMove, PlaysAsTheRulesSay) {
    const MoveCase& c = GetParam();
    ScriptDeal(c.player, c.comp, c.leader);
    for (int slot : c.tries)
        chance.Slot(slot);
    game.StartGame();
    for (int slot : c.clicks)
        game.ClickHand(slot);

    int points = 0;
    for (Card card : c.trick)
        points += IsPointCard(card);
    if (c.winner == 0) {
        EXPECT_EQ(TrickOf(S()), c.trick);
        EXPECT_EQ(game.Waiting(), Wait::None);
        EXPECT_TRUE(S().PlayerTurn);
        EXPECT_TRUE(S().CanClick);
        EXPECT_EQ(table.Winner(), 0);
    } else {
        EXPECT_EQ(TrickOnTable(), c.trick);
        EXPECT_EQ(game.Waiting(), Wait::DrawCards);
        EXPECT_EQ(table.Winner(), c.winner);
        EXPECT_EQ(S().Score[c.winner], points);
        EXPECT_EQ(S().Score[c.winner == kPlayer ? kComputer : kPlayer], 0);
    }
}

// clang-format off
// Name; the deal of player and computer, who leads, clicks, tries, the trick, its winner.
const MoveCase kCases[] = {
    // The player leads from slot 1.
    {"CheapLeadTakenOnlyBySameRankAbove",
     {4, 3, 6, 14}, {2, 12, 5, 21}, kPlayer, {1}, {1, 2}, {4, 12}, kComputer},
    {"CheapLeadWithoutCandidateRandomSevenTakes",
     {4, 11, 14, 22}, {2, 3, 5, 6}, kPlayer, {1}, {1}, {4, 2}, kComputer},
    {"CheapLeadWithoutCandidateRandomCard",
     {4, 11, 14, 22}, {2, 3, 5, 6}, kPlayer, {1}, {3}, {4, 5}, kPlayer},
    {"GuardedLeadBelowIsNoCandidateSevenIs",
     {13, 3, 4, 6}, {5, 10, 11, 12}, kPlayer, {1}, {1, 3, 2}, {13, 10}, kComputer},
    {"GuardedLeadSameRankAboveBeforeSeven",
     {1, 3, 4, 6}, {2, 9, 11, 12}, kPlayer, {1}, {1, 2}, {1, 9}, kComputer},
    {"EqualCandidatesFirst",
     {5, 3, 4, 6}, {13, 11, 21, 12}, kPlayer, {1}, {1}, {5, 13}, kComputer},
    {"EqualCandidatesSecond",
     {5, 3, 4, 6}, {13, 11, 21, 12}, kPlayer, {1}, {2, 4, 3}, {5, 21}, kComputer},
    {"SevenLeadOnlyAHigherSeven",
     {10, 3, 4, 6}, {2, 26, 11, 12}, kPlayer, {1}, {1, 2}, {10, 26}, kComputer},
    {"TopSevenHasNoCandidate",
     {26, 3, 4, 6}, {2, 10, 18, 11}, kPlayer, {1}, {4}, {26, 11}, kPlayer},
    // End Trick is offered after 11 (the player holds 19); the player plays 6 instead, and
    // the computer, with no candidate, answers at random from its non-empty slots. Only 12,
    // the last card, is judged.
    {"RandomAnswerSkipsEmptySlotsAndLastCardIsJudged",
     {3, 6, 19, 4}, {11, 12, 14, 20}, kPlayer, {1, 2}, {1, 1, 2}, {3, 11, 6, 12}, kPlayer},
    {"TakesBackAgainAfterThePlayerTookBack",
     {3, 19, 4, 6}, {11, 27, 14, 20}, kPlayer, {1, 2}, {1, 2}, {3, 11, 19, 27}, kComputer},

    // The computer leads.
    {"LeadsTheOnlyPreferredCard",
     {3, 4, 5, 6}, {1, 2, 11, 16}, kComputer, {}, {1, 2, 4, 3}, {11}, 0},
    {"LeadsAnyCardWithoutPreferred",
     {3, 4, 6, 7}, {1, 2, 5, 8}, kComputer, {}, {2}, {2}, 0},
    {"TakesBackWithSameRankAbove",
     {3, 12, 13, 14}, {11, 19, 1, 5}, kComputer, {1}, {1, 2}, {11, 3, 19}, 0},
    {"GivesUpWithoutSameRankAbove",
     {3, 12, 13, 14}, {11, 18, 1, 5}, kComputer, {1}, {1}, {11, 3}, kPlayer},
    {"ClaimsWhenTheAnswerFails",
     {12, 3, 13, 14}, {11, 19, 1, 5}, kComputer, {1}, {1}, {11, 12}, kComputer},
    {"TakesBackASevenWithSameRank",
     {2, 3, 13, 14}, {11, 19, 1, 5}, kComputer, {1}, {1, 2}, {11, 2, 19}, 0},
    {"GivesUpToASevenHoldingOnlyASeven",
     {2, 3, 13, 14}, {11, 18, 1, 5}, kComputer, {1}, {1}, {11, 2}, kPlayer},
    {"TakesBackAGuardedLeadWithASeven",
     {9, 3, 4, 6}, {1, 2, 5, 8}, kComputer, {1}, {1, 2}, {1, 9, 2}, 0},
    {"ClaimsAGuardedLeadAnswerThatFails",
     {3, 4, 6, 7}, {8, 1, 5, 9}, kComputer, {1}, {1}, {8, 3}, kComputer},
    {"LatestAnswerIsTheOneThatCounts",
     {3, 12, 13, 14}, {11, 19, 1, 5}, kComputer, {1, 2}, {1, 2}, {11, 3, 19, 12}, kComputer},
    {"GivesUpWhenTakenAgain",
     {3, 27, 13, 14}, {11, 19, 1, 5}, kComputer, {1, 2}, {1, 2}, {11, 3, 19, 27}, kPlayer},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, ComputerMove, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvel::test
