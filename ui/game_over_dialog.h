// The borderless dialog that closes every game with the name, both scores and the result.
#pragma once

#include <QDialog>

#include "table.h"

namespace tarvel {

// Built afresh for every game from the four finished texts; "&Ok" closes and destroys it.
class GameOverDialog : public QDialog {
    Q_OBJECT
  public:
    GameOverDialog(const GameOverTexts& texts, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarvel
