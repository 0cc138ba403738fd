// Chance from a seed, for tests and benchmarks that must play the same games on every run.
#pragma once

#include <cstdint>
#include <random>

#include "chance.h"

namespace tarvel::test {

// The same seed deals the same games whatever the clock says: the default source seeds itself
// from the system's entropy, which no clock given to it can repeat. Stir does nothing.
class SeededChance final : public Chance {
  public:
    explicit SeededChance(std::uint64_t seed) : m_generator(seed) {}
    void Stir() override {}
    double Draw() override { return OpenUnit(m_generator()); }

  private:
    std::mt19937_64 m_generator;
};

}  // namespace tarvel::test
