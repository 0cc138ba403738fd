// The yardstick of the engine benchmark: one whole game's rules in one tight loop, no table.
#pragma once

#include <random>

#include "chance.h"

namespace tarvel::bench {

// The player's own chance: a generator far cheaper than the engine, so that its share of the
// figures stays small.
using Player = std::minstd_rand;

struct Scores {
    int player = 0;
    int computer = 0;
    bool operator==(const Scores&) const = default;
};

// Plays one game as Game does, with the same draws from `chance` in the same order, for the
// benchmark's player: any slot, End Trick one time in three when offered, Draw Cards and the
// pause at once. Nothing is shown and nothing waits.
Scores PlayTightGame(Chance& chance, Player& player);

}  // namespace tarvel::bench
