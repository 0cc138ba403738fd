// The borderless dialog that closes every game with the name, both scores and the result.
#pragma once

#include <QColor>
#include <QPalette>

#include "table.h"
#include "windows/no_escape_dialog.h"

namespace tarvel {

// The dialog's background and the ink of its two scores under a desktop palette: the palette's
// Base and Text, or white and black where Base leaves the dialog's fixed inks unreadable.
struct GameOverColours {
    QColor background;
    QColor scores;
};
GameOverColours gameOverColours(const QPalette& palette);

// Built afresh for every game from the name, the scores and who won; "&Ok" closes and destroys
// it, and is the only way out that the dialog offers.
class GameOverDialog : public NoEscapeDialog {
    Q_OBJECT
  public:
    GameOverDialog(const GameOverTexts& texts, QWidget* parent);
};

}  // namespace tarvel
