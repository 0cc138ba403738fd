// Spoken names of the cards and of what each picture box shows, for screen readers.
#pragma once

#include <QString>

namespace tarvel {

// "Ace of hearts" for card 1..32; an empty string for anything else.
QString cardName(int card);

// The card named by a face picture file ("C 5.dat" gives 5), 0 for the blank, -1 for any
// other file (a back, an arrow).
int cardOfPicture(const QString& file);

}  // namespace tarvel
