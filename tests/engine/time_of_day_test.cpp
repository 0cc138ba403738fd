// The time of day that chance stirs in, against the C library's local time, across the changes
// of a zone with daylight saving and in zones whose offsets are not whole quarter hours.
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_clock.h"
#include "time_of_day.h"

namespace tarvel {
namespace {

// 2026 in Central European time: summer time from 29 March 01:00 UTC to 25 October 01:00 UTC.
constexpr std::time_t kSpring = 1'774'746'000;
constexpr std::time_t kAutumn = 1'792'890'000;
constexpr std::time_t kBerlinMidnight = 1'774'738'800;  // 29 March 00:00 CET, 28 March 23:00 UTC
constexpr std::time_t kUtcMidnight = 1'774'656'000;     // 28 March 00:00 UTC

const char* const kBerlin = "Europe/Berlin";
// An offset of 1:07:30, so local midnight falls inside a quarter hour.
const char* const kOddOffset = "ODD-1:07:30";
// Berlin's offsets, but the clocks change at 2:07 and 3:07 local time.
const char* const kOddChange = "AAA-1BBB-2,M3.5.0/2:07,M10.5.0/3:07";

// Runs a test in a time zone and restores the one before.
class InZone : public ::testing::Test {
  protected:
    void SetZone(const char* zone) {
        if (!m_saved) {
            const char* before = std::getenv("TZ");
            m_saved = before ? before : "";
            m_hadZone = before != nullptr;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    void TearDown() override {
        if (!m_saved)
            return;
        if (m_hadZone)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> m_saved;
    bool m_hadZone = false;
};

// What the C library says: seconds since local midnight at instant t, with its nanoseconds.
double Expected(std::time_t t, long nanoseconds) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec +
           static_cast<double>(nanoseconds) * 1e-9;
}

struct Instant {
    const char* name;
    const char* zone;
    std::time_t utc;
    int seconds;  // since local midnight
};

void PrintTo(const Instant& at, std::ostream* out) {
    *out << at.name << " in " << at.zone;
}

const Instant kInstants[] = {
    {"BerlinLastWinterSecond", kBerlin, kSpring - 1, 1 * 3600 + 59 * 60 + 59},
    {"BerlinFirstSummerSecond", kBerlin, kSpring, 3 * 3600},
    {"BerlinLastSummerSecond", kBerlin, kAutumn - 1, 2 * 3600 + 59 * 60 + 59},
    {"BerlinFirstWinterSecondRepeatsTheHour", kBerlin, kAutumn, 2 * 3600},
    {"BerlinBeforeMidnight", kBerlin, kBerlinMidnight - 1, 24 * 3600 - 1},
    {"BerlinMidnight", kBerlin, kBerlinMidnight, 0},
    {"OddOffsetBeforeMidnight", kOddOffset, kUtcMidnight - 4050 - 1, 24 * 3600 - 1},
    {"OddOffsetMidnight", kOddOffset, kUtcMidnight - 4050, 0},
    {"OddOffsetUtcMidnight", kOddOffset, kUtcMidnight, 4050},
    {"OddChangeBefore", kOddChange, kSpring + 7 * 60 - 1, 2 * 3600 + 6 * 60 + 59},
    {"OddChangeAfter", kOddChange, kSpring + 7 * 60, 3 * 3600 + 7 * 60},
};

class TimeOfDayAt : public InZone, public ::testing::WithParamInterface<Instant> {};

// Read once cold, and once more after the clock stood a little earlier in the same quarter hour
// or the one before, so both a fresh look-up and a kept one are checked.
TEST_P(TimeOfDayAt, IsTheLocalTimeOfDay) {
    const Instant& at = GetParam();
    SetZone(at.zone);
    for (std::time_t earlier : {0, 1, 59, 600, 899, 901}) {
        test::FakeClock clock(at.utc - earlier, 250'000'000);
        TimeOfDay time(clock);
        time.SecondsSinceMidnight();
        clock.Set(at.utc, 250'000'000);
        EXPECT_EQ(time.SecondsSinceMidnight(), at.seconds + 0.25) << earlier << " s before";
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, TimeOfDayAt, ::testing::ValuesIn(kInstants),
                         [](const auto& info) { return std::string(info.param.name); });

struct Sweep {
    const char* name;
    const char* zone;
    std::time_t centre;
};

void PrintTo(const Sweep& sweep, std::ostream* out) {
    *out << sweep.name << " in " << sweep.zone;
}

const Sweep kSweeps[] = {
    {"BerlinSpring", kBerlin, kSpring},
    {"BerlinAutumn", kBerlin, kAutumn},
    {"BerlinMidnight", kBerlin, kBerlinMidnight},
    {"OddOffset", kOddOffset, kUtcMidnight - 4050},
    {"OddChangeSpring", kOddChange, kSpring + 7 * 60},
    {"OddChangeAutumn", kOddChange, kAutumn + 7 * 60},
};

class TimeOfDaySweep : public InZone, public ::testing::WithParamInterface<Sweep> {};

// Two hours either side of a change, read forwards, backwards (a clock set back) and in a
// random order of jumps over two days: every reading is what localtime_r gives.
TEST_P(TimeOfDaySweep, AgreesWithTheCLibrary) {
    const Sweep& sweep = GetParam();
    SetZone(sweep.zone);
    std::vector<std::time_t> instants;
    for (std::time_t t = sweep.centre - 7200; t <= sweep.centre + 7200; t += 7)
        instants.push_back(t);
    std::vector<std::time_t> jumps;
    std::mt19937 random(20260329);
    std::uniform_int_distribution<std::time_t> anywhere(sweep.centre - 86400, sweep.centre + 86400);
    for (int i = 0; i < 5000; ++i)
        jumps.push_back(anywhere(random));

    std::vector<std::time_t> backwards(instants.rbegin(), instants.rend());
    for (const auto* order : {&instants, &backwards, &jumps}) {
        test::FakeClock clock;
        TimeOfDay time(clock);
        int wrong = 0;
        for (std::time_t t : *order) {
            const long nanoseconds = static_cast<long>(t % 1000) * 999'999;
            clock.Set(t, nanoseconds);
            const double seconds = time.SecondsSinceMidnight();
            if (seconds != Expected(t, nanoseconds) && ++wrong <= 5)
                ADD_FAILURE() << "at " << t << ": " << seconds << " for "
                              << Expected(t, nanoseconds);
        }
        EXPECT_EQ(wrong, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, TimeOfDaySweep, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeOfDay, RealClockIsTheTimeOfDayNow) {
    TimeOfDay time;
    std::timespec before{};
    clock_gettime(CLOCK_REALTIME, &before);
    const double seconds = time.SecondsSinceMidnight();
    EXPECT_GE(seconds, 0.0);
    EXPECT_LT(seconds, 86401.0);
    // The coarse clock lags the fine one by at most a few ticks; midnight may fall in between.
    const double fine = Expected(before.tv_sec, before.tv_nsec);
    const double lag = fine - seconds;
    EXPECT_LT(std::abs(std::remainder(lag, 86400.0)), 0.1) << fine << " vs " << seconds;
}

}  // namespace
}  // namespace tarvel
