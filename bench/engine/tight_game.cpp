// The rules of Game once more, as plain loops over local arrays: what a game costs without the
// state record's bookkeeping, the table and the waits.
#include "tight_game.h"

#include <algorithm>
#include <array>

#include "cards.h"
#include "one_based.h"

namespace tarvel::bench {

namespace {

// Play deals, then loops: Move puts down the player's card and lets Computer answer, Check settles
// whether the trick goes on, and Decide scores it and sets m_judged, which sends the loop to the
// refill and the next lead. The place of each chance draw is part of the contract, since the draws
// must come in the same order as in Game.
class TightGame {
  public:
    TightGame(Chance& chance, Player& player) : m_chance(chance), m_player(player) {}

    Scores Play() {
        m_deck.fill(true);
        m_cardsLeft = kDeckSize;
        Refill();
        // The result is dropped, but the draw must be made, or all later ones would shift by one.
        Rand(33, 37);  // the card back
        const bool playerLeads = Rand(0, 3) == 1;
        m_playerTurn = playerLeads;
        if (!playerLeads)
            Move();
        for (;;) {
            if (m_judged) {
                // Tested before Refill, so a hand emptied by the trick just judged ends the game
                // whatever the deck still holds.
                if (m_hasPlayed && m_playerCount == 0)
                    return m_score;
                m_judged = false;  // Draw Cards, at once
                Refill();
                m_playerTurn = m_winner == kPlayer;
                m_trickPos = 1;
                if (m_winner == kComputer)
                    Move();
            } else if (m_offered && m_player() % 3 == 0) {
                m_lastPlayer = kComputer;  // End Trick
                Decide();
            } else {
                m_selected = static_cast<int>(m_player() % kHandSize) + 1;
                Move();
            }
        }
    }

  private:
    // Both bounds are exclusive and high is the smaller number. Rand(0, 33) computes -32 * r + 33:
    // r = 0.5 gives 17, and r = 0 gives 33, which the clamp brings down to 32.
    int Rand(int high, int low) {
        const double r = m_chance.Draw();
        return std::clamp(static_cast<int>((high - low + 1) * r + low), high + 1, low - 1);
    }

    void Draw(Card& slot) {
        int c = 0;
        // Repeats until it hits a card still in the deck, so it would not end on an empty one; the
        // callers test m_cardsLeft first.
        do {
            c = Rand(0, 33);
        } while (!m_deck[c]);
        m_deck[c] = false;
        --m_cardsLeft;
        slot = static_cast<Card>(c);
    }

    void Refill() {
        if (m_cardsLeft >= 2 * kHandSize - m_playerCount - m_compCount) {
            for (int i = 1; i <= kHandSize && m_cardsLeft != 0; ++i) {
                if (m_hand[i] == 0) {
                    Draw(m_hand[i]);
                    ++m_playerCount;
                }
                if (m_comp[i] == 0 && m_cardsLeft != 0) {
                    Draw(m_comp[i]);
                    ++m_compCount;
                }
            }
            return;
        }
        // Too few cards for all the gaps, so they go out in turn, player first, until the deck is
        // empty. With hands of four holding two cards each and two left, 2 < 4 and each side gets
        // one, wherever its gaps are. A full hand is passed over, so the search below finds an
        // empty slot.
        for (bool playerNext = true; m_cardsLeft != 0; playerNext = !playerNext) {
            auto& hand = playerNext ? m_hand : m_comp;
            int& count = playerNext ? m_playerCount : m_compCount;
            if (count < kHandSize) {
                Draw(*std::find(hand.begin(), hand.end(), Card{0}));
                ++count;
            }
        }
    }

    // A click on the selected slot, or the computer's lead.
    void Move() {
        if (m_playerTurn) {
            m_offered = false;
            Card& card = m_hand[m_selected];
            if (card == 0) {
                // An empty slot plays nothing; Check renews the offer withdrawn above if it still
                // stands.
                Check();
                return;
            }
            m_trick[m_trickPos++] = card;
            card = 0;
            --m_playerCount;
            m_playerTurn = false;
            m_hasPlayed = true;
            m_lastPlayer = kPlayer;
        }
        if (!Computer())
            Check();
    }

