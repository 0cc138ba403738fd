// The default chance source: xoshiro256** with the time of day stirred in before each draw.
#include "chance.h"

#include <bit>
#include <random>

namespace tarvel {

namespace {

// SplitMix64 spreads one 64-bit value over all bits; used to seed and to stir.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

ClockStirredChance::ClockStirredChance() {
    Seed();
}

ClockStirredChance::ClockStirredChance(WallClock& clock) : m_timeOfDay(clock) {
    Seed();
}

void ClockStirredChance::Seed() {
    std::uint64_t seed = std::random_device{}();
    seed = (seed << 32) ^ std::random_device{}();
    for (auto& word : m_state)
        word = SplitMix(seed);
    // The cache of the last reading starts at the time 0.0, whose bits are all zero.
    std::uint64_t zero = 0;
    m_stirredTime = 0;
    m_stirredMix = SplitMix(zero);
}

void ClockStirredChance::Stir() {
    StirIn(m_timeOfDay.SecondsSinceMidnight());
    Next();  // so that stirring the same instant twice does not undo the first
}

double ClockStirredChance::Draw() {
    // The draw's own step moves the generator on, so draws within one clock tick still differ.
    StirIn(m_timeOfDay.SecondsSinceMidnight());
    return OpenUnit(Next());
}

void ClockStirredChance::StirIn(double seconds) {
    // The time goes into the one word the next output is made from, so it reaches that draw at
    // once; the other 192 bits of state are kept.
    const std::uint64_t time = std::bit_cast<std::uint64_t>(seconds);
    if (time != m_stirredTime) {
        // The coarse clock moves on only every few milliseconds: each reading is mixed once.
        m_stirredTime = time;
        std::uint64_t x = time;
        m_stirredMix = SplitMix(x);
    }
    m_state[1] ^= m_stirredMix;
}

std::uint64_t ClockStirredChance::Next() {
    auto& s = m_state;
    const std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
}

}  // namespace tarvel
