// How fast the engine plays: complete games per second with the real clock, a frozen one and
// scripted chance, and the cost of one GetRand.
#include <ctime>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "chance.h"
#include "game.h"
#include "seeded_chance.h"
#include "table.h"
#include "time_of_day.h"

namespace {

// Shows nothing; remembers only what the player needs to go on.
class NullTable final : public tarvel::Table {
  public:
    void ShowCards(const tarvel::GameState&) override {}
    void ShowWinner(int) override {}
    void ShowEndTrick(bool) override {}
    void ShowDrawCards(bool) override {}
    std::string PlayerName() const override { return "Bench"; }
    void StartPause(unsigned token) override { pauseToken = token; }
    void ShowGameOver(const tarvel::GameOverTexts&) override { over = true; }

    unsigned pauseToken = 0;
    bool over = false;
};

// The player's own chance: a generator far cheaper than the engine, so that its share of the
// figures stays small.
using Player = std::minstd_rand;

// One game from the deal to the game-over dialog with a player who clicks any slot, takes End
// Trick one time in three and answers Draw Cards and the pause at once.
void PlayGame(tarvel::Game& game, NullTable& table, Player& player) {
    table.over = false;
    game.StartGame();
    while (!table.over) {
        switch (game.Waiting()) {
            case tarvel::Wait::DrawCards:
                game.DrawCards();
                break;
            case tarvel::Wait::Pause:
                game.PauseElapsed(table.pauseToken);
                break;
            case tarvel::Wait::None:
                if (game.EndTrickOffered() && player() % 3 == 0) {
                    game.EndTrick();
                } else {
                    game.ClickHand(static_cast<int>(player() % tarvel::kHandSize) + 1);
                }
                break;
        }
    }
}

// A clock that stands still: what the time of day costs, by difference.
class FrozenClock final : public tarvel::WallClock {
  public:
    std::timespec Now() override { return {1'780'000'000, 125'000'000}; }
};

void PlayGames(benchmark::State& state, tarvel::Chance& chance) {
    NullTable table;
    tarvel::Game game(table, chance);
    Player player(20240601);
    for (auto _ : state) {
        PlayGame(game, table, player);
        benchmark::DoNotOptimize(game.State().Score);
    }
    state.counters["games"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// As the game plays: the time of day from the real clock stirred into every draw.
void CompleteGames(benchmark::State& state) {
    tarvel::ClockStirredChance chance;
    PlayGames(state, chance);
}
BENCHMARK(CompleteGames);

void CompleteGamesFrozenClock(benchmark::State& state) {
    FrozenClock clock;
    tarvel::ClockStirredChance chance(clock);
    PlayGames(state, chance);
}
BENCHMARK(CompleteGamesFrozenClock);

// Draws from a fixed seed and stirs nothing: the rules and the display traffic alone.
void CompleteGamesScripted(benchmark::State& state) {
    tarvel::test::SeededChance chance(20240601);
    PlayGames(state, chance);
}
BENCHMARK(CompleteGamesScripted);

void GetRand(benchmark::State& state) {
    NullTable table;
    tarvel::ClockStirredChance chance;
    tarvel::Game game(table, chance);
    for (auto _ : state)
        benchmark::DoNotOptimize(game.GetRand(0, 33));
}
BENCHMARK(GetRand);

// The same draw with a clock that costs nothing: what the time of day adds to each draw.
void GetRandFrozenClock(benchmark::State& state) {
    NullTable table;
    FrozenClock clock;
    tarvel::ClockStirredChance chance(clock);
    tarvel::Game game(table, chance);
    for (auto _ : state)
        benchmark::DoNotOptimize(game.GetRand(0, 33));
}
BENCHMARK(GetRandFrozenClock);

// The time of day alone, from the real clock.
void SecondsSinceMidnight(benchmark::State& state) {
    tarvel::TimeOfDay time;
    for (auto _ : state)
        benchmark::DoNotOptimize(time.SecondsSinceMidnight());
}
BENCHMARK(SecondsSinceMidnight);

}  // namespace

BENCHMARK_MAIN();
