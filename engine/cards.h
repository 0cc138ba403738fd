// Card numbers and the rules that depend only on a card: suit, rank, sevens, points.
#pragma once

#include <cstdint>

namespace tarvel {

// 1..32 name the cards of the deck; 0 in a slot means the slot is empty.
using Card = std::int16_t;

constexpr int kDeckSize = 32;
constexpr int kHandSize = 4;
constexpr int kTrickSize = 8;

// Seats, as used by Score, LastPlayer and the trick's winner.
constexpr int kPlayer = 1;
constexpr int kComputer = 2;

// Cards 1-8 are suit 0, 9-16 suit 1, and so on; position 1 is the ace, 2 the seven, up to 8,
// the king.
constexpr int Suit(Card c) {
    return (c - 1) / 8;
}
constexpr int Position(Card c) {
    return (c - 1) % 8 + 1;
}

// The suits in the order of Suit(): the faces are drawn and the cards named in this order.
enum class CardSuit { Hearts, Spades, Diamonds, Clubs };
constexpr CardSuit SuitOf(Card c) {
    return static_cast<CardSuit>(Suit(c));
}

// Two different cards of the same position; both must be real cards.
constexpr bool SameRank(Card c, Card other) {
    const int d = c - other;
    return d != 0 && d % 8 == 0 && d >= -32 && d <= 32;
}

constexpr bool IsSeven(Card c) {
    return c != 0 && Position(c) == 2;
}

constexpr bool IsPointCard(Card c) {
    if (c == 0)
        return false;
    const int p = Position(c);
    return p == 1 || p == 5 || p == 7 || p == 8;
}

// The one rule that decides whether a card beats the trick's lead. Empty never takes.
constexpr bool TakesLead(Card c, Card lead) {
    return c != 0 && lead != 0 && (SameRank(c, lead) || IsSeven(c));
}

// Classes the computer player uses to choose its answer and its lead.
constexpr bool IsGuardedLead(Card c) {
    const int p = Position(c);
    return c != 0 && (p == 1 || p == 5 || p == 8);
}
constexpr bool IsCheapLead(Card c) {
    return c != 0 && !IsGuardedLead(c);
}
constexpr bool IsPreferredOpening(Card c) {
    const int p = Position(c);
    return c != 0 && (p == 3 || p == 4 || p == 6 || p == 7);
}

}  // namespace tarvel
