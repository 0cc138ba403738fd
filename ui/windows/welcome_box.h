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

    // Runs work from the event loop once the dialog has first been drawn, and again on each
    // later turn of the loop for as long as it returns true and the dialog exists: work done in
    // small pieces leaves the dialog answering the player between them.
    void afterFirstDrawing(std::function<bool()> work);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void tryAccept();
    void runWork();

    QLineEdit* m_text = nullptr;
    std::function<bool()> m_work;
    bool m_drawn = false;
};

// Runs the welcome dialog modally: the accepted name, or nothing when the player chose Quit.
// whileAsking, if given, runs once the dialog is on screen, in the time the player takes to
// type a name, and again as long as it returns true and the dialog is open.
std::optional<QString> askPlayerName(std::function<bool()> whileAsking = {});

}  // namespace tarvel