    void Check() {
        const int n = m_trickPos - 1;
        m_playerTurn = true;
        if (n < 2 || n % 2 == 1)
            return;
        const Card lead = m_trick[1];
        bool canTakeBack = false;
        for (int i = 1; i <= kHandSize; ++i)
            canTakeBack = canTakeBack || TakesLead(m_hand[i], lead);
        if (m_lastPlayer == kComputer && TakesLead(m_trick[n], lead) && canTakeBack) {
            m_offered = true;
            return;
        }
        Decide();
    }

    // True when it ended the trick.
    bool Computer() {
        if (m_compCount == 0)
            return false;
        const Card lead = m_trick[1];
        const int n = m_trickPos - 1;
        OneBased<bool, kHandSize> marked;
        // Rewrites the mark of each slot, so a pass that finds nothing leaves no marks for the
        // next.
        auto mark = [&](auto qualifies) {
            bool any = false;
            for (int i = 1; i <= kHandSize; ++i) {
                marked[i] = qualifies(m_comp[i]);
                any = any || marked[i];
            }
            return any;
        };
        const auto held = [](Card c) { return c != 0; };
        if (lead != 0) {
            // In a trick the computer led, the player's cards are the even ones.
            if (n % 2 == 0 && !TakesLead(m_trick[n], lead)) {
                m_lastPlayer = kPlayer;
                Decide();
                return true;
            }
            bool any = mark([lead](Card c) { return c > lead && SameRank(c, lead); });
            if (!any && IsGuardedLead(lead))
                any = mark(IsSeven);
            // An even count means the computer led and the player's last card took the lead. With
            // nothing to take it back, the player wins.
            if (!any && n % 2 == 0) {
                m_lastPlayer = kPlayer;
                Decide();
                return true;
            }
            if (!any)
                mark(held);
        } else if (!mark(IsPreferredOpening)) {
            mark(held);
        }
        m_lastPlayer = kComputer;
        int slot = 0;
        // Ends because a card is held and the fallback marks whatever is held. Each rejected slot
        // uses up a draw.
        do {
            slot = Rand(0, 5);
        } while (!marked[slot]);
        m_trick[m_trickPos++] = m_comp[slot];
        m_comp[slot] = 0;
        --m_compCount;
        m_playerTurn = true;
        return false;
    }

    void Decide() {
        m_offered = false;
        const Card lead = m_trick[1];
        const int other = m_lastPlayer == kPlayer ? kComputer : kPlayer;
        // Only the last card counts: if it does not take the lead, the other side wins.
        m_winner = TakesLead(m_trick[m_trickPos - 1], lead) ? m_lastPlayer : other;
        int points = 0;
        for (int i = 1; i < m_trickPos; ++i)
            points += IsPointCard(m_trick[i]);
        (m_winner == kPlayer ? m_score.player : m_score.computer) += points;
        // A zero lead tells Computer to open the next trick; m_trickPos stays until Play resets
        // it.
        m_trick.fill(0);
        m_judged = true;
    }

    Chance& m_chance;
    Player& m_player;
    OneBased<bool, kDeckSize> m_deck;  // by card number
    int m_cardsLeft = 0;
    OneBased<Card, kHandSize> m_hand;
    OneBased<Card, kHandSize> m_comp;
    int m_playerCount = 0;
    int m_compCount = 0;
    OneBased<Card, kTrickSize> m_trick;
    // The next free place, so the trick holds m_trickPos - 1 cards.
    int m_trickPos = 1;
    int m_lastPlayer = 0;
    int m_selected = 0;
    int m_winner = 0;
    bool m_playerTurn = false;
    bool m_hasPlayed = false;
    bool m_offered = false;
    bool m_judged = false;
    Scores m_score;
};

}  // namespace

// Needs a new object for each game: Play refills the deck but does not reset the hands, scores or
// m_hasPlayed.
Scores PlayTightGame(Chance& chance, Player& player) {
    return TightGame(chance, player).Play();
}

}  // namespace tarvel::bench
