// The game's one source of chance, and the default generator stirred with the time of day.
#pragma once

#include <array>
#include <cstdint>

#include "time_of_day.h"

namespace tarvel {

// Everything random in a game is drawn through this, so tests can script every draw.
class Chance {
  public:
    virtual ~Chance() = default;
    // Mixes the time of day into the state; the program does it once at start-up.
    virtual void Stir() = 0;
    // What GetRand asks for: the time of day stirred in, then a number drawn uniformly from the
    // open interval (0, 1).
    virtual double Draw() = 0;
};

// A number in the open interval (0, 1) from 64 random bits: the top 52, offset by half a step,
// so never exactly 0 or 1. With 53 bits the half step would round away above one half, and all
// bits set would give 1.
constexpr double OpenUnit(std::uint64_t bits) {
    return (static_cast<double>(bits >> 12) + 0.5) * 0x1.0p-52;
}

// A small, fast generator (xoshiro256**) whose state absorbs the time of day on every draw. The
// old state is kept and mixed with the time, so two draws within one clock tick still differ.
class ClockStirredChance final : public Chance {
  public:
    ClockStirredChance();  // the real clock
    explicit ClockStirredChance(WallClock& clock);

    void Stir() override;
    double Draw() override;

  private:
    void Seed();
    void StirIn(double seconds);
    std::uint64_t Next();

    TimeOfDay m_timeOfDay;
    std::array<std::uint64_t, 4> m_state{};
    std::uint64_t m_stirredTime = 0;  // the last time stirred in, as bits, and its mix
    std::uint64_t m_stirredMix = 0;
};

}  // namespace tarvel
