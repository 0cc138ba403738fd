// What each box of the table shows: its picture file and what a screen reader says of it.
#pragma once

#include <QString>
#include <string>

#include "cards.h"

namespace tarvel {

// "Ace of hearts" for card 1..32; an empty string for anything else.
QString cardName(Card card);

// A box's picture file and its spoken name, which always change together.
struct BoxLook {
    QString file;
    QString name;
};

// A place in the player's hand, or in the trick at position 1..8, holding card, or 0 for none.
BoxLook handPlace(Card card);
BoxLook trickPlace(int position, Card card);
// A box of the computer's hand in a hand of `backs` cards, showing the back `backFile` or,
// when it is not one of the `backs`, the blank.
BoxLook computerPlace(bool showsBack, int backs, const std::string& backFile);
// The trick-winner box: seat's arrow, or the blank for 0.
BoxLook winnerPlace(int seat);

// Makes every hand and trick place's file and spoken name for the language shown, which the
// first table would otherwise make as it is built.
void prepareCardNames();

}  // namespace tarvel
