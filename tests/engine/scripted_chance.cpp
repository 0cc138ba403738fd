// The scripted chance source of the engine tests.
#include "scripted_chance.h"

#include <gtest/gtest.h>

namespace tarvel::test {

ScriptedChance& ScriptedChance::Push(int high, int low, int value) {
    if (value <= high || value >= low) {
        ADD_FAILURE() << "GetRand(" << high << ", " << low << ") can never return " << value;
        return *this;
    }
    // GetRand returns int((high - low + 1) * r + low); this r lands in the middle of value's
    // band, far from both of its edges.
    const double r = (low - value - 0.5) / (low - high - 1);
    m_script.push_back({r, "GetRand(" + std::to_string(high) + ", " + std::to_string(low) +
                               ") = " + std::to_string(value)});
    return *this;
}

ScriptedChance& ScriptedChance::PushUniform(double r) {
    m_script.push_back({r, "r = " + std::to_string(r)});
    return *this;
}

double ScriptedChance::Draw() {
    ++m_draws;
    if (!m_script.empty()) {
        const double r = m_script.front().r;
        m_script.pop_front();
        return r;
    }
    m_exhausted = true;
    return m_fallback.Draw();
}

std::string ScriptedChance::Describe() const {
    std::string text;
    for (const auto& entry : m_script)
        text += "\n  " + entry.label;
    return text.empty() ? " nothing" : text;
}

}  // namespace tarvel::test
