// The computer player: answers, takes back, claims or gives up a trick, or leads a new one.
#include "chance.h"
#include "game.h"
#include "table.h"

namespace tarvel {

bool Game::ComputerMove() {
    auto& s = m_state;
    // Holding no card, the computer does nothing. The hands run out together, so it is never
    // due to lead then.
    if (s.CompCount == 0)
        return false;

    OneBased<bool, kHandSize> Marked{};
    const Card lead = s.TrickCards[1];
    int n = 0;
    for (int i = 1; i <= kTrickSize; ++i)
        n += s.TrickCards[i] != 0;

    // The player's latest answer: the even slots hold the player's cards in a trick the
    // computer led, which is the only time n is even here.
    bool answerFailed = false;
    for (int i : {2, 4, 6, 8}) {
        if (s.TrickCards[i] != 0)
            answerFailed = !TakesLead(s.TrickCards[i], lead);
    }

    // Marks the slots whose card qualifies; true when any does.
    auto mark = [&](auto qualifies) {
        bool any = false;
        for (int i = 1; i <= kHandSize; ++i) {
            Marked[i] = qualifies(s.CompHand[i]);
            any = any || Marked[i];
        }
        return any;
    };
    const auto held = [](Card c) { return c != 0; };

    if (lead != 0) {
        if (n % 2 == 0 && answerFailed) {
            s.LastPlayer = kPlayer;  // claims the trick the player failed to take
            decide();
            return true;
        }
        // Only same-rank cards numbered above the lead are candidates, measured against the
        // lead; against a guarded lead a seven will do when there is none.
        bool any = mark([lead](Card c) { return c > lead && SameRank(c, lead); });
        if (!any && IsGuardedLead(lead))
            any = mark(IsSeven);
        if (!any && n % 2 == 0) {
            s.LastPlayer = kPlayer;  // cannot take back: gives the trick up
            decide();
            return true;
        }
        if (!any)
            mark(held);
    } else if (!mark(IsPreferredOpening)) {
        mark(held);
    }
    s.LastPlayer = kComputer;
    PlayCompSlot(RandomCompSlot(Marked));
    return false;
}

int Game::RandomCompSlot(const OneBased<bool, kHandSize>& Marked) {
    // Trying random slots until one qualifies gives every qualifying slot the same chance.
    int i = 0;
    do {
        i = GetRand(0, 5);
    } while (!Marked[i]);
    return i;
}

void Game::PlayCompSlot(int slot) {
    auto& s = m_state;
    s.TrickCards[s.TrickPos] = s.CompHand[slot];
    s.CompHand[slot] = 0;
    --s.CompCount;
    ShowCards();
    ++s.TrickPos;
    s.PlayerTurn = true;
}

}  // namespace tarvel
