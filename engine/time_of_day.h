// The time of day that chance stirs in: a coarse wall clock and a cached local-time offset.
#pragma once

#include <ctime>

namespace tarvel {

// A wall clock to read instead of the real one, so tests can set the time.
class WallClock {
  public:
    virtual ~WallClock() = default;
    // Seconds and nanoseconds since the epoch, in UTC.
    virtual std::timespec Now() = 0;
};

// Seconds since local midnight, with a fractional part. Converting to local time is what costs,
// so it is done once a quarter of an hour: time zones move their offset from UTC, and so local
// midnight, only on quarter-hour boundaries. A quarter in which the offset does change anyway
// (an odd historical offset, a hand-written TZ rule) is converted on every read instead.
class TimeOfDay {
  public:
    // The real clock, CLOCK_REALTIME_COARSE: a few milliseconds of resolution, read in a few
    // nanoseconds, which is what GetRand can afford on every call.
    TimeOfDay() = default;
    explicit TimeOfDay(WallClock& clock) : m_clock(&clock) {}

    double SecondsSinceMidnight() {
        std::timespec now{};
        if (m_clock == nullptr)
            clock_gettime(CLOCK_REALTIME_COARSE, &now);
        else
            now = m_clock->Now();
        if (now.tv_sec < m_start || now.tv_sec >= m_end)
            LookUp(now.tv_sec);
        const std::time_t seconds = m_steady ? now.tv_sec - m_midnight : LocalSeconds(now.tv_sec);
        return static_cast<double>(seconds) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

  private:
    // Looks up the quarter-hour that holds instant t.
    void LookUp(std::time_t t);
    // The whole seconds since local midnight at instant t, from the C library.
    static std::time_t LocalSeconds(std::time_t t);

    WallClock* m_clock = nullptr;  // null: the real clock
    std::time_t m_start = 0;       // the quarter-hour looked up last: from m_start to before m_end,
    std::time_t m_end = 0;         // in seconds since the epoch; empty until the first look-up
    bool m_steady = false;         // that quarter has one offset and no midnight inside
    std::time_t m_midnight = 0;    // the local midnight before it, in seconds since the epoch
};

}  // namespace tarvel
