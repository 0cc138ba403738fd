// A wall clock for tests: it stands still until the test moves it, and counts its reads.
#pragma once

#include <ctime>

#include "time_of_day.h"

namespace tarvel::test {

class FakeClock final : public WallClock {
  public:
    explicit FakeClock(std::time_t seconds = 0, long nanoseconds = 0) { Set(seconds, nanoseconds); }

    std::timespec Now() override {
        ++m_reads;
        return m_now;
    }
    void Set(std::time_t seconds, long nanoseconds = 0) {
        m_now.tv_sec = seconds;
        m_now.tv_nsec = nanoseconds;
    }
    int Reads() const { return m_reads; }

  private:
    std::timespec m_now{};
    int m_reads = 0;
};

}  // namespace tarvel::test
