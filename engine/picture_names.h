// The table's picture files by name, the one rule the game, the windows, the drawing tool, the
// build and the tests all follow.
#pragma once

#include <string>
#include <vector>

#include "cards.h"

namespace tarvel {

// The three card backs, one of which each game shows.
constexpr int kFirstBack = 34;
constexpr int kLastBack = 36;

// A face, or the blank for 0: "C", one blank, the card 0..32 in decimal, ".dat" ("C 0.dat"
// is the blank of an empty place).
inline std::string FacePicture(int card) {
    return "C " + std::to_string(card) + ".dat";
}

// A back kFirstBack..kLastBack: "B 34.dat".
inline std::string BackPicture(int back) {
    return "B " + std::to_string(back) + ".dat";
}

// The trick winner's arrow: "2.dat" for the player, "1.dat" for the computer, the digit not
// being the seat; the blank for 0.
inline std::string WinnerPicture(int seat) {
    return seat == kPlayer ? "2.dat" : seat == kComputer ? "1.dat" : FacePicture(0);
}

// Every picture a table shows, 38 in all: the blank, the 32 faces, the backs and the two arrows.
inline std::vector<std::string> TablePictures() {
    std::vector<std::string> names;
    for (int card = 0; card <= kDeckSize; ++card)
        names.push_back(FacePicture(card));
    for (int back = kFirstBack; back <= kLastBack; ++back)
        names.push_back(BackPicture(back));
    for (int seat : {kComputer, kPlayer})
        names.push_back(WinnerPicture(seat));
    return names;
}

// A picture's double-density companion, found by the "@2x" before the extension: "C 5.dat"
// gives "C 5@2x.dat", ":/logo.bmp" gives ":/logo@2x.bmp".
inline std::string CompanionPicture(const std::string& name) {
    const auto slash = name.rfind('/');
    const auto base = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot <= base)
        return name + "@2x";
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

}  // namespace tarvel
