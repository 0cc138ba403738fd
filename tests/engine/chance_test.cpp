// GetRand: its mapping of a draw to a whole number, and the clock-stirred default source.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "chance.h"
#include "fake_clock.h"
#include "game.h"
#include "recording_table.h"
#include "scripted_chance.h"

namespace tarvel {
namespace {

// Both ends are exclusive, and high holds the smaller number, following GetRand's argument order:
// {0, 33} stands for 1 to 32, and {33, 37} for 34 to 36.
struct Bounds {
    int high;
    int low;
};

// Every call the game makes.
const Bounds kCalls[] = {{0, 33}, {0, 5}, {0, 3}, {33, 37}};

// Gives a label such as GetRand0To33. It also becomes part of a generated test name, where gtest
// accepts no spaces or punctuation, so the bounds are joined with plain letters.
std::string Name(const Bounds& b) {
    return "GetRand" + std::to_string(b.high) + "To" + std::to_string(b.low);
}

TEST(GetRand, MapsTheDrawAsTheRulesSay) {
    test::RecordingTable table;
    test::ScriptedChance chance;
    Game game(table, chance);
    // int((high - low + 1) * r + low): a small r gives the top value.
    chance.PushUniform(0.3).PushUniform(0.7).PushUniform(0.5).PushUniform(0.01).PushUniform(0.99);
    // Draws are used in the order pushed. Here (0 - 3 + 1) * 0.3 + 3 = 2.4, cut to 2; the last one
    // gives -32 * 0.99 + 33 = 1.32, cut to 1.
    EXPECT_EQ(game.GetRand(0, 3), 2);
    EXPECT_EQ(game.GetRand(0, 3), 1);
    EXPECT_EQ(game.GetRand(33, 37), 35);
    EXPECT_EQ(game.GetRand(0, 33), 32);
    EXPECT_EQ(game.GetRand(0, 33), 1);
    EXPECT_EQ(chance.Draws(), 5) << "one draw per call";
}

TEST(GetRand, ScriptedValuesComeBackForEveryCall) {
    test::RecordingTable table;
    test::ScriptedChance chance;
    Game game(table, chance);
    for (const Bounds& b : kCalls) {
        // Runs over the values strictly between the bounds, so {0, 5} tries 1 to 4.
        for (int v = b.high + 1; v < b.low; ++v) {
            chance.Push(b.high, b.low, v);
            EXPECT_EQ(game.GetRand(b.high, b.low), v) << Name(b);
        }
    }
    EXPECT_FALSE(chance.Exhausted());
}

TEST(OpenUnit, NeitherEndIsReached) {
    EXPECT_GT(OpenUnit(0), 0.0);
    EXPECT_LT(OpenUnit(~std::uint64_t{0}), 1.0);
    // Just above 0.5, doubles lie 2^-53 apart, so the expected sum is exact and can be compared
    // for equality.
    EXPECT_EQ(OpenUnit(std::uint64_t{1} << 63), 0.5 + 0x1.0p-53) << "the half step is kept";
}

TEST(GetRand, ExtremeDrawsStayStrictlyInsideTheBounds) {
    // The open interval's very ends: rounding must not turn them into a bound.
    const double extremes[] = {std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(), 0x1.0p-54,
                               std::nextafter(1.0, 0.0)};
    for (const Bounds& b : kCalls) {
        for (double r : extremes) {
            test::RecordingTable table;
            test::ScriptedChance chance;
            Game game(table, chance);
            chance.PushUniform(r);
            const int v = game.GetRand(b.high, b.low);
            EXPECT_GT(v, b.high) << Name(b) << " r = " << r;
            EXPECT_LT(v, b.low) << Name(b) << " r = " << r;
        }
    }
}

enum class ClockKind { Real, Frozen };

// Combine pairs both clock kinds with each entry of kCalls, so a call added there is tested under
// both.
class DefaultChance : public ::testing::TestWithParam<std::tuple<ClockKind, Bounds>> {};

// Many draws through the default source: never a bound, every value about equally often. A
// frozen clock shows that stirring the same instant again does not reset the generator.
TEST_P(DefaultChance, DrawsAreInsideTheBoundsAndRoughlyUniform) {
    const auto [kind, b] = GetParam();
    // Declared before the source that reads it, so that it outlives that source.
    test::FakeClock frozen(1'780'000'000, 125'000'000);
    ClockStirredChance chance =
        kind == ClockKind::Real ? ClockStirredChance() : ClockStirredChance(frozen);
    test::RecordingTable table;
    Game game(table, chance);
    // Counts the whole numbers strictly between the bounds: 33 - 0 - 1 = 32, which makes 320000
    // draws for that call.
    const int values = b.low - b.high - 1;
    constexpr int kPerValue = 10000;
    std::map<int, int> counts;
    for (int i = 0; i < values * kPerValue; ++i)
        ++counts[game.GetRand(b.high, b.low)];
    // The map is ordered by key, so its first and last entries are the smallest and largest values
    // drawn. With the size check they prove that no value was missed and none fell outside.
    EXPECT_EQ(counts.begin()->first, b.high + 1);
    EXPECT_EQ(counts.rbegin()->first, b.low - 1);
    EXPECT_EQ(static_cast<int>(counts.size()), values);
    for (const auto& [value, count] : counts) {
        // About ten standard deviations wide: loose enough never to fail by chance.
        EXPECT_NEAR(count, kPerValue, kPerValue / 10) << "value " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, DefaultChance,
                         ::testing::Combine(::testing::Values(ClockKind::Real, ClockKind::Frozen),
                                            ::testing::ValuesIn(kCalls)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == ClockKind::Real
                                                    ? "RealClock"
                                                    : "FrozenClock") +
                                    Name(std::get<1>(info.param));
                         });

TEST(ClockStirredChance, StirsTheClockOnEveryDrawAndKeepsMoving) {
    test::FakeClock clock(1'780'000'000, 500'000'000);
    ClockStirredChance chance(clock);
    test::RecordingTable table;
    Game game(table, chance);
    std::set<int> seen;
    int previous = game.GetRand(0, 33);
    int repeats = 0;
    for (int i = 0; i < 999; ++i) {
        const int v = game.GetRand(0, 33);
        repeats += v == previous;
        previous = v;
        seen.insert(v);
    }
    // One draw before the loop and 999 inside it make the 1000 reads.
    EXPECT_EQ(clock.Reads(), 1000) << "GetRand reads the clock once per call";
    EXPECT_EQ(seen.size(), 32u);
    // Around 31 repeats are expected from 999 comparisons, so 100 leaves wide room for luck yet
    // still catches a generator that sticks.
    EXPECT_LT(repeats, 100) << "about 1 in 32 draws repeats the one before";
}

// Copies share the clock and start from the same state, so they tell what a stir changed.
TEST(ClockStirredChance, TheTimeReachesTheDrawItIsStirredInto) {
    test::FakeClock clock(1'780'000'000, 125'000'000);
    ClockStirredChance first(clock);
    // The copy must be made before the first draw. From then on the two differ only in the time
    // each one stirs in, so unequal draws can come only from the clock.
    ClockStirredChance second = first;
    const double atFirstTime = first.Draw();
    clock.Set(1'780'000'000, 129'000'000);
    EXPECT_NE(second.Draw(), atFirstTime);
}

// If a stir merely combined the time by exclusive or, the second would cancel the first and both
// copies would draw the same number.
TEST(ClockStirredChance, StirringOneInstantTwiceDoesNotUndoTheFirst) {
    test::FakeClock clock(1'780'000'000, 125'000'000);
    ClockStirredChance stirred(clock);
    ClockStirredChance untouched = stirred;
    stirred.Stir();
    stirred.Stir();
    EXPECT_NE(stirred.Draw(), untouched.Draw());
}

TEST(ClockStirredChance, DrawsStayInsideTheOpenInterval) {
    test::FakeClock clock;
    ClockStirredChance chance(clock);
    // The starting values lie outside the open interval or on its ends, so the first draw replaces
    // both extremes and cannot equal previous.
    double lowest = 1;
    double highest = 0;
    double previous = -1;
    for (int i = 0; i < 100000; ++i) {
        const double u = chance.Draw();
        ASSERT_NE(u, previous) << "two draws at the same instant were the same";
        previous = u;
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_GT(lowest, 0.0);
    EXPECT_LT(highest, 1.0);
    // Among 100000 even draws about 100 fall below 0.001 and as many above 0.999, so these two
    // checks show that the draws spread over nearly the whole interval.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

}  // namespace
}  // namespace tarvel
