// The coarse wall clock and the time of day with its local-time offset looked up per quarter hour.
#include "time_of_day.h"

namespace tarvel {

namespace {

constexpr std::time_t kQuarter = 15 * 60;

// Rounds towards minus infinity, so instants before the epoch fall in their own quarter too.
std::time_t QuarterStart(std::time_t t) {
    return (t / kQuarter - (t % kQuarter < 0)) * kQuarter;
}

}  // namespace

std::time_t TimeOfDay::LocalSeconds(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

void TimeOfDay::LookUp(std::time_t t) {
    m_start = QuarterStart(t);
    m_end = m_start + kQuarter;
    const std::time_t atStart = LocalSeconds(m_start);
    // The quarter's last second tells whether the offset or the date changed within it.
    m_steady = LocalSeconds(m_end - 1) - atStart == kQuarter - 1;
    m_midnight = m_start - atStart;
}

}  // namespace tarvel
