// The start-up dialog that asks for the player's name.
#pragma once

#include <QString>
#include <optional>

#include "windows/no_escape_dialog.h"

class QLineEdit;
class QPushButton;

namespace tarvel {

// exec() gives Accepted with a name, or Rejected for Quit. The dialog has no close box, the
// window rules refuse a close from the window manager, and Escape does nothing: OK and Quit are
// the only ways out.
class WelcomeBox : public NoEscapeDialog {
    Q_OBJECT
  public:
    explicit WelcomeBox(QWidget* parent = nullptr);

    // The name exactly as typed: not trimmed, never empty once accepted.
    QString name() const;

  private:
    void tryAccept();

    QLineEdit* m_text = nullptr;
};

// Runs the welcome dialog modally: the accepted name, or nothing when the player chose Quit.
std::optional<QString> askPlayerName();

}  // namespace tarvel
