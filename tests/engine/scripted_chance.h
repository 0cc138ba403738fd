// A chance source for tests: it hands out the results a test has scripted, call by call.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "chance.h"
#include "seeded_chance.h"

namespace tarvel::test {

// Each scripted entry is the r that makes one GetRand(high, low) return the wanted value.
// Once the script runs out the source records that and goes on with seeded draws, so an engine
// that draws more than the test expected still ends its retry loops.
class ScriptedChance final : public Chance {
  public:
    ScriptedChance& Card(int card) { return Push(0, 33, card); }   // GetRand(0, 33)
    ScriptedChance& Slot(int slot) { return Push(0, 5, slot); }    // GetRand(0, 5)
    ScriptedChance& Leader(int seat) { return Push(0, 3, seat); }  // GetRand(0, 3)
    ScriptedChance& Back(int back) { return Push(33, 37, back); }  // GetRand(33, 37)
    ScriptedChance& Push(int high, int low, int value);
    // A raw r, for tests of GetRand itself.
    ScriptedChance& PushUniform(double r);

    void Stir() override {}
    double Draw() override;

    bool Exhausted() const { return m_exhausted; }
    std::size_t Remaining() const { return m_script.size(); }
    int Draws() const { return m_draws; }
    // What is still scripted, for failure messages.
    std::string Describe() const;

  private:
    struct Entry {
        double r;
        std::string label;
    };
    std::deque<Entry> m_script;
    bool m_exhausted = false;
    int m_draws = 0;
    SeededChance m_fallback{20240601};
};

}  // namespace tarvel::test
