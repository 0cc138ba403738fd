// The game's one source of chance, and the default generator stirred with the time of day.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace tarvel {

// Everything random in a game is drawn through this, so tests can script every draw.
class Chance {
  public:
    virtual ~Chance() = default;
    // Mixes the time of day into the state; called before every draw and once at start-up.
    virtual void Stir() = 0;
    // A number drawn uniformly from the open interval (0, 1).
    virtual double Uniform() = 0;
};

// Seconds since local midnight, with a fractional part.
double SecondsSinceMidnight();

// A small, fast generator (xoshiro256**) whose state absorbs the clock on every Stir. The old
// state is kept and mixed with the time, so two stirs within one clock tick still differ.
class ClockStirredChance final : public Chance {
  public:
    using Clock = std::function<double()>;
    explicit ClockStirredChance(Clock clock = SecondsSinceMidnight);

    void Stir() override;
    double Uniform() override;

  private:
    std::uint64_t Next();

    Clock m_clock;
    std::array<std::uint64_t, 4> m_state{};
};

}  // namespace tarvel
