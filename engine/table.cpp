// The picture file names the engine hands to the table.
#include "table.h"

#include <array>

#include "cards.h"

namespace tarvel {

const std::string& FacePicture(int card) {
    static const auto names = [] {
        std::array<std::string, kDeckSize + 1> all;
        for (int n = 0; n <= kDeckSize; ++n)
            all[n] = "C " + std::to_string(n) + ".dat";
        return all;
    }();
    return names.at(card);
}

std::string BackPicture(int back) {
    return "B " + std::to_string(back) + ".dat";
}

const std::string& WinnerPicture(int seat) {
    static const std::string player = "2.dat";
    static const std::string computer = "1.dat";
    return seat == kPlayer ? player : computer;
}

}  // namespace tarvel
