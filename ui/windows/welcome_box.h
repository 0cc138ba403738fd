// The start-up dialog that asks for the player's name.
#pragma once

#include <QString>
#include <functional>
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

    // Runs work once, from the event loop, after the dialog has first been drawn.
    void afterFirstDrawing(std::function<void()> work);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void tryAccept();

    QLineEdit* m_text = nullptr;
    std::function<void()> m_afterDrawing;
};

// Runs the welcome dialog modally: the accepted name, or nothing when the player chose Quit.
// whileAsking, if given, runs once the dialog is on screen, in the time the player takes to
// type a name.
std::optional<QString> askPlayerName(std::function<void()> whileAsking = {});

}  // namespace tarvel
