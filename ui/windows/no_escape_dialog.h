// A dialog that Escape does not close, for the dialogs that offer no cancel action.
#pragma once

#include <QDialog>
#include <QKeyEvent>

namespace tarvel {

// QDialog turns Escape into reject(); here the key does nothing. Closing the window (its close
// box, the window manager's close command) still goes through reject().
class NoEscapeDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

}  // namespace tarvel
