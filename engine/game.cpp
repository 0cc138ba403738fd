// Dealing, refilling, playing a card and ending a trick.
#include "game.h"

#include <algorithm>
#include <string>

#include "chance.h"
#include "picture_names.h"
#include "table.h"

namespace tarvel {

namespace {

constexpr int OtherSeat(int seat) {
    return seat == kPlayer ? kComputer : kPlayer;
}

}  // namespace

int Game::GetRand(int high, int low) {
    const double r = m_chance.Draw();  // the time of day stirred in, then the draw
    // For r within a rounding step of 0 the sum rounds to low itself; the bounds stay excluded.
    return std::clamp(static_cast<int>((high - low + 1) * r + low), high + 1, low - 1);
}

void Game::StartGame() {
    auto& s = m_state;
    ++m_generation;  // abandons any wait of the game being discarded
    m_wait = Wait::None;

    s.PlayerHand.fill(0);
    s.CompHand.fill(0);
    s.Deck.fill(true);
    s.CardsLeft = kDeckSize;
    s.PlayerCount = 0;
    s.CompCount = 0;
    s.LastPlayer = 0;
    GetCards();
    s.BackFile = BackPicture(GetRand(kFirstBack - 1, kLastBack + 1));
    s.PlayerTurn = GetRand(0, 3) == 1;
    s.TrickPos = 1;
    s.TrickCards.fill(0);
    s.Score.fill(0);
    s.HasPlayed = false;
    s.CanClick = true;

    SetEndTrick(false);
    m_table.ShowDrawCards(false);
    m_table.ShowWinner(0);
    ShowCards();
    if (!s.PlayerTurn)
        Play();
}

void Game::GetCards() {
    auto& s = m_state;
    const int empty = 2 * kHandSize - s.PlayerCount - s.CompCount;
    if (s.CardsLeft >= empty) {
        for (int i = 1; i <= kHandSize && s.CardsLeft != 0; ++i) {
            if (s.PlayerHand[i] == 0) {
                DrawInto(s.PlayerHand[i]);
                ++s.PlayerCount;
            }
            if (s.CompHand[i] == 0 && s.CardsLeft != 0) {
                DrawInto(s.CompHand[i]);
                ++s.CompCount;
            }
        }
        return;
    }
    // The deck cannot fill every slot: share what is left alternately, player first, into each
    // hand's first empty slot; some slot stays empty, so a hand with room is always found. The
    // deck holds an even number and the hands are level, so both get the same share, keep
    // holding the same number of cards and run out together.
    bool playerNext = true;
    while (s.CardsLeft != 0) {
        auto& hand = playerNext ? s.PlayerHand : s.CompHand;
        auto& count = playerNext ? s.PlayerCount : s.CompCount;
        if (count < kHandSize) {
            DrawInto(*std::ranges::find(hand, Card{0}));
            ++count;
        }
        playerNext = !playerNext;
    }
}

void Game::DrawInto(Card& slot) {
    auto& s = m_state;
    int c = 0;
    do {
        c = GetRand(0, 33);
    } while (!s.Deck[c]);
    --s.CardsLeft;
    s.Deck[c] = false;
    slot = static_cast<Card>(c);
}

void Game::ClickHand(int slot) {
    if (!m_state.CanClick || slot < 1 || slot > kHandSize)
        return;
    m_state.Selected = slot;
    Play();
}

void Game::EndTrick() {
    if (!m_endTrickOffered)
        return;
    m_state.LastPlayer = kComputer;
    decide();
}

void Game::Play() {
    auto& s = m_state;
    if (s.PlayerTurn) {
        SetEndTrick(false);
        Card& card = s.PlayerHand[s.Selected];
        if (card == 0) {
            EndOfMoveCheck();
            return;
        }
        s.TrickCards[s.TrickPos] = card;
        card = 0;
        --s.PlayerCount;
        ShowCards();
        ++s.TrickPos;
        s.PlayerTurn = false;
        s.HasPlayed = true;
        s.LastPlayer = kPlayer;
    }
    if (ComputerMove())
        return;
    EndOfMoveCheck();
}

void Game::EndOfMoveCheck() {
    auto& s = m_state;
    const int n = s.TrickPos - 1;
    s.PlayerTurn = true;
    if (n < 2 || n % 2 == 1)
        return;  // a lead or an answer is still to come
    const Card lead = s.TrickCards[1];
    const bool canTakeBack =
        std::ranges::any_of(s.PlayerHand, [lead](Card c) { return TakesLead(c, lead); });
    if (s.LastPlayer == kComputer && TakesLead(LastTrickCard(), lead) && canTakeBack) {
        SetEndTrick(true);
        return;
    }
    decide();
}

Card Game::LastTrickCard() const {
    for (int i = kTrickSize; i >= 1; --i) {
        if (m_state.TrickCards[i] != 0)
            return m_state.TrickCards[i];
    }
    return 0;
}

void Game::decide() {
    auto& s = m_state;
    s.CanClick = false;
    SetEndTrick(false);

    m_winner = TakesLead(LastTrickCard(), s.TrickCards[1]) ? s.LastPlayer : OtherSeat(s.LastPlayer);
    s.Score[m_winner] += static_cast<int>(std::ranges::count_if(s.TrickCards, IsPointCard));
    s.TrickCards.fill(0);
    m_table.ShowWinner(m_winner);
    s.DrawClicked = false;

    if (s.HasPlayed && s.PlayerCount == 0) {
        m_wait = Wait::Pause;
        m_table.StartPause(m_generation);
        return;
    }
    m_wait = Wait::DrawCards;
    m_table.ShowDrawCards(true);
}

void Game::PauseElapsed(unsigned token) {
    if (m_wait != Wait::Pause || token != m_generation)
        return;
    m_wait = Wait::None;
    const auto& s = m_state;
    m_table.ShowWinner(0);
    GameOverTexts texts;
    texts.name = m_table.PlayerName();
    texts.playerScore = std::to_string(s.Score[kPlayer]);
    texts.computerScore = std::to_string(s.Score[kComputer]);
    if (s.Score[kPlayer] > s.Score[kComputer]) {
        texts.result = GameResult::PlayerWins;
    } else if (s.Score[kComputer] > s.Score[kPlayer]) {
        texts.result = GameResult::ComputerWins;
    } else {
        texts.result = GameResult::Tie;
    }
    // The front end may run the dialog modally from here; nothing follows it.
    m_table.ShowGameOver(texts);
}

void Game::DrawCards() {
    auto& s = m_state;
    s.DrawClicked = true;
    if (m_wait != Wait::DrawCards)
        return;
    m_wait = Wait::None;
    m_table.ShowDrawCards(false);
    m_table.ShowWinner(0);
    GetCards();
    s.PlayerTurn = m_winner == kPlayer;
    ShowCards();
    s.TrickPos = 1;
    s.CanClick = true;
    if (m_winner == kComputer)
        Play();
}

void Game::SetEndTrick(bool shown) {
    m_endTrickOffered = shown;
    m_table.ShowEndTrick(shown);
}

}  // namespace tarvel
