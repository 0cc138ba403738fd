// The borderless dialog that closes every game with the name, both scores and the result.
#pragma once

#include "no_escape_dialog.h"
#include "table.h"

namespace tarvel {

// Built afresh for every game from the four finished texts; "&Ok" closes and destroys it, and
// is the only way out that the dialog offers.
class GameOverDialog : public NoEscapeDialog {
    Q_OBJECT
  public:
    GameOverDialog(const GameOverTexts& texts, QWidget* parent);
};

}  // namespace tarvel
