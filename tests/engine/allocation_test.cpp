// The engine allocates nothing while it plays: global operator new is replaced by one that
// counts, and whole games with the real clock-stirred chance must leave the count alone.
#include <array>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "chance.h"
#include "game.h"
#include "table.h"

namespace {

std::size_t g_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace tarvel {
namespace {

// Keeps what the boxes show, as a front end would; the back's name fits in a string's own
// buffer.
class KeepingTable final : public Table {
  public:
    void ShowCards(const GameState& state) override {
        compCount = state.CompCount;
        backFile = state.BackFile;
        hand = state.PlayerHand;
        trick = state.TrickCards;
    }
    void ShowWinner(int seat) override { winner = seat; }
    void ShowEndTrick(bool) override {}
    void ShowDrawCards(bool) override {}
    std::string PlayerName() const override { return "Alice"; }
    void StartPause(unsigned token) override { pauseToken = token; }
    void ShowGameOver(const GameOverTexts& texts) override {
        over = true;
        shown = texts;
    }

    int compCount = 0;
    std::string backFile;
    OneBased<Card, kHandSize> hand{};
    OneBased<Card, kTrickSize + 1> trick{};
    int winner = 0;
    unsigned pauseToken = 0;
    bool over = false;
    GameOverTexts shown;
};

// Plays the game dealt to its end: any slot, End Trick now and then, Draw Cards and the pause
// at once.
void PlayToTheEnd(Game& game, KeepingTable& table, std::mt19937& player) {
    table.over = false;
    while (!table.over) {
        switch (game.Waiting()) {
            case Wait::DrawCards:
                game.DrawCards();
                break;
            case Wait::Pause:
                game.PauseElapsed(table.pauseToken);
                break;
            case Wait::None:
                if (game.EndTrickOffered() && player() % 3 == 0)
                    game.EndTrick();
                else
                    game.ClickHand(static_cast<int>(player() % kHandSize) + 1);
                break;
        }
    }
}

TEST(Allocations, TheCounterSeesAnAllocation) {
    const std::size_t before = g_allocations;
    int* volatile p = new int(1);
    delete p;
    EXPECT_EQ(g_allocations, before + 1);
}

TEST(Allocations, NoneDuringWholeGames) {
    KeepingTable table;
    ClockStirredChance chance;
    Game game(table, chance);
    std::mt19937 player(20240601);
    game.StartGame();
    const std::size_t before = g_allocations;
    PlayToTheEnd(game, table, player);
    for (int i = 0; i < 2000; ++i) {
        game.StartGame();
        PlayToTheEnd(game, table, player);
    }
    EXPECT_EQ(g_allocations - before, 0u);
    EXPECT_EQ(table.shown.name, "Alice");
}

}  // namespace
}  // namespace tarvel
