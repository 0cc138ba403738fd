// What the engine asks of whatever shows the game: the windows, or a recording fake in tests.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>

#include "cards.h"

namespace tarvel {

// The four finished texts of the game-over dialog.
struct GameOverTexts {
    std::string name;
    std::string playerScore;
    std::string computerScore;
    std::string result;
};

// The engine never waits: it asks for a pause or for Draw Cards and returns; the front end
// calls Game::PauseElapsed or Game::DrawCards when the moment comes.
class Table {
  public:
    virtual ~Table() = default;

    // Box 1..17 as laid out on the table; file is a picture file name such as "C 5.dat". The
    // engine sends a box only when what it shows changes, and every box at the start of a game.
    virtual void SetPicture(int box, const std::string& file) = 0;
    virtual void ShowEndTrick(bool shown) = 0;   // shown: enable, then show; else hide
    virtual void ShowDrawCards(bool shown) = 0;  // likewise
    virtual std::string PlayerName() const = 0;
    // Call Game::PauseElapsed(token) once two seconds have passed; never block meanwhile.
    virtual void StartPause(unsigned token) = 0;
    virtual void ShowGameOver(const GameOverTexts& texts) = 0;
};

// Picture boxes by role: the computer's k-th back (the backs fill from box 4 leftwards to
// box 1), the player's hand slots in boxes 5..8, the trick's cards in boxes 9..16.
constexpr int CompBox(int k) {
    return 5 - k;
}
constexpr int PlayerBox(int slot) {
    return 4 + slot;
}
constexpr int TrickBox(int pos) {
    return 8 + pos;
}
constexpr int kWinnerBox = 17;
constexpr int kPictureBoxes = 17;

// The names of the pictures, built once before main, so naming one costs nothing; they are
// not for other files' static initialisers. Index a face by card number, a back from 34 on.
constexpr int kFirstBack = 34;
extern const std::array<std::string, kDeckSize + 1> kFacePictures;
extern const std::array<std::string, 3> kBackPictures;

// "C n.dat" for card n, or the blank "C 0.dat" for an empty slot.
inline const std::string& FacePicture(int card) {
    assert(card >= 0 && card < static_cast<int>(kFacePictures.size()));
    return kFacePictures[static_cast<std::size_t>(card)];
}
// "B n.dat" for back n = 34..36.
inline const std::string& BackPicture(int back) {
    assert(back >= kFirstBack && back < kFirstBack + static_cast<int>(kBackPictures.size()));
    return kBackPictures[static_cast<std::size_t>(back - kFirstBack)];
}
// "2.dat" when the player won the trick, "1.dat" when the computer did: not the seat number.
const std::string& WinnerPicture(int seat);

}  // namespace tarvel
