// Google Benchmark of one ShowCards redraw on the real table window, with the pictures cached.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <utility>
#include <vector>

#include "chance.h"
#include "game.h"
#include "seeded_chance.h"
#include "table.h"
#include "table_window.h"

namespace {

using Redraw = std::vector<std::pair<int, std::string>>;

// Keeps the picture calls the engine makes, so the benchmark replays exactly what ShowCards
// asks of the table for a real deal.
class RecordingTable final : public tarvel::Table {
  public:
    void SetPicture(int box, const std::string& file) override { calls.emplace_back(box, file); }
    void ShowEndTrick(bool) override {}
    void ShowDrawCards(bool) override {}
    std::string PlayerName() const override { return "bench"; }
    void StartPause(unsigned) override {}
    void ShowGameOver(const tarvel::GameOverTexts&) override {}

    Redraw calls;
};

// The sixteen card boxes of a new game's first redraw, which sends every box; a computer's
// opening lead after it sends only the boxes it changes.
Redraw dealtRedraw(unsigned seed) {
    RecordingTable table;
    tarvel::test::SeededChance chance(seed);
    tarvel::Game game(table, chance);
    game.StartGame();
    Redraw redraw;
    for (auto call = table.calls.begin(); call != table.calls.end() && redraw.size() < 16; ++call) {
        if (call->first <= 16)
            redraw.push_back(*call);
    }
    return redraw;
}

void replay(tarvel::TableWindow& window, const Redraw& redraw) {
    for (const auto& [box, file] : redraw)
        window.SetPicture(box, file);
}

// Two different deals in turn, so every call really changes what a box shows.
template <bool kPaint>
void showCards(benchmark::State& state) {
    const Redraw deals[2] = {dealtRedraw(1), dealtRedraw(2)};
    if (deals[0].size() != 16 || deals[1].size() != 16 || deals[0] == deals[1]) {
        state.SkipWithError("the engine did not deal two different tables of sixteen boxes");
        return;
    }
    tarvel::ClockStirredChance chance;
    tarvel::TableWindow window(chance,
                               tarvel::PictureLoader({QStringLiteral(TARVEL_BENCH_PICTURES)}));
    window.show();
    replay(window, deals[1]);  // fills the picture cache
    replay(window, deals[0]);
    QCoreApplication::processEvents();
    int next = 1;
    for (auto _ : state) {
        replay(window, deals[next]);
        if constexpr (kPaint)
            window.repaint();
        next ^= 1;
    }
    QCoreApplication::processEvents();
}

// The sixteen SetPicture calls of one ShowCards; the boxes repaint later, in the event loop.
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
