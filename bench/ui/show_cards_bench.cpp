// Google Benchmark of one ShowCards redraw on the real table window, with the pictures cached.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "chance.h"
#include "game.h"
#include "seeded_chance.h"
#include "table.h"
#include "windows/table_window.h"

namespace {

// Keeps the table of a new game's first redraw, which sends every card box; a computer's
// opening lead after it is left out.
class FirstDeal final : public tarvel::Table {
  public:
    void ShowCards(const tarvel::GameState& state) override {
        if (!dealt) {
            deal = state;
            dealt = true;
        }
    }
    void ShowWinner(int) override {}
    void ShowEndTrick(bool) override {}
    void ShowDrawCards(bool) override {}
    std::string PlayerName() const override { return "bench"; }
    void StartPause(unsigned) override {}
    void ShowGameOver(const tarvel::GameOverTexts&) override {}

    tarvel::GameState deal;
    bool dealt = false;
};

tarvel::GameState dealtTable(unsigned seed) {
    FirstDeal table;
    tarvel::test::SeededChance chance(seed);
    tarvel::Game game(table, chance);
    game.StartGame();
    return table.deal;
}

// Whether every one of the sixteen card boxes shows something else in the two tables.
bool allBoxesDiffer(const tarvel::GameState& a, const tarvel::GameState& b) {
    if (a.BackFile == b.BackFile)
        return false;
    for (int i = 1; i <= tarvel::kHandSize; ++i) {
        if (a.PlayerHand[i] == b.PlayerHand[i])
            return false;
    }
    for (int i = 1; i <= tarvel::kTrickSize; ++i) {
        if (a.TrickCards[i] == b.TrickCards[i])
            return false;
    }
    return true;
}

// Two deals in turn whose every box differs, so each redraw sends all sixteen boxes.
template <bool kPaint>
void showCards(benchmark::State& state) {
    // A deal's trick is empty, so each table gets eight trick cards of its own.
    tarvel::GameState deals[2] = {dealtTable(1), {}};
    for (unsigned seed = 2; seed < 100 && !allBoxesDiffer(deals[0], deals[1]); ++seed) {
        deals[1] = dealtTable(seed);
        for (int i = 1; i <= tarvel::kTrickSize; ++i) {
            deals[0].TrickCards[i] = static_cast<tarvel::Card>(i);
            deals[1].TrickCards[i] = static_cast<tarvel::Card>(tarvel::kDeckSize + 1 - i);
        }
    }
    if (!allBoxesDiffer(deals[0], deals[1])) {
        state.SkipWithError("no two deals differ in every box");
        return;
    }
    tarvel::ClockStirredChance chance;
    tarvel::TableWindow window(chance,
                               tarvel::PictureLoader({QStringLiteral(TARVEL_BENCH_PICTURES)}));
    window.show();
    window.ShowCards(deals[1]);  // fills the picture cache
    window.ShowCards(deals[0]);
    QCoreApplication::processEvents();
    int next = 1;
    for (auto _ : state) {
        window.ShowCards(deals[next]);
        if constexpr (kPaint)
            window.repaint();
        next ^= 1;
    }
    QCoreApplication::processEvents();
}

// One ShowCards that changes all sixteen boxes; they repaint later, in the event loop.
void BM_ShowCards(benchmark::State& state) {
    showCards<false>(state);
}
BENCHMARK(BM_ShowCards);

// The same followed by painting the whole window at once, for the full cost of a redraw.
void BM_ShowCardsAndPaint(benchmark::State& state) {
    showCards<true>(state);
}
BENCHMARK(BM_ShowCardsAndPaint);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
