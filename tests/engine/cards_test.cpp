// The rules that depend on one card or a pair of cards.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "cards.h"

namespace tarvel {
namespace {

// The classes as the rules list them, card by card.
const std::set<int> kSevens{2, 10, 18, 26};
const std::set<int> kPointCards{1, 5, 7, 8, 9, 13, 15, 16, 17, 21, 23, 24, 25, 29, 31, 32};
const std::set<int> kGuardedLeads{1, 5, 8, 9, 13, 16, 17, 21, 24, 25, 29, 32};
const std::set<int> kPreferredOpenings{3, 4, 6, 7, 11, 12, 14, 15, 19, 20, 22, 23, 27, 28, 30, 31};

TEST(Cards, SuitsAndPositionsFollowTheNumbering) {
    EXPECT_EQ(Suit(1), 0);
    EXPECT_EQ(Suit(8), 0);
    EXPECT_EQ(Suit(9), 1);
    EXPECT_EQ(Suit(32), 3);
    EXPECT_EQ(Position(1), 1);
    EXPECT_EQ(Position(8), 8);
    EXPECT_EQ(Position(9), 1);
    EXPECT_EQ(Position(26), 2);
}

TEST(Cards, EveryClassHoldsExactlyTheListedCards) {
    for (Card c = 1; c <= kDeckSize; ++c) {
        SCOPED_TRACE("card " + std::to_string(c));
        EXPECT_EQ(IsSeven(c), kSevens.contains(c));
        EXPECT_EQ(IsPointCard(c), kPointCards.contains(c));
        EXPECT_EQ(IsGuardedLead(c), kGuardedLeads.contains(c));
        EXPECT_EQ(IsCheapLead(c), !kGuardedLeads.contains(c));
        EXPECT_EQ(IsPreferredOpening(c), kPreferredOpenings.contains(c));
    }
    EXPECT_FALSE(IsSeven(0));
    EXPECT_FALSE(IsPointCard(0));
    EXPECT_FALSE(IsGuardedLead(0));
    EXPECT_FALSE(IsCheapLead(0));
    EXPECT_FALSE(IsPreferredOpening(0));
    EXPECT_EQ(kPointCards.size(), 16u) << "a whole deck holds 16 points";
}

struct PairCase {
    Card card;
    Card other;
    bool sameRank;
    bool takes;  // card played on the lead other
};

class CardPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(CardPairs, SameRankAndTakesLead) {
    const PairCase& p = GetParam();
    EXPECT_EQ(SameRank(p.card, p.other), p.sameRank);
    EXPECT_EQ(TakesLead(p.card, p.other), p.takes);
}

INSTANTIATE_TEST_SUITE_P(Rules, CardPairs,
                         ::testing::Values(PairCase{8, 32, true, true},     // difference 24
                                           PairCase{32, 8, true, true},     // and back
                                           PairCase{8, 9, false, false},    // difference 1
                                           PairCase{3, 11, true, true},     // lower on higher
                                           PairCase{1, 25, true, true},     // first and last suit
                                           PairCase{5, 5, false, false},    // not two cards
                                           PairCase{4, 5, false, false},    // other rank
                                           PairCase{12, 20, true, true},    // cheap rank
                                           PairCase{10, 2, true, true},     // seven on seven
                                           PairCase{2, 26, true, true},     // lower seven
                                           PairCase{18, 13, false, true},   // seven on any card
                                           PairCase{26, 8, false, true},    // seven on guarded
                                           PairCase{0, 5, false, false},    // empty never takes
                                           PairCase{0, 2, false, false},    // not even a seven
                                           PairCase{10, 0, false, false}),  // no lead
                         [](const auto& info) {
                             return "Card" + std::to_string(info.param.card) + "On" +
                                    std::to_string(info.param.other);
                         });

TEST(Cards, SameRankIsSamePositionForEveryPair) {
    for (Card c = 1; c <= kDeckSize; ++c) {
        for (Card d = 1; d <= kDeckSize; ++d)
            EXPECT_EQ(SameRank(c, d), c != d && Position(c) == Position(d)) << c << " " << d;
    }
}

}  // namespace
}  // namespace tarvel
