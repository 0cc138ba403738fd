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
    // Mixes the time of day into the state; called before every draw and once at start-up.
    virtual void Stir() = 0;
    // A number drawn uniformly from the open interval (0, 1).
    virtual double Uniform() = 0;
    // What GetRand asks for: Stir, then Uniform; a source may do both in one call.
    virtual double Draw() {
        Stir();
        return Uniform();
    }
};

// A small, fast generator (xoshiro256**) whose state absorbs the time of day on every Stir. The
// old state is kept and mixed with the time, so two stirs within one clock tick still differ.
class ClockStirredChance final : public Chance {
  public:
    ClockStirredChance();  // the real clock
    explicit ClockStirredChance(WallClock& clock);

    void Stir() override;
    double Uniform() override;
    double Draw() override;

  private:
    void Seed();
    void StirIn(double seconds);
    double Next53();
    std::uint64_t Next();

    TimeOfDay m_timeOfDay;
    std::array<std::uint64_t, 4> m_state{};
    std::uint64_t m_stirredTime = 0;  // the last time stirred in, as bits, and its mix
    std::uint64_t m_stirredMix = 0;
};

}  // namespace tarvel
