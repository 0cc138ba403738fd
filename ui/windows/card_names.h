// What the table's boxes show, by name: the picture files and what a screen reader speaks.
#pragma once

#include <QString>

namespace tarvel {

// "Ace of hearts" for card 1..32; an empty string for anything else.
QString cardName(int card);

// The picture files. A face or the blank: "C", one blank, the card 0..32 in decimal, ".dat",
// so the 0 of an empty place gives the blank "C 0.dat". The trick winner's arrow: "2.dat" for
// the player (seat 1), "1.dat" for the computer (seat 2), the digit not being the seat; the
// blank for 0. The backs are named by the game (BackFile).
const QString& faceFile(int card);
const QString& winnerFile(int seat);

// The spoken names. A place in the player's hand or in the trick (1..8) holding card, or 0
// for none; a box of the computer's hand showing a back or not, in a hand of `backs` cards;
// the trick-winner box showing seat's arrow, or 0 for none.
QString handPlaceName(int card);
QString trickPlaceName(int position, int card);
QString computerPlaceName(bool back, int backs);
QString winnerName(int seat);

}  // namespace tarvel
