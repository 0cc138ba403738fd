// Google Benchmark of ShowCards redraws on the real table window, and of reading one picture.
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
bool twoDeals(tarvel::GameState (&deals)[2]) {
    // A deal's trick is empty, so each table gets eight trick cards of its own.
    deals[0] = dealtTable(1);
    for (unsigned seed = 2; seed < 100 && !allBoxesDiffer(deals[0], deals[1]); ++seed) {
        deals[1] = dealtTable(seed);
        for (int i = 1; i <= tarvel::kTrickSize; ++i) {
            deals[0].TrickCards[i] = static_cast<tarvel::Card>(i);
            deals[1].TrickCards[i] = static_cast<tarvel::Card>(tarvel::kDeckSize + 1 - i);
        }
    }
    return allBoxesDiffer(deals[0], deals[1]);
}

// A deal and the same table after the player's first card went to the trick: two boxes differ.
void oneMove(tarvel::GameState (&tables)[2]) {
    tables[0] = dealtTable(1);
    tables[1] = tables[0];
    int slot = 1;
    while (tables[1].PlayerHand[slot] == 0)
        ++slot;
    tables[1].TrickCards[1] = tables[1].PlayerHand[slot];
    tables[1].PlayerHand[slot] = 0;
}

enum class Redraw { AllBoxes, OneMove };

// The two tables of `kKind` shown in turn, each redraw painted at once if `kPaint`.
template <Redraw kKind, bool kPaint>
void showCards(benchmark::State& state) {
    tarvel::GameState deals[2];
    if constexpr (kKind == Redraw::AllBoxes) {
        if (!twoDeals(deals)) {
            state.SkipWithError("no two deals differ in every box");
            return;
        }
    } else {
        oneMove(deals);
    }
    tarvel::ClockStirredChance chance;
    tarvel::TableWindow window(chance,
                               tarvel::PictureLoader({QStringLiteral(TARVEL_BENCH_PICTURES)}));
    window.show();
    window.display().ShowCards(deals[1]);  // fills the picture cache
    window.display().ShowCards(deals[0]);
    QCoreApplication::processEvents();
    int next = 1;
    for (auto _ : state) {
        window.display().ShowCards(deals[next]);
        // What the redraw marked for painting is painted, as the event loop would.
        if constexpr (kPaint)
            QCoreApplication::processEvents();
        next ^= 1;
    }
    QCoreApplication::processEvents();
}

// One ShowCards that changes all sixteen boxes; they repaint later, in the event loop.
void BM_ShowCards(benchmark::State& state) {
    showCards<Redraw::AllBoxes, false>(state);
}
BENCHMARK(BM_ShowCards);

// The same followed by painting the boxes it changed, for the full cost of a redraw.
void BM_ShowCardsAndPaint(benchmark::State& state) {
    showCards<Redraw::AllBoxes, true>(state);
}
BENCHMARK(BM_ShowCardsAndPaint);

// The redraw after a card is played, the common case, painted at once.
void BM_OneMoveAndPaint(benchmark::State& state) {
    showCards<Redraw::OneMove, true>(state);
}
BENCHMARK(BM_OneMoveAndPaint);

// Finding, reading, checking and decoding one card picture, as a box's first showing does.
void BM_ReadOnePicture(benchmark::State& state) {
    for (auto _ : state) {
        tarvel::PictureLoader loader({QStringLiteral(TARVEL_BENCH_PICTURES)});
        benchmark::DoNotOptimize(loader.picture(QStringLiteral("C 5.dat")));
    }
}
BENCHMARK(BM_ReadOnePicture);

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
