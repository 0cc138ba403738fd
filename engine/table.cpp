// The picture file names the engine hands to the table.
#include "table.h"

namespace tarvel {

// Indexed by the card number itself, so slot 0 holds the blank and the length is kDeckSize + 1:
// card 5 is found at index 5.
const std::array<std::string, kDeckSize + 1> kFacePictures = {
    "C 0.dat",  "C 1.dat",  "C 2.dat",  "C 3.dat",  "C 4.dat",  "C 5.dat",  "C 6.dat",
    "C 7.dat",  "C 8.dat",  "C 9.dat",  "C 10.dat", "C 11.dat", "C 12.dat", "C 13.dat",
    "C 14.dat", "C 15.dat", "C 16.dat", "C 17.dat", "C 18.dat", "C 19.dat", "C 20.dat",
    "C 21.dat", "C 22.dat", "C 23.dat", "C 24.dat", "C 25.dat", "C 26.dat", "C 27.dat",
    "C 28.dat", "C 29.dat", "C 30.dat", "C 31.dat", "C 32.dat",
};
// Indexed by the back's number less 34: back 35 is at index 1.
const std::array<std::string, 3> kBackPictures = {"B 34.dat", "B 35.dat", "B 36.dat"};

namespace {

const std::string kPlayerWon = "2.dat";
const std::string kComputerWon = "1.dat";

}  // namespace

const std::string& WinnerPicture(int seat) {
    // Both strings live for the whole program, so the returned reference stays valid.
    return seat == kPlayer ? kPlayerWon : kComputerWon;
}

}  // namespace tarvel
