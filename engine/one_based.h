// A fixed-size array indexed from 1, so the game state reads like the rules.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace tarvel {

template <typename T, std::size_t N>
class OneBased {
  public:
    // The rules count slots and cards as ints; an int index needs no conversion at any call.
    constexpr T& operator[](int i) {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return m_items[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return m_items[static_cast<std::size_t>(i - 1)];
    }
    constexpr void fill(const T& value) { m_items.fill(value); }
    static constexpr std::size_t size() { return N; }
    constexpr auto begin() { return m_items.begin(); }
    constexpr auto end() { return m_items.end(); }
    constexpr auto begin() const { return m_items.begin(); }
    constexpr auto end() const { return m_items.end(); }
    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

  private:
    std::array<T, N> m_items{};
};

}  // namespace tarvel
